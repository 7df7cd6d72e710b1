#pragma once
// The built-in rule tables (listed by the build in tabelas/lista_tabelas.h), decoded and offered
// in their fixed order.

#include "rules/tabela_regras.h"
#include "tabelas/lista_tabelas.h"

#include <QHash>
#include <QList>
#include <QString>
#include <vector>

namespace regras {

/// Whether rules of the advanced mode only are offered.
enum class RegrasAvancadas {
    omitir,
    incluir,
};

/// Appends the table's rules to `ofertas`, decoded, in the table's order.
void oferecer_tabela(TabelaEmbutida tabela, RegrasAvancadas avancadas,
                     QList<TlstLegendas>& ofertas);

struct RegraCifrada;
struct TabelaCifrada;
class FiltroGramas;

/// The offers of one load, in order. A built-in row holds its error alone until the table
/// admits it (the admission filter reads nothing else); completar then deciphers the rest.
/// With a document's runs (FiltroGramas), rows whose error cannot occur in it are not even
/// deciphered: they are only counted. The admitted rules equal oferecer_tabela's.
class OfertasRegras {
  public:
    /// `filtro` null: every row is offered.
    explicit OfertasRegras(const FiltroGramas* filtro = nullptr) : filtro_(filtro) {}

    /// Appends the table's rows that may occur in the document, error only.
    void adicionar_tabela(TabelaEmbutida tabela, RegrasAvancadas avancadas);

    /// The offers; rows appended here directly (word files, the user database) stay as given.
    [[nodiscard]] QList<TlstLegendas>& lista() { return lista_; }

    /// Built-in rows left out because their error cannot occur in the document.
    [[nodiscard]] int recusadas() const { return recusadas_; }

    /// Suggestion and type of offer `indice` when it is a built-in row (a TabelaRegras::
    /// CompletarOferta).
    void completar(qsizetype indice, TlstLegendas& regra);

  private:
    struct Origem {
        const TabelaCifrada* tabela;
        const RegraCifrada* regra;
    };

    const FiltroGramas* filtro_;
    QList<TlstLegendas> lista_;
    std::vector<Origem> origens_; ///< by offer; a null table for the rows given whole
    QHash<int, QString> tipos_;   ///< the few type texts, each decoded once
    int recusadas_ = 0;
};

/// Every built-in table, in declaration order (tests, tools).
[[nodiscard]] QList<TabelaEmbutida> todas_tabelas_embutidas();

/// A capital-letter pair: the word as OCR lower-cases it and its right form.
struct ParMaiusculas {
    QString erro;
    QString sugestao;

    bool operator==(const ParMaiusculas&) const = default;
};

/// The capital-letter pairs of the OCR category, decoded, in order.
[[nodiscard]] QList<ParMaiusculas> pares_maiusculas_ocr();

} // namespace regras
