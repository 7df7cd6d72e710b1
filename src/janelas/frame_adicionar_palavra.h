#pragma once
// The add-word frame over the main window: error word, type and suggestion for the user
// database, wired to its widget-free presenter.

#include "analysis/adicionar_palavra.h"

#include <QFrame>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace ui {

/// What the add-word frame needs from the window around it.
class JanelaAdicionar {
  public:
    virtual ~JanelaAdicionar() = default;
    /// The words added this session and the re-analysis flags.
    [[nodiscard]] virtual analise::SessaoPalavras& sessao_palavras() = 0;
    virtual void mostrar_mensagem(const QString& texto) = 0;
    /// Examines the open subtitle again.
    virtual void cmdExaminarClick() = 0;
    /// fechar_frame has released the frames: the window shows its panels again.
    virtual void frames_fechados() = 0;
};

class FrameAdicionarPalavra : public QFrame, public analise::DialogosAdicionar {
    Q_OBJECT
  public:
    /// palavra: the editor's selected text (obter_palavra_txt).
    FrameAdicionarPalavra(JanelaAdicionar& janela, const QString& palavra, QWidget* pai);

    static constexpr int largura_px = 382;
    static constexpr int altura_px = 201;

    QGroupBox* gbadicionar_db_externa = nullptr;
    QLabel* lblpalavra_erro = nullptr;
    QLabel* lblmensagem_de_erro = nullptr;
    QLabel* lblpalavra_sugestao = nullptr;
    QLabel* Label4 = nullptr;
    QToolButton* cmdadicionar_db_externa = nullptr;
    QToolButton* cmdvoltar_bde = nullptr;
    QLineEdit* txtpalavra_erro = nullptr;
    QComboBox* cbomensagem_de_erro = nullptr;
    QLineEdit* txtpalavra_sugestao = nullptr;
    QPushButton* Button9 = nullptr;

    /// "..": a type text of the user's own.
    void Button9Click();
    /// "&Adicionar".
    void cmdadicionar_db_externaClick();
    /// "&Voltar": empties the boxes and releases every open frame.
    void cmdvoltar_bdeClick();

    // analise::DialogosAdicionar
    void mostrar_mensagem(const QString& texto) override;
    [[nodiscard]] std::optional<QString> pedir_texto(const QString& titulo,
                                                     const QString& pergunta) override;
    [[nodiscard]] bool perguntar_mais_dados() override;

  private:
    void mostrar_tipos();

    JanelaAdicionar& janela_;
    analise::AdicionarPalavra adicionar_;
};

/// adicionar_na_db_editor: opens the add-word frame from the editor (popup entry or, in
/// translation mode, a mouse selection) on the window's central widget, closing any open frames
/// first.
FrameAdicionarPalavra* adicionar_na_db_editor(JanelaAdicionar& janela, QWidget& centro,
                                              const QString& palavra);

} // namespace ui
