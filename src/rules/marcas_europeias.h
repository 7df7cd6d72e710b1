#pragma once
// Words only European Portuguese writes, for the verdict's European evidence.

#include <QStringView>

namespace regras {

/// True when the word (in lower case) is one of the built-in European markers.
[[nodiscard]] bool e_marca_europeia(QStringView palavra);

} // namespace regras
