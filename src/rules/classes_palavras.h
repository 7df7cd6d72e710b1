#pragma once
// Word classes of the European word list that the common-error detectors consult, built in as
// sorted hashes (tools/gerar_listas_gramaticais.py writes the lists).

#include <QStringView>

namespace regras {

/// A word with a noun or adjective reading and no finite verb reading ("mulher", "recluso").
[[nodiscard]] bool e_nome(QStringView palavra);

/// A masculine singular noun that is no adjective nor verb ("exemplo", "jeito").
[[nodiscard]] bool e_nome_masculino(QStringView palavra);

/// A compound the agreement writes with a hyphen after a prefix ("ex-marido", "sem-abrigo").
[[nodiscard]] bool e_composto_hifen(QStringView palavra);

/// A finite verb form and nothing else that an accent makes a noun or adjective only, of the
/// given gender ("radio" for "rádio", "duvida" for "dúvida", feminine).
[[nodiscard]] bool e_forma_verbal_de_nome(QStringView palavra, bool feminino);

/// One of those forms of a verb that no frequent word is a form of ("cientifica", of
/// "cientificar"): the noun or adjective is meant.
[[nodiscard]] bool e_forma_de_verbo_raro(QStringView palavra);

/// A noun that is also a finite verb form ("reforma", "volta").
[[nodiscard]] bool e_nome_verbal(QStringView palavra);

/// A bem-/mal- compound whose second element is no verb form ("mal-humorado").
[[nodiscard]] bool e_composto_adjectivo(QStringView palavra);

/// A finite form (present, past, imperfect) of a verb that takes a manner adverb and no
/// predicative adjective, with no reading of another class ("correu", "cheira"; not "está").
[[nodiscard]] bool e_verbo_modo(QStringView palavra);

} // namespace regras
