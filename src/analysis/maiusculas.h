#pragma once
// Re-casing a suggestion after the text it replaces.

#include <QString>
#include <QStringView>

namespace analise {

/// The suggestion re-cased to match erro: all capitals, a first capital, or as given.
[[nodiscard]] QString ajustar_maiusculas_sugestao(QStringView erro, QStringView sugestao);

} // namespace analise
