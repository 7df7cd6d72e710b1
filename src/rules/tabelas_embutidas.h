#pragma once
// The built-in rule tables, decoded and offered in their fixed order.

#include "rules/tabela_regras.h"

#include <QList>
#include <QString>

namespace regras {

enum class TabelaEmbutida {
    converter_sintaxe,
    const_frase,
    palavras_brasileiras,
    palavras_gerundio,
    pode_ser_br,
    erros_ocr,
    erros_ocr_b,
    erros_ocr_c,
    confusao_com,
    erros_comuns_b,
    erros_comuns_c,
    erros_comuns,
    erros_comuns_d,
    calao,
    utilizacao_3pessoa,
    idioma_diferente,
    falta_acentuacao_b,
    falta_acentuacao,
    falta_acentuacao_c,
    falta_acentuacao_d,
    tradu_auto,
    avancadas,
    ao,
    ao_b,
    ao_c,
};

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
