#pragma once
// Hex text of byte blocks and of whole files.

#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace servicos {

/// Bytes from `inicio` to `tamanho` - 1 as upper-case hex pairs joined by `separador`.
[[nodiscard]] QString hex_dump(QByteArrayView dados, qsizetype tamanho, qsizetype inicio,
                               QStringView separador);

/// Hex text of the whole file, pairs joined by one space; "" when missing, empty or too large.
[[nodiscard]] QString hex_ficheiro(const QString& ficheiro);

} // namespace servicos
