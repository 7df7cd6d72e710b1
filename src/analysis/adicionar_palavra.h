#pragma once
// The add-word frame without widgets: an error word, a type from the list and a suggestion
// checked and appended to the user database, and the re-analysis it may lead to.

#include "analysis/veredicto.h"
#include "rules/tabela_regras.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

namespace analise {

/// What the main window keeps between runs for the words added from the editor.
struct SessaoPalavras {
    /// The rules of the last run, which the conflict test sees (an addition replaces it).
    std::shared_ptr<const regras::TabelaRegras> tabela;
    /// lista_palavras_add: the rules added since the program started.
    QList<regras::TlstLegendas> lista_palavras_add;
    /// The last completed run's verdict, which a re-analysis keeps.
    std::optional<Veredicto> veredicto;
    bool reanalisar = false;            ///< the next run keeps its rows and checks added rules
    bool adicionar_pelo_editor = false; ///< the frame was opened from the editor
};

/// The boxes the frame opens.
class DialogosAdicionar {
  public:
    virtual ~DialogosAdicionar() = default;
    virtual void mostrar_mensagem(const QString& texto) = 0;
    /// An input box with an empty default; nullopt when cancelled.
    [[nodiscard]] virtual std::optional<QString> pedir_texto(const QString& titulo,
                                                             const QString& pergunta) = 0;
    /// "Pretende adicionar mais dados?", No the default; true for Yes.
    [[nodiscard]] virtual bool perguntar_mais_dados() = 0;
};

/// The type texts offered, in order; the first is the Brazilian type that the verdict counts.
[[nodiscard]] QStringList tipos_adicionar();

/// What an addition led to.
enum class FimAdicao {
    recusada,   ///< a check failed (its message shown) or the write failed
    adicionada, ///< stored; the frame was not opened from the editor
    mais_dados, ///< stored; the user adds more: both boxes emptied
    reanalisar, ///< stored; the frame closes and a re-analysis starts
};

class AdicionarPalavra {
  public:
    /// palavra: the editor's selected text, trimmed.
    AdicionarPalavra(QString pasta_programa, SessaoPalavras& sessao, DialogosAdicionar& dialogos,
                     const QString& palavra);

    QString palavra;  ///< the error word box
    QString sugestao; ///< the suggestion box

    [[nodiscard]] const QStringList& tipos() const { return tipos_; }

    /// The chosen type, -1 when none.
    [[nodiscard]] qsizetype tipo() const { return tipo_; }

    void escolher_tipo(qsizetype i);

    /// The last "&Adicionar" stored its rule ("Entrada efectuada" shown).
    [[nodiscard]] bool entrada_efectuada() const { return entrada_efectuada_; }

    /// ".." : asks for a type text of the user's own, appends it and chooses it.
    void acrescentar_tipo();

    /// "&Adicionar": lower-cases both boxes, checks, appends the rule to the user database
    /// and to the rules in memory.
    FimAdicao adicionar();

  private:
    QString pasta_programa_;
    SessaoPalavras& sessao_;
    DialogosAdicionar& dialogos_;
    QStringList tipos_ = tipos_adicionar();
    qsizetype tipo_ = -1;
    bool entrada_efectuada_ = false;
};

} // namespace analise
