#pragma once
// The main window's tools for its developers and the keepers of the rule tables: five hidden
// buttons, the result label's click, the daily rule count, the repeated agreement words and the
// verb harvest.

#include <QObject>
#include <QString>

class QPushButton;

namespace ui {

class TfrmPrincipal;

class FerramentasOcultas : public QObject {
    Q_OBJECT
  public:
    /// Creates the five buttons on the window, hidden: nothing ever shows them.
    explicit FerramentasOcultas(TfrmPrincipal& janela);

    /// Every column of the error list to its widest text plus 20 pixels.
    void Button2Click();
    /// "Erro" to its header and contents, "Sugestão" to the rest of the list's width.
    void Button3Click();
    /// "Tradução": the translation comparer (the open document is never replaced).
    void Button5Click();
    /// The error keys, one a line, as plain text.
    void Button6Click();
    /// Opens the last dropped rar archive again; nothing when none was dropped or it is gone.
    void Button7Click();

    /// The result label's click: its one action waits on a timing flag that nothing sets, so it
    /// does nothing.
    void lblresultadoClick() {}

    /// Writes the daily rule count once a day (advanced mode).
    void estatistica_db_diaria();
    /// Reports the agreement table's repeated error words (advanced mode, no run going).
    void tira_palavras_duplicadas();
    /// Harvests verb candidates from the open subtitle into the verb file.
    void criar_lista_verbos();

  protected:
    bool eventFilter(QObject* objecto, QEvent* evento) override;

  private:
    TfrmPrincipal& janela_;
};

} // namespace ui
