#pragma once
// The error list after a run: re-checking the subtitle in the editor, and ignoring errors once
// or always.

#include "analysis/detectores.h"
#include "analysis/lista_erros.h"
#include "analysis/opcoes_analise.h"
#include "services/resultado.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace analise {

/// What the re-check of one subtitle reads.
struct EntradaRevisao {
    int legenda_actual = 1;            ///< 1-based subtitle shown in the editor (0 counts as 1)
    const QStringList& legendas_texto; ///< the document after the editor's text was saved
    const OpcoesAnalise& opcoes;
    const ParesMaiusculas& pares_maiusculas;
    /// The subtitle's text when its rows were found; when it still reads so, its rows stay.
    std::optional<QString> texto_anterior;
    servicos::OrigemTexto origem = servicos::OrigemTexto::ansi; ///< encoding the file was read in
};

/// Re-checks subtitle legenda_actual: its rows follow their error text or go, the space
/// detectors run again, and the list is sorted and merged. Keys are empty afterwards.
void erros_check_pos(ListaErros& lista, const EntradaRevisao& entrada);

/// Deletes row i and says which row to select: the one now at i, else the last; none when
/// the list is empty.
[[nodiscard]] std::optional<qsizetype> ignorar_palavra(QList<Ocorrencia>& linhas, qsizetype i);

/// Appends the error text of row i to palavras_ignoradas and deletes every row with that error
/// text; the row to select afterwards.
[[nodiscard]] std::optional<qsizetype> ignorar_todos(QList<Ocorrencia>& linhas, qsizetype i,
                                                     QStringList& palavras_ignoradas);

/// Stores one ignored error (line, position, error text); false when it failed.
using GuardarErroIgnorado = std::function<bool(int linha, int posicao, const QString& erro)>;

/// "Ignorar": stores row i in this file's ignored errors, then deletes it. When the store
/// fails the row stays and the result is an error. The value is the row to select.
[[nodiscard]] servicos::Resultado<std::optional<qsizetype>>
ignorar_erro(QList<Ocorrencia>& linhas, qsizetype i, const GuardarErroIgnorado& guardar);

/// "Ignorar sempre": appends the error text of row i to the ignore-always file in `pasta`,
/// then ignores it everywhere. When the file cannot be written nothing else changes.
[[nodiscard]] servicos::Resultado<std::optional<qsizetype>>
ignorar_sempre(QList<Ocorrencia>& linhas, qsizetype i, QStringList& palavras_ignoradas,
               const QString& pasta);

} // namespace analise
