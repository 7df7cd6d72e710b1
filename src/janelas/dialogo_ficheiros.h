#pragma once
// Qt's own file dialogs as the program opens them: dates and sizes in the default locale, and an
// opening size at which the side bar and the column captions are whole.

#include <QString>
#include <optional>

class QFileDialog;
class QWidget;

namespace ui {

/// Readies a dialog before it opens: Qt's own dialog (never the platform's), its dates and sizes
/// formatted by the default locale, the side bar as wide as its widest place, every column as
/// wide as its caption and the dates, and the dialog widened to hold them.
void preparar_dialogo_ficheiros(QFileDialog& dialogo);

/// A file to save to ("Guardar como", asking before a file is replaced); nullopt when cancelled.
[[nodiscard]] std::optional<QString> escolher_ficheiro_guardar(QWidget* dono, const QString& titulo,
                                                               const QString& sugerido,
                                                               const QString& filtro);

/// A folder; nullopt when cancelled.
[[nodiscard]] std::optional<QString> escolher_pasta(QWidget* dono, const QString& titulo);

} // namespace ui
