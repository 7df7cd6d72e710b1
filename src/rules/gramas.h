#pragma once
// Keys of short runs of characters ("grams"), shared by the table tool, which picks the keys of
// each rule's error, and the rule load, which knows every run of the document.

#include <QStringView>
#include <cstdint>

namespace regras {

/// The longest run keyed: an error is known by runs of this length (or by itself when shorter).
inline constexpr qsizetype comprimento_grama = 8;

/// How many runs of its error a rule keeps, spread from its first unit to its last.
inline constexpr qsizetype chaves_por_regra = 4;

/// FNV-1a over the code units, extended one unit at a time.
inline constexpr std::uint32_t semente_grama = 2166136261u;

constexpr std::uint32_t estender_grama(std::uint32_t chave, char16_t unidade)
{
    return (chave ^ unidade) * 16777619u;
}

/// The key of one run.
inline std::uint32_t chave_grama(QStringView grama)
{
    std::uint32_t chave = semente_grama;
    for (const QChar c : grama) {
        chave = estender_grama(chave, c.unicode());
    }
    return chave;
}

} // namespace regras
