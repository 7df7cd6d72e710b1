/*
 * Finds the word's index in erros and returns the same index of sugestoes, or an empty string.
 */
#include "rules/pares_maiusculas.h"

#include "services/funcoes_texto.h"

namespace regras {

QString ParesMaiusculas::sugestao(QStringView palavra) const
{
    const qsizetype i = erros.indexOf(servicos::minusculas_acentos(palavra));
    return i < 0 ? QString() : sugestoes.value(i);
}

} // namespace regras
