#pragma once
// A file of the program's own written into the private temp folder, never through a link.

#include "services/resultado.h"

#include <QByteArrayView>
#include <QString>

namespace servicos {

/// Writes `dados` as the file `nome` of pasta_temporaria(), or of its folder `subpasta` when one is
/// given (created mode 0700 when missing), and gives its path. `nome` and `subpasta` are plain
/// names: one holding "/" or "\", "", "." or ".." is refused. An earlier file of that name (or a
/// link) is removed first and the new one created exclusively; no link is followed, so nothing
/// outside the folder is ever written. ErroFicheiro::abrir when a name or a folder is refused,
/// ErroFicheiro::escrever when the write fails (nothing is left behind).
[[nodiscard]] Resultado<QString> gravar_copia_temporaria(const QString& nome, QByteArrayView dados,
                                                         const QString& subpasta = {});

} // namespace servicos
