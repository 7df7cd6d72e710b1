#pragma once
// Tools for the people who keep the rule tables: the daily rule count, the repeated words of the
// spelling-agreement table and the verb candidates of a subtitle. Each works on a rule table of
// its own, never on the one an examination holds.

#include "rules/tabela_regras.h"
#include "services/resultado.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace regras {

/// The daily count file's name for a moment: prefix, date, list extension (no "/" or ":").
[[nodiscard]] QString nome_estatistica_diaria(const QDateTime& momento);

/// Non-empty error texts the main built-in tables offer, advanced rules included, whether or
/// not a document could hold them.
[[nodiscard]] int contar_regras_principais();

/// Writes the count to the daily file in `pasta` (with "/") unless that file exists: true when
/// written, false when it was there already.
[[nodiscard]] servicos::Resultado<bool> estatistica_db_diaria(const QString& pasta,
                                                              const QDateTime& momento);

/// The spelling-agreement table read rule by rule.
struct RelatorioDuplicados {
    QStringList relatorio; ///< per rule: its number, the separator, its error, an empty line
    QStringList sugestoes; ///< per rule, its suggestion
    QStringList repetidos; ///< each error text met again, in table order
};

/// The report over `regras`, in their order; a repeat is the same error text, case included.
[[nodiscard]] RelatorioDuplicados relatorio_duplicados(const QList<TlstLegendas>& regras);

/// relatorio_duplicados over the spelling-agreement table alone, with exact repeats of error and
/// suggestion left out.
[[nodiscard]] RelatorioDuplicados tira_palavras_duplicadas();

/// Writes the report and the suggestions list to their files in `pasta`.
[[nodiscard]] servicos::Resultado<bool> gravar_relatorio_duplicados(const QString& pasta,
                                                                    const RelatorioDuplicados& r);

/// The verb list: `existentes` without the known verbs, then every new word before the "-" of a
/// verb-with-pronoun pattern found in the subtitles (the pattern's case as written).
[[nodiscard]] QStringList criar_lista_verbos(QStringList existentes,
                                             const QStringList& legendas_texto,
                                             const QStringList& lista_verbos);

/// criar_lista_verbos over the verb file of `pasta`: read (when it exists), harvest, write.
[[nodiscard]] servicos::Resultado<QStringList>
criar_lista_verbos_ficheiro(const QString& pasta, const QStringList& legendas_texto,
                            const QStringList& lista_verbos);

} // namespace regras
