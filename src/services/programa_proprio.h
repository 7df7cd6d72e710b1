#pragma once
// The running program: its own file, its command line, and handing the process over to another.

#include <QString>
#include <QStringList>

namespace servicos {

/// This program's own file (symbolic links resolved); works without a QCoreApplication.
[[nodiscard]] QString este_programa();

/// The arguments after the program's own, before any application object exists; a path among
/// them keeps its bytes (caminho_de_bytes).
[[nodiscard]] QStringList argumentos_linha(int argc, char* argv[]);

/// True when a window can be shown: a display is named (DISPLAY, WAYLAND_DISPLAY), or the caller
/// chose Qt's platform (QT_QPA_PLATFORM, a -platform argument).
[[nodiscard]] bool ha_onde_mostrar_janela(int argc, char* argv[]);

/// What a start that needs a window says on standard error when there is nowhere to show it:
/// how to examine a subtitle without one.
[[nodiscard]] QString aviso_sem_ecra();

/// Replaces this process by `programa` with this process's arguments, `primeiro` in place of the
/// first (never through a shell). Returns only when that fails: the reason is on stderr, and the
/// exit code is returned.
int substituir_processo(const QString& programa, const QString& primeiro, int argc, char* argv[]);

} // namespace servicos
