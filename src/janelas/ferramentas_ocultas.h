#pragma once
// The main window's tools for its developers and the keepers of the rule tables: five hidden
// buttons, the result label's click, the daily rule count, the repeated agreement words and the
// verb harvest.

#include "definicoes/definicoes.h"
#include "janelas/disposicao_principal.h"
#include "legendas/documento.h"

#include <QObject>
#include <QString>
#include <QStringList>

namespace ui {

/// What the hidden tools need from the window around them.
class JanelaFerramentas {
  public:
    virtual ~JanelaFerramentas() = default;
    [[nodiscard]] virtual analise::Documento& documento() = 0;
    [[nodiscard]] virtual Definicoes& definicoes() = 0;
    /// The keys of the last run's error rows.
    [[nodiscard]] virtual const QStringList& chaves_erros() const = 0;
    /// The rar archive of the last drop ("" when that drop held none).
    [[nodiscard]] virtual const QString& ultimo_rar_largado() const = 0;
    [[nodiscard]] virtual bool analise_em_curso() const = 0;
    virtual void como_abrir(const QString& caminho) = 0;
    virtual void mostrar_mensagem(const QString& texto) = 0;
};

class FerramentasOcultas : public QObject {
    Q_OBJECT
  public:
    /// Creates the five buttons on the window's central widget, hidden: nothing ever shows them.
    FerramentasOcultas(JanelaFerramentas& janela, const ControlosResultado& resultado,
                       QWidget* centro);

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
    JanelaFerramentas& janela_;
    ControlosResultado resultado_;
};

} // namespace ui
