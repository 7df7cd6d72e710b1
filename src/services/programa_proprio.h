#pragma once
// The running program: its own file, its command line, and handing the process over to another.

#include <QString>
#include <QStringList>

namespace servicos {

/// This program's own file (symbolic links resolved); works without a QCoreApplication.
[[nodiscard]] QString este_programa();

/// The arguments after the program's own, before any application object exists.
[[nodiscard]] QStringList argumentos_linha(int argc, char* argv[]);

/// Replaces this process by `programa` with this process's arguments, `primeiro` in place of the
/// first (never through a shell). Returns only when that fails: the reason is on stderr, and the
/// exit code is returned.
int substituir_processo(const QString& programa, const QString& primeiro, int argc, char* argv[]);

} // namespace servicos
