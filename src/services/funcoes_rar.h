#pragma once
// RAR archives: libarchive reads RAR 4 and RAR 5; libunarr serves solid RAR 4 archives, which
// libarchive refuses past their first entry. Both libraries are loaded by name on first use
// (services/biblioteca_arquivos.h); nothing is written out.

#include "services/leitura_arquivos.h"
#include "services/resultado.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace servicos {

/// Readies the libraries before an archive is read (the locale that decodes entry names).
void unrar_preparar_dll();

/// After an extraction: nothing to release, the libraries stay loaded.
void rar_apagar_dll();

/// Entry names in archive order as stored ("/" between folders), through libarchive. An archive
/// damaged part-way gives the names read before the damage; `completa`, when given, says
/// whether the listing reached the archive's end. An ErroArquivo code when no name was read.
[[nodiscard]] Resultado<QStringList> rar_listar_ex(const QString& arquivo,
                                                   bool* completa = nullptr);

/// The same through libunarr (RAR 4 only), for archives libarchive gives up on.
[[nodiscard]] Resultado<QStringList> rar_listar(const QString& arquivo, bool* completa = nullptr);

/// Raw bytes of the entry stored under exactly `entrada` (case-sensitive), at most `limite`,
/// through libarchive, checked against the CRC-32 its header holds (libarchive does not check a
/// stored entry); the errors of rar_listar_ex, ErroArquivo::sem_entrada,
/// ErroArquivo::demasiado_grande or ErroArquivo::danificado.
[[nodiscard]] Resultado<QByteArray> rar_ler_entrada(const QString& arquivo, const QString& entrada,
                                                    qint64 limite);

/// The same through libunarr (RAR 4 only), which checks the CRC-32 itself.
[[nodiscard]] Resultado<QByteArray> rar_ler_entrada2(const QString& arquivo, const QString& entrada,
                                                     qint64 limite);

/// The CRC-32 of each file entry, in the order of the archive's file headers (RAR 4 or RAR 5);
/// nullopt for an entry whose header gives none (a directory, a RAR 5 entry with another hash,
/// a part of a multi-volume file). The list stops at the first header it cannot read.
[[nodiscard]] QList<std::optional<quint32>> rar_crc_entradas(const QString& arquivo);

} // namespace servicos
