#pragma once
// The ANSI code page: Windows-1252 on every machine, bytes round-trip.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace servicos {

/// Decodes Windows-1252 bytes; the five undefined bytes map to U+0081 etc.
[[nodiscard]] QString de_ansi(QByteArrayView bytes);

/// Encodes to Windows-1252; unmappable characters become "?" and set *perdas when given.
[[nodiscard]] QByteArray para_ansi(QStringView texto, bool* perdas = nullptr);

/// True when every character of the text has a Windows-1252 byte.
[[nodiscard]] bool cabe_em_ansi(QStringView texto);

} // namespace servicos
