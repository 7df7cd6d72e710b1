#pragma once
// Starting other programs and files (user-interface thread), always with an argument list.

#include "services/resultado.h"

#include <QString>
#include <QStringList>

namespace servicos {

/// Starts an executable file with the arguments, in its own folder, and returns at once; any
/// other file or URL is opened with xdg-open (arguments ignored). The process id or the error.
[[nodiscard]] Resultado<qint64> executar_ficheiro(const QString& ficheiro,
                                                  const QStringList& parametros);

/// As executar_ficheiro but waits for the process, dispatching events every 50 ms; its exit code.
[[nodiscard]] Resultado<int> executar_e_esperar(const QString& ficheiro,
                                                const QStringList& parametros);

} // namespace servicos
