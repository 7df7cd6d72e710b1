#pragma once
// The built-in rule tables (listed by the build in tabelas/lista_tabelas.h), decoded and offered
// in their fixed order.

#include "rules/tabela_regras.h"
#include "tabelas/lista_tabelas.h"

#include <QList>
#include <QString>

namespace regras {

/// Whether rules of the advanced mode only are offered.
enum class RegrasAvancadas {
    omitir,
    incluir,
};

/// Appends the table's rules to `ofertas`, decoded, in the table's order.
void oferecer_tabela(TabelaEmbutida tabela, RegrasAvancadas avancadas,
                     QList<TlstLegendas>& ofertas);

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
