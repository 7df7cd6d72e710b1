#pragma once
// The capital-letter pairs of the rule table and their look-up.

#include <QString>
#include <QStringList>
#include <QStringView>

namespace regras {

/// Item i of sugestoes answers item i of erros.
struct ParesMaiusculas {
    QStringList erros;
    QStringList sugestoes;

    /// The paired suggestion of a word (compared through minusculas_acentos), or "".
    [[nodiscard]] QString sugestao(QStringView palavra) const;

    bool operator==(const ParesMaiusculas&) const = default;
};

} // namespace regras
