#pragma once
// The user database of rules: a text file in the program folder, three labelled lines a rule.

#include "rules/tabela_regras.h"
#include "services/codificacao_texto.h"
#include "services/resultado.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <memory>

namespace regras {

/// Codes of the Erro values of the user database's own checks (Erro::codigo).
enum class ErroBaseDados : int {
    valor_com_quebra = 1101, ///< a value holds a line break; nothing is written
};

/// Erro::codigo of a value holding a line break (nothing is written).
inline constexpr int erro_db_valor_com_quebra = servicos::codigo(ErroBaseDados::valor_com_quebra);

/// The database file of a program folder (ending in "/").
[[nodiscard]] QString ficheiro_db(const QString& pasta_programa);

/// The lines of the database and the encoding to write them back in.
struct ConteudoDb {
    QStringList linhas;
    servicos::Codificacao codificacao = servicos::Codificacao::ansi;
    bool existe = false;
};

/// Reads the file: by byte-order mark, else UTF-8 when the bytes are valid UTF-8 with a
/// multi-byte sequence, else Windows-1252. A missing file is an empty database.
[[nodiscard]] servicos::Resultado<ConteudoDb> ler_ficheiro_db(const QString& ficheiro);

/// One rule of the file and the line its group starts at (0-based).
struct GrupoDb {
    qsizetype linha = 0;
    TlstLegendas regra;

    bool operator==(const GrupoDb&) const = default;
};

/// The groups a database's lines offer, in order (a malformed first group is skipped, a later
/// one ends the reading; a type not ending in ":" loses its colons and gains one at the end).
[[nodiscard]] QList<GrupoDb> grupos_das_linhas(const QStringList& linhas);

/// The rules of grupos_das_linhas.
[[nodiscard]] QList<TlstLegendas> regras_das_linhas(const QStringList& linhas);

/// The three lines of one rule's group.
[[nodiscard]] QStringList linhas_do_grupo(const TlstLegendas& regra);

/// True when none of the rule's three values holds a line break.
[[nodiscard]] bool regra_gravavel(const TlstLegendas& regra);

/// The one writer of the database (shared with the database editor): replaces the file
/// atomically. A value with a line break is refused and nothing is written. Text that
/// Windows-1252 cannot hold is written as UTF-8 with its mark. Gives the encoding written.
[[nodiscard]] servicos::Resultado<servicos::Codificacao>
guardar_regras_db(const QString& ficheiro, const QList<TlstLegendas>& regras,
                  servicos::Codificacao codificacao);

/// Replaces the file with the lines, atomically; Windows-1252 text that it cannot hold, or
/// whose bytes would read back as UTF-8, is written as UTF-8 instead. Gives the encoding written.
[[nodiscard]] servicos::Resultado<servicos::Codificacao>
gravar_linhas_db(const QString& ficheiro, const QStringList& linhas,
                 servicos::Codificacao codificacao);

/// The rules of the user database of a program folder; a missing file gives none.
[[nodiscard]] servicos::Resultado<QList<TlstLegendas>>
ler_db_externa(const QString& pasta_programa);

/// Offers every rule of the user database to the table as it stands.
[[nodiscard]] servicos::Resultado<qsizetype> ler_db_externa(const QString& pasta_programa,
                                                            TabelaRegras& tabela);

/// Appends one rule to the file where its reading stops (before a tail that is never read),
/// written back in the encoding it was read in, logs it in
/// `lista_palavras_add`, then offers the whole file to the table again. A value with a line
/// break is refused before anything is changed.
[[nodiscard]] servicos::Resultado<bool>
adicionar_db_externa(const QString& pasta_programa, const TlstLegendas& regra,
                     QList<TlstLegendas>& lista_palavras_add, TabelaRegras& tabela);

/// The same on a copy of a shared table: the table that a running analysis holds is never
/// changed; the new one replaces it for the next run.
[[nodiscard]] servicos::Resultado<std::shared_ptr<const TabelaRegras>>
adicionar_db_externa(const QString& pasta_programa, const TlstLegendas& regra,
                     QList<TlstLegendas>& lista_palavras_add,
                     const std::shared_ptr<const TabelaRegras>& atual);

/// Conflict test of a new rule (palavras the error, palavras2 the suggestion or "") against
/// the rules the table holds.
[[nodiscard]] bool procurar_duplicados(const TabelaRegras& tabela, QStringView palavras,
                                       QStringView palavras2);

/// True when the word may be stored as an error: no blank at either end, nothing that the
/// punctuation blanking changes.
[[nodiscard]] bool palavra_boa(QStringView palavra);

} // namespace regras
