#pragma once
// The editor pane's widgets wired to the widget-free presenter: the rich edit, the suggestion
// list, the buttons and both list views of the main window.

#include "analysis/editor_legendas.h"
#include "definicoes/definicoes.h"
#include "janelas/disposicao_principal.h"

#include <QObject>

class QMenu;
class QModelIndex;

namespace ui {

/// What the editor pane needs from the window around it.
class JanelaEditor {
  public:
    virtual ~JanelaEditor() = default;
    [[nodiscard]] virtual analise::Documento& documento() = 0;
    [[nodiscard]] virtual Definicoes& definicoes() = 0;
    virtual void mostrar_mensagem(const QString& texto) = 0;
    /// The add-word frame, with the word selected in the editor.
    virtual void abrir_frame_adicionar(const QString& palavra) = 0;
};

class PainelEditor : public QObject, public analise::VistaEditor, public analise::AvisosEditor {
    Q_OBJECT
  public:
    /// controlos: the pane's widgets, built by the window's layout; pai: the window.
    PainelEditor(JanelaEditor& janela, const ControlosEditor& controlos, QWidget* pai);
    ~PainelEditor() override;

    [[nodiscard]] analise::EditorLegendas& editor() { return editor_; }

    [[nodiscard]] const analise::EditorLegendas& editor() const { return editor_; }

    /// Copies the settings and the dictionary box into the presenter.
    void aplicar_definicoes();

    // Handlers of the pane's controls: each copies the settings, then calls the presenter.
    void lvEditorLegendasClick(const QModelIndex& indice);
    void Apagarselecionadas1Click();
    void lstsugestoesDblClick();
    void btnCorrigirClick();
    void Corrigesempreesteerronalegenda1Click();
    void btnIgnorarClick();
    void Ignorartodos1Click();
    void btnIgnorarSempreClick();
    void Ocultar1Click();
    void cmbErro_proximoClick();
    void cmbErro_anteriorClick();
    void cmbautocorrigirClick();
    void btnGuardarClick();
    void Adicionarnadb1Click();
    void Copiar3Click();
    void TntRichEdit1KeyPress();
    void TntRichEdit1MouseUp();
    void TntRichEdit1MouseWheelDown();
    void TntRichEdit1MouseWheelUp();

    // analise::VistaEditor
    void mostrar_texto(const QString& texto) override;
    void destacar_erro(qsizetype inicio, qsizetype comprimento) override;
    void substituir_erro(qsizetype inicio, qsizetype comprimento, const QString& por) override;
    [[nodiscard]] QString texto_seleccionado() const override;
    void actualizar(analise::Mudancas mudancas) override;
    void erros_trocados(const analise::TrocaLinhas& troca) override;
    void legendas_trocadas(const analise::TrocaLinhas& troca) override;

    // analise::AvisosEditor
    void mostrar_mensagem(const QString& texto) override;
    bool perguntar(const QString& texto) override;
    analise::RespostaAlteracoes perguntar_alteracoes(const QString& texto) override;
    void copiar_texto(const QString& texto) override;
    void executar_programa(const QString& ficheiro, const QStringList& argumentos) override;
    void abrir_frame_adicionar() override;

  protected:
    bool eventFilter(QObject* objecto, QEvent* evento) override;

  private:
    void ligar();

    /// Runs a handler with the current settings, then shows the result.
    template <typename F> void tratar(F&& f)
    {
        aplicar_definicoes();
        f();
    }

    /// The error row the findings list has current (-1: none).
    [[nodiscard]] qsizetype erro_corrente() const;

    JanelaEditor& janela_;
    ControlosEditor c_; ///< the pane's widgets
    analise::EditorLegendas editor_;
    bool a_desenhar_ = false; ///< the view is being filled: selection signals are not the user's
    bool a_mostrar_ = false;  ///< the presenter is changing the editor: not the user's edit
    QMenu* menu_editor_ = nullptr;
};

} // namespace ui
