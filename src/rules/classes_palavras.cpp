/*
 * Answers word-class questions by hashing the word with chave_palavra and binary-searching one
 * built-in table of keys per class. Every public predicate hands its table to the shared na_lista
 * template. Each table must be sorted ascending by key, as std::binary_search requires.
 */
#include "rules/classes_palavras.h"

#include "rules/chave_palavra.h"
#include "tabelas/compostos_adjectivo.h"
#include "tabelas/compostos_hifen.h"
#include "tabelas/formas_de_verbos_raros.h"
#include "tabelas/formas_verbais_de_nomes_f.h"
#include "tabelas/formas_verbais_de_nomes_m.h"
#include "tabelas/nomes.h"
#include "tabelas/nomes_masculinos.h"
#include "tabelas/nomes_verbais.h"
#include "tabelas/verbos_modo.h"

#include <algorithm>

namespace regras {

namespace {

// Works for any sorted range whose elements compare with the std::uint64_t key.
template <typename Lista> bool na_lista(const Lista& lista, QStringView palavra)
{
    // An empty word is refused before hashing, so it never matches a table entry.
    return !palavra.isEmpty() &&
           std::binary_search(lista.begin(), lista.end(), chave_palavra(palavra));
}

} // namespace

bool e_nome(QStringView palavra)
{
    return na_lista(tabelas::nomes, palavra);
}

bool e_nome_masculino(QStringView palavra)
{
    return na_lista(tabelas::nomes_masculinos, palavra);
}

bool e_composto_hifen(QStringView palavra)
{
    return na_lista(tabelas::compostos_hifen, palavra);
}

bool e_forma_verbal_de_nome(QStringView palavra, bool feminino)
{
    // The gender picks one of two separate tables, so a word listed only under the other gender
    // gives false.
    return feminino ? na_lista(tabelas::formas_verbais_de_nomes_f, palavra)
                    : na_lista(tabelas::formas_verbais_de_nomes_m, palavra);
}

bool e_forma_de_verbo_raro(QStringView palavra)
{
    return na_lista(tabelas::formas_de_verbos_raros, palavra);
}

bool e_nome_verbal(QStringView palavra)
{
    return na_lista(tabelas::nomes_verbais, palavra);
}

bool e_composto_adjectivo(QStringView palavra)
{
    return na_lista(tabelas::compostos_adjectivo, palavra);
}

bool e_verbo_modo(QStringView palavra)
{
    return na_lista(tabelas::verbos_modo, palavra);
}

} // namespace regras
