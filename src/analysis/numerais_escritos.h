#pragma once
// Number words written wrongly: the cardinals and ordinals, built from their grammar, and the
// slips that turn one of them into a word no list holds.

#include <QStringList>
#include <QStringView>

namespace analise {

/// Every cardinal and ordinal word in small letters, both genders and numbers: units, teens,
/// tens, hundreds ("-entos", "-entas"), "mil" and the millions, and the ordinals from
/// "primeiro" to "milésimo".
[[nodiscard]] const QStringList& formas_numerais();

/// The number words that the word misspells by one slip: a letter doubled, dropped, added,
/// replaced or swapped with the next, or a sound spelt another way ("ss" for "c" or "ç", "s"
/// for "z", "qu" for "c", "ch" for "x", "u" for a final "o"). A number word of up to four
/// letters is reached only by a sound, a doubled letter or a swap. Empty when the word is a
/// number word but for its accents (the accent checks' business), and for words shorter than
/// three letters. The caller makes sure no list holds the word.
[[nodiscard]] QStringList numerais_proximos(QStringView palavra);

} // namespace analise
