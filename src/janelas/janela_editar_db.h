#pragma once
// The user-database editor window: the words of the user's own rules, their suggestions and
// types, edited through the widget-free presenter and written back on request.

#include "analysis/adicionar_palavra.h"
#include "rules/editor_db.h"

#include <QDialog>

class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QToolButton;

namespace ui {

/// What the user-database editor needs from the main window.
class JanelaBaseDados {
  public:
    virtual ~JanelaBaseDados() = default;
    /// The words added this session (emptied when the editor opens).
    [[nodiscard]] virtual analise::SessaoPalavras& sessao_palavras() = 0;
    virtual void guardar_ini() = 0;
    virtual void mostrar_mensagem(const QString& texto) = 0;
};

class JanelaEditarDb : public QDialog, public regras::DialogosDb {
    Q_OBJECT
  public:
    /// FormCreate: builds the window over the main window (principal), loads the database of
    /// the program folder and offers to merge words repeated with the same type.
    JanelaEditarDb(JanelaBaseDados& janela, QWidget& principal);

    static constexpr int largura_px = 606;
    static constexpr int altura_px = 367;

    [[nodiscard]] regras::EditorDb& editor() { return editor_; }

    QLabel* Label33 = nullptr;
    QListWidget* lstErros = nullptr;
    QLabel* Label34 = nullptr;
    QListWidget* lstsugestao = nullptr;
    QLabel* lblMensagem = nullptr;
    QToolButton* cmbad_sugestao = nullptr;
    QToolButton* cmdalterar_sugestao = nullptr;
    QToolButton* SpeedButton14 = nullptr;
    QToolButton* SpeedButton8 = nullptr;
    QGroupBox* GroupBox2 = nullptr;
    QLabel* Label1 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QToolButton* Button1 = nullptr;
    QLabel* Label14 = nullptr;
    QToolButton* SpeedButton17 = nullptr;
    QToolButton* SpeedButton3 = nullptr;
    QToolButton* SpeedButton4 = nullptr;
    QToolButton* SpeedButton5 = nullptr;

    void lstErrosClick();
    void lstsugestaoDblClick();
    /// "&Adicionar sugestão".
    void cmbad_sugestaoClick();
    /// "A&lterar sugestão".
    void cmdalterar_sugestaoClick();
    /// "&Eliminar sugestão".
    void SpeedButton14Click();
    /// "El&iminar palavra".
    void SpeedButton8Click();
    /// "Pesquisar".
    void Button1Click();
    /// "&Guardar db".
    void SpeedButton17Click();
    /// "Voltar".
    void SpeedButton3Click();
    /// "Exportar" (hidden).
    void SpeedButton4Click();
    /// "Importar" (hidden): hides the main window; messages stay shown.
    void SpeedButton5Click();

    // regras::DialogosDb
    void mostrar_mensagem(const QString& texto) override;
    [[nodiscard]] std::optional<QString> pedir_texto(const QString& titulo, const QString& pergunta,
                                                     const QString& omissao) override;
    [[nodiscard]] bool perguntar_sim_nao(const QString& titulo, const QString& texto,
                                         regras::BotaoOmissao omissao) override;
    [[nodiscard]] regras::RespostaAlteracoes perguntar_alteracoes(const QString& titulo,
                                                                  const QString& texto) override;
    [[nodiscard]] std::optional<QString> pedir_ficheiro_exportar(const QString& filtro) override;

    /// "Voltar", Esc and the window's close: unsaved changes are saved, discarded or kept open
    /// as the user answers.
    void reject() override;

  private:
    /// Shows the presenter's state.
    void mostrar();

    JanelaBaseDados& janela_;
    QWidget& principal_;
    regras::EditorDb editor_;
    bool a_mostrar_ = false; ///< the lists are being filled: their signals are not the user's
};

/// btnAbreDbClick of the options frame: saves the settings, clears the words added this
/// session, hides the main window, shows the editor modally in its place, then shows the main
/// window again.
void abrir_editor_db(JanelaBaseDados& janela, QWidget& principal);

} // namespace ui
