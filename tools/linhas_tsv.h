#pragma once
// Reading of the UTF-8 tab-separated sources of the build tools.

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace ferramentas {

struct LinhaTsv {
    qsizetype numero; ///< counted from 1 in the file
    QStringList campos;
};

/// The data lines of the file split at each tab: a trailing CR is dropped, and blank lines and
/// lines starting with "#" are skipped. nullopt when the file cannot be read.
[[nodiscard]] std::optional<QList<LinhaTsv>> ler_linhas_tsv(const QString& ficheiro);

} // namespace ferramentas
