#pragma once
// Number words written wrongly: the cardinals and ordinals, built from their grammar, and the
// slips that turn one of them into a word no list holds.

#include <QStringList>
#include <QStringView>

namespace analise {

/// Every cardinal and ordinal word in small letters, both genders and numbers: units, teens,
/// tens, hundreds ("-entos", "-entas"), "mil" and the millions, and the ordinals from
/// "primeiro" to "bilionésimo".
[[nodiscard]] const QStringList& formas_numerais();

/// The number words that the word misspells by one slip, the closest kind of slip only: a sound
/// spelt another way ("ss" for "c" or "ç", "s" for "z", "qu" for "c", "ch" for "x", "u" for an
/// unstressed "o", "i" for an unstressed "e") or a doubled letter written single or the
/// reverse; then two letters swapped; then any other letter added, dropped or replaced. A
/// number word of up to four letters is reached only by the first two kinds or a dropped
/// letter, and only when three letters are left. Empty when the word is a number word but for
/// its accents (the accent checks' business), and for words shorter than three letters. The
/// caller makes sure no list holds the word.
[[nodiscard]] QStringList numerais_proximos(QStringView palavra);

} // namespace analise
