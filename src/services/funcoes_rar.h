#pragma once
// RAR archives: libarchive reads RAR 4 and RAR 5; libunarr serves solid RAR 4 archives, which
// libarchive refuses past their first entry. Both libraries are linked: nothing is written out
// or loaded at run time.

#include "services/leitura_arquivos.h"
#include "services/resultado.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace servicos {

/// Readies the libraries before an archive is read (the locale that decodes entry names).
void unrar_preparar_dll();

/// After an extraction: nothing to release, the libraries stay linked.
void rar_apagar_dll();

/// Entry names in archive order as stored ("/" between folders), through libarchive; an
/// ErroArquivo code when the archive cannot be read to its end.
[[nodiscard]] Resultado<QStringList> rar_listar_ex(const QString& arquivo);

/// The same through libunarr (RAR 4 only), for archives libarchive gives up on.
[[nodiscard]] Resultado<QStringList> rar_listar(const QString& arquivo);

/// Raw bytes of the entry stored under exactly `entrada` (case-sensitive), at most `limite`,
/// through libarchive; the errors of rar_listar_ex, ErroArquivo::sem_entrada or
/// ErroArquivo::demasiado_grande.
[[nodiscard]] Resultado<QByteArray> rar_ler_entrada(const QString& arquivo, const QString& entrada,
                                                    qint64 limite);

/// The same through libunarr (RAR 4 only).
[[nodiscard]] Resultado<QByteArray> rar_ler_entrada2(const QString& arquivo, const QString& entrada,
                                                     qint64 limite);

} // namespace servicos
