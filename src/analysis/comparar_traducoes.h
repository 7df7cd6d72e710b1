#pragma once
// The developers' translation comparer: several versions of one translation merged subtitle by
// subtitle, with a report of the files whose line count differs from the reference.

#include <QString>
#include <QStringList>
#include <optional>

namespace analise {

/// Lines of a text file once the whole text is trimmed of blanks and line breaks; nullopt when
/// the file cannot be read.
[[nodiscard]] std::optional<qsizetype> contar_linhas_ficheiro(const QString& ficheiro);

/// Adds one version's texts to the merged ones, entry by entry: a text not yet among the versions
/// of its entry is appended after the separator.
void juntar_versao(QStringList& juntos, const QStringList& versao, const QString& separador);

/// What the comparer found.
struct ComparacaoTraducoes {
    QStringList relatorio; ///< the reference's line count, then one line per differing file
    QStringList juntos;    ///< the merged texts
    QStringList falhas;    ///< versions that could not be opened
    bool contagem_diferente = false; ///< a version had another number of subtitles
    QStringList versao_diferente;    ///< the texts of the last such version
};

/// Compares the seven files of the translation comparer in `pasta` (with "/"). Each version is
/// opened on the side: the open document is never replaced.
[[nodiscard]] ComparacaoTraducoes comparar_traducoes(const QString& pasta);

} // namespace analise
