#pragma once
// The word list the detectors consult: every word of Debian's European, Brazilian and English word
// lists, with the frequent words marked, linked into the program as sorted hashes with the
// offsets of their buckets (nothing to load or build).

#include <QStringView>

namespace regras {

enum class Presenca {
    ausente, ///< no list holds it
    nome,    ///< only with a capital (a name)
    comum,   ///< in small letters
};

/// Whether either Portuguese list holds the word, compared in small letters.
[[nodiscard]] Presenca presenca_na_lista(QStringView palavra);

/// True when the English list holds the word, in any case ("cache", "Celsius").
[[nodiscard]] bool palavra_inglesa(QStringView palavra);

/// True when the word is among the frequent ones of dialogue or of the translation catalogs,
/// compared in small letters.
[[nodiscard]] bool palavra_frequente(QStringView palavra);

/// Which lists hold the word, read from a compact copy of the list: a few unlisted words in a
/// thousand pass for listed ones, but a look-up reads a quarter of the memory (for the share of
/// a text's words that no list knows, and the verdict's few look-ups).
struct PresencaAproximada {
    bool portugues = false; ///< either Portuguese list, in any case
    bool ingles = false;
    bool europeia = false; ///< the European list, in any case ("arquivo", an archive there)
};

[[nodiscard]] PresencaAproximada presenca_aproximada(QStringView palavra);

/// True when either Portuguese list holds the word, in any case.
[[nodiscard]] inline bool palavra_da_lista(QStringView palavra)
{
    return presenca_na_lista(palavra) != Presenca::ausente;
}

/// True when a Portuguese list holds the word in small letters.
[[nodiscard]] inline bool palavra_comum(QStringView palavra)
{
    return presenca_na_lista(palavra) == Presenca::comum;
}

} // namespace regras
