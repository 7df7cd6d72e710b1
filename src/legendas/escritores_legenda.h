#pragma once
// SubRip and MicroDVD writers and the save with its one-time backup.

#include "legendas/documento.h"
#include "services/codificacao_texto.h"
#include "services/resultado.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace analise {

/// The backup settings a save reads.
struct OpcoesBackup {
    bool fazer_backup = false;
    bool backup_na_pasta_legenda = false;
    bool backup_outra_pasta = false;
    QString pasta_backup;

    bool operator==(const OpcoesBackup&) const = default;
};

/// Codes of the Erro values of a save (Erro::codigo).
enum class ErroGravacao : int {
    perdas_ansi = 2201, ///< Windows-1252 cannot hold the text, or its bytes would read back as
                        ///< other text; nothing written, offer UTF-8 (Codificacao::utf8)
    backup = 2202,      ///< the backup could not be made; nothing written
    escrever = 2203,    ///< the file could not be written; the old one is whole
};

/// What a successful save did.
struct Gravacao {
    qint64 bytes = 0; ///< bytes written to the subtitle file
    QString backup;   ///< backup made by this save; "" when none was made

    bool operator==(const Gravacao&) const = default;
};

/// SubRip output lines: entries renumbered from 1, line breaks as CR LF, blank lines between.
[[nodiscard]] QStringList processar_srt(const Documento& doc);

/// MicroDVD output lines: start + end + text per entry, its line breaks written "|".
[[nodiscard]] QStringList processar_sub(const Documento& doc);

/// The writer that fits the document's format; no lines for an unknown format.
[[nodiscard]] QStringList processar_legendas(const Documento& doc);

/// Where the backup of the file goes; "" when the settings ask for none.
[[nodiscard]] QString caminho_backup(const QString& ficheiro_legenda, const OpcoesBackup& opcoes);

/// The file's bytes: every line ended by CR LF, in the encoding (BOM for UTF-8 and UTF-16).
/// Refuses ANSI (ErroGravacao::perdas_ansi) when a character has no Windows-1252 byte, or when
/// the bytes would open as other text (they pass the UTF-8 test and decode as UTF-8); the
/// message tells which.
[[nodiscard]] servicos::Resultado<QByteArray> codificar_linhas(const QStringList& linhas,
                                                               servicos::Codificacao codificacao);

/// Writes the lines over the file in the encoding, atomically, after a one-time byte copy of
/// the file as it is on disk when the settings ask for a backup and none exists yet. The backup
/// is created only where nothing is: anything but a plain file at its path (a link, even one
/// leading nowhere, a folder, a pipe) refuses the save (ErroGravacao::backup), nothing written.
/// A failure's message names the file and says why (disk full, no permission...).
[[nodiscard]] servicos::Resultado<Gravacao> guardar_legendas(const QStringList& guardar_legenda,
                                                             const QString& ficheiro_legenda,
                                                             servicos::Codificacao codificacao,
                                                             const OpcoesBackup& opcoes);

} // namespace analise
