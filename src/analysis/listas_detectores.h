#pragma once
// The fixed word lists of the rule-free detectors and the other-errors pass.

#include <QStringList>

namespace analise {

/// Appends the 14 words in which "à" is right.
void whitelist_acentosA(QStringList& lista_destino);

/// Appends the 21 words in which the other flagged accents are right.
void whitelist_acentos(QStringList& lista_destino);

/// The 167 words written with a capital inside.
[[nodiscard]] QStringList lista_excepcoes_maiusculas();

/// Refills the list with the 969 verb forms of the pronoun step.
void preencher_lista_verbos(QStringList& lista_verbos);

/// The 27 "word-se" forms that are never a verb with its pronoun.
[[nodiscard]] QStringList lista_exclusoes_hifen();

/// The 53 words the deep trigger "ct" leaves alone.
[[nodiscard]] QStringList lista_excepcoes_profundas();

} // namespace analise
