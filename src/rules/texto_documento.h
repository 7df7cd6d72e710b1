#pragma once
// The whole document in the two forms the rule table's admission filter searches.

#include <QString>

namespace regras {

/// Lower case, each subtitle preceded by a space; the first with punctuation blanked, the second
/// without.
struct TextoDocumento {
    QString texto_legenda;
    QString texto_legenda_bruto;
};

} // namespace regras
