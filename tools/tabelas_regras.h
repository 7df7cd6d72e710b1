#pragma once
// Reads and checks the built-in rule tables (the build tool and the tests share it).
//
// One UTF-8 file per table, one rule a line: erro TAB sugestao TAB tipo [TAB a]. tipo names a
// type text of the rules catalogue; "a" marks a rule of the advanced mode only. A table of
// capital-letter pairs (name starting "pares_") has erro TAB sugestao only. Lines starting with
// "#" and blank lines are skipped.

#include <QHash>
#include <QList>
#include <QString>
#include <optional>

namespace ferramentas {

struct RegraFonte {
    QString erro;
    QString sugestao;
    QString tipo; ///< name of the type text; empty in a pairs table
    bool so_avancado = false;
};

struct TabelaFonte {
    QString nome;
    bool pares = false;
    QList<RegraFonte> regras;
    QString erro; ///< "file:line: reason" of the first fault; empty when the table is sound
};

/// Why an error text can never be found in any search form; nullopt when it can.
[[nodiscard]] std::optional<QString> motivo_sem_correspondencia(const QString& erro);

/// Why a set of type texts (name to plain value) would break the verdict counters; nullopt
/// when the two counted texts end in ": " and no other text turns into one of them.
[[nodiscard]] std::optional<QString> motivo_tipos_invalidos(const QHash<QString, QString>& tipos);

/// Reads and checks one table; `tipos` maps type-text names to their plain values.
[[nodiscard]] TabelaFonte ler_tabela(const QString& ficheiro, const QHash<QString, QString>& tipos);

} // namespace ferramentas
