#pragma once
// Words only European Portuguese writes, and spellings only Brazilian Portuguese writes, for
// the verdict's evidence read in the text itself.

#include <QStringView>

namespace regras {

/// True when the word (in lower case) is one of the built-in European markers.
[[nodiscard]] bool e_marca_europeia(QStringView palavra);

/// The variant a word (in lower case) marks by the built-in lists.
enum class MarcaVariante {
    nenhuma,
    europeia,
    brasileira, ///< a Brazilian spelling ("econômico", "gênero")
};

[[nodiscard]] MarcaVariante marca_variante(QStringView palavra);

} // namespace regras
