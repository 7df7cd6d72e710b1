#pragma once
// Entries of zip and rar archives read into memory through libarchive, with a size cap.

#include "services/resultado.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>

namespace servicos {

/// Codes of the Erro values of archive reads (Erro::codigo).
enum class ErroArquivo : int {
    inexistente = 501,      ///< no such file
    danificado = 502,       ///< not an archive of that kind, damaged, or refused by the library
    senha = 503,            ///< the archive or the entry is protected by a password
    demasiado_grande = 504, ///< the entry holds more bytes than the cap
    sem_entrada = 505,      ///< no entry passes the test
};

enum class FormatoArquivo {
    zip,
    rar, ///< RAR 4 and RAR 5
};

/// Makes the C library decode entry names as UTF-8 (C.UTF-8 when the locale is another), or
/// legacy and RAR 4 Unicode names come back empty. Called before every archive is opened.
void preparar_locale_arquivos();

/// Entry names in archive order, as stored ("/" between folders).
[[nodiscard]] Resultado<QStringList> listar_entradas(const QString& arquivo,
                                                     FormatoArquivo formato);

/// The bytes of the first entry whose name passes `aceitar`; ErroArquivo::demasiado_grande
/// past `limite` bytes (the read stops there, whatever the entry's header claims).
[[nodiscard]] Resultado<QByteArray>
ler_primeira_entrada(const QString& arquivo, FormatoArquivo formato,
                     const std::function<bool(const QString&)>& aceitar, qint64 limite);

} // namespace servicos
