#pragma once
// Letter shapes a scanner confuses, read either way and anywhere in a word: the words that one or
// two such misreadings away from a word the lists lack.

#include <QString>
#include <QStringList>
#include <QStringView>

namespace analise {

/// The corrections of w (in small letters, a word the lists lack) under the look-alike shapes:
/// the words of the list one misreading away, the shapes that merge or split letters ("rn" for
/// "m", "cl" for "d") before those that swap one letter for another ("e" for "c"); failing those,
/// the single word two misreadings away. Empty when the reading is not clear: more than three
/// words one merge or split away; for swaps and two misreadings, more than one word, a word that
/// is not frequent, w a plural or the other gender of a listed word, or w too short to tell.
/// so_juncoes keeps to the merges and splits (a name: its letters may be anything).
[[nodiscard]] QStringList correccoes_ocr(QStringView w, bool so_juncoes);

/// The one reading of a hyphenated word w (small letters) one merge or split away that a list
/// knows, whole or with its hyphens dropped ("vvi-fi": "wi-fi", as "wifi" is known); the
/// hyphens stay. Empty when none or more than one.
[[nodiscard]] QString correccao_ocr_composta(QStringView w);

} // namespace analise
