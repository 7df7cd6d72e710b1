#pragma once
// CRC-32 (ISO 3309, as zip and PNG use it) of a whole file, read in blocks.

#include "services/resultado.h"

#include <QByteArrayView>
#include <QString>

namespace servicos {

/// Bytes read at a time.
inline constexpr qint64 bloco_crc32_bytes = qint64{64} * 1024;

/// The checksum as 8 upper-case hexadecimal digits, most significant first (leading zeros
/// kept; an empty file gives "00000000"). A file that cannot be opened or read gives the
/// system's message (ErroFicheiro::abrir or ErroFicheiro::ler).
[[nodiscard]] Resultado<QString> crc32_ficheiro(const QString& ficheiro,
                                                qint64 bloco = bloco_crc32_bytes);

/// The checksum of bytes in memory.
[[nodiscard]] quint32 crc32_dados(QByteArrayView dados);

/// The low 32 bits of n as 8 upper-case hexadecimal digits.
[[nodiscard]] QString hex32(quint32 n);

} // namespace servicos
