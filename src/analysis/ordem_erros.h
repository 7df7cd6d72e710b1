#pragma once
// Order of the error list by subtitle and position, and the merge of rows at one place.

#include "analysis/lista_erros.h"

#include <QList>

namespace analise {

/// Stable sort by a row's line text followed by its position text, read as one integer; a row
/// whose key is not an integer goes after the others.
void ordenar_lista_erros(QList<Ocorrencia>& linhas);

/// Folds adjacent rows with the same line and position into one, visiting from the end.
void TratarSugestoes(QList<Ocorrencia>& linhas);

/// Sort, then merge.
void tratar_lista_erros(QList<Ocorrencia>& linhas);

/// The same on a list's own rows, in place.
void tratar_lista_erros(ListaErros& lista);

} // namespace analise
