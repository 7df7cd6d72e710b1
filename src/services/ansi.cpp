/*
 * Converts between Windows-1252 bytes and UTF-16. Bytes 0x80 to 0x9F go through the table, and
 * every other byte is the code unit of the same value. The reverse conversion searches the table,
 * writes '?' for units with no byte and can report whether any unit was lost.
 */
#include "services/ansi.h"

#include <array>

namespace servicos {

namespace {

// 0x80..0x9F of Windows-1252; the undefined bytes map to the C1 control of the same value.
constexpr std::array<char16_t, 32> tabela_80_9f = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

constexpr char16_t primeiro_c1 = 0x80;
constexpr char16_t ultimo_c1 = 0x9F;

int byte_ansi(char16_t c)
{
    // Units below 0x80 or from 0xA0 to 0xFF are their own byte. A unit found at table index i
    // gives byte 0x80 + i.
    if (c < primeiro_c1 || (c > ultimo_c1 && c <= 0xFF)) {
        return c;
    }
    for (std::size_t i = 0; i < tabela_80_9f.size(); ++i) {
        if (tabela_80_9f[i] == c) {
            return static_cast<int>(primeiro_c1 + i);
        }
    }
    // Anything else, including every surrogate and any unit above 0xFF not in the table, has no
    // byte.
    return -1;
}

} // namespace

QString de_ansi(QByteArrayView bytes)
{
    // Each byte gives exactly one unit, so every slot of the buffer is written.
    QString texto(bytes.size(), Qt::Uninitialized);
    QChar* destino = texto.data();
    for (const char b : bytes) {
        const auto u = static_cast<unsigned char>(b);
        *destino++ =
            QChar(u >= primeiro_c1 && u <= ultimo_c1 ? tabela_80_9f[u - primeiro_c1] : char16_t(u));
    }
    return texto;
}

QByteArray para_ansi(QStringView texto, bool* perdas)
{
    // One byte per unit, so each half of a surrogate pair becomes its own '?'.
    QByteArray bytes(texto.size(), Qt::Uninitialized);
    char* destino = bytes.data();
    bool perdeu = false;
    for (const QChar c : texto) {
        const int b = byte_ansi(c.unicode());
        if (b < 0) {
            perdeu = true;
        }
        *destino++ = static_cast<char>(b < 0 ? '?' : b);
    }
    if (perdas != nullptr) {
        *perdas = perdeu;
    }
    return bytes;
}

bool cabe_em_ansi(QStringView texto)
{
    for (const QChar c : texto) {
        // Stops at the first unit with no byte.
        if (byte_ansi(c.unicode()) < 0) {
            return false;
        }
    }
    return true;
}

} // namespace servicos
