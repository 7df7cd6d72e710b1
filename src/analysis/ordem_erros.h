#pragma once
// Order of the error list by subtitle and position, and the merge of rows at one place.

#include "analysis/lista_erros.h"

#include <QList>
#include <optional>

namespace analise {

/// The sort key of a row: its line text followed by its position text, read as one integer.
[[nodiscard]] std::optional<qint64> chave_ordem(const Tlinhas_erro& linha);

/// Stable sort by chave_ordem; a row whose key is not an integer goes after the others.
void ordenar_lista_erros(QList<Tlinhas_erro>& linhas);

/// Folds adjacent rows with the same line and position into one, visiting from the end.
void TratarSugestoes(QList<Tlinhas_erro>& linhas);

/// Sort, then merge.
void tratar_lista_erros(QList<Tlinhas_erro>& linhas);

} // namespace analise
