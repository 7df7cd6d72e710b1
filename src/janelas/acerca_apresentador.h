#pragma once
// The about box's logic: the version badge, the build date and the music file it plays.

#include <QString>
#include <QStringList>

namespace ui {

/// Resource name of the badge for a version text ("" when neither word occurs in it).
[[nodiscard]] QString recurso_insignia(const QString& versao);

/// Build date and time, "dd/MM/yyyy - hh:mm:ss".
[[nodiscard]] QString data_compilacao();

/// The credits lines, in the credits control's mark-up.
[[nodiscard]] QStringList linhas_creditos();

/// Writes the music module into the private temp folder; its path, or "" when it cannot.
[[nodiscard]] QString preparar_musica();

/// Removes the music file preparar_musica wrote (nothing when it is gone).
void apagar_musica();

} // namespace ui
