#pragma once
// Words only European Portuguese writes, for the verdict's European evidence.

#include <QSet>
#include <QString>

namespace regras {

/// The built-in list, deciphered on first use and shared for the rest of the program's life.
[[nodiscard]] const QSet<QString>& marcas_europeias();

} // namespace regras
