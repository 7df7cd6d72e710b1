#pragma once
// Words the lists lack that become a known word when their accents change.

#include <QChar>
#include <QStringList>
#include <QStringView>

namespace analise {

/// True for a vowel with an accent, a tilde or a diaeresis, in either case.
[[nodiscard]] bool vogal_marcada(QChar c);

/// What a word's first capital stands for.
enum class Maiuscula {
    de_frase, ///< a sentence's first word, or a word in capitals: any word of the lists
    de_nome,  ///< a word inside a sentence: a name
};

/// The words of the lists that the word becomes when its marks change, best first: another
/// mark in place of one, one mark moved to another vowel, one mark taken away, then two or
/// three marks changed at once. A word in small letters becomes only a word the lists hold in
/// small letters; a capitalised one may become a name too, but not by losing an acute ("Ramón"
/// keeps it), and a short one inside a sentence only a name ("o Tó" is no "tô"). The
/// candidates keep the word's capitals. Empty for a word without marks or with more than three.
[[nodiscard]] QStringList palavras_por_acento(QStringView palavra,
                                              Maiuscula maiuscula = Maiuscula::de_frase);

/// "lo", "la", "los", "las": the pronoun after a verb whose final "r", "s" or "z" fell, which
/// then takes an accent the lists lack ("fê-lo", "trá-la").
[[nodiscard]] bool pronome_sem_consoante(QStringView w);

/// A pronoun joined after a verb, with the forms after a nasal or a dropped "r", "s" or "z"
/// ("dão-no", "fazê-lo"): the verb before it may carry an accent the lists lack.
[[nodiscard]] bool pronome_depois_do_verbo(QStringView w);

} // namespace analise
