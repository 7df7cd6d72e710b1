#pragma once
// Re-casing a suggestion after the text it replaces, and the capital-letter pairs look-up.

#include <QString>
#include <QStringView>

namespace analise {

struct ParesMaiusculas;

/// The suggestion re-cased to match erro: all capitals, a first capital, or as given.
[[nodiscard]] QString ajustar_maiusculas_sugestao(QStringView erro, QStringView sugestao);

/// The paired suggestion of a word (compared through minusculas_acentos), or "".
[[nodiscard]] QString sugestao_maiusculas(QStringView palavra, const ParesMaiusculas& pares);

} // namespace analise
