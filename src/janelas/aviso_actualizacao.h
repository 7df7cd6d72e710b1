#pragma once
// The message boxes of the update check, shown through a function that tests replace.

#include <QMessageBox>
#include <QString>
#include <functional>

namespace ui {

struct Aviso {
    QMessageBox::Icon icone = QMessageBox::Information;
    QString titulo;
    QString texto;
    QMessageBox::StandardButtons botoes = QMessageBox::Ok;
};

/// Shows a box and gives the button pressed.
using MostrarAviso = std::function<QMessageBox::StandardButton(const Aviso&)>;

/// A modal box owned by `dono`, its text plain.
[[nodiscard]] MostrarAviso aviso_modal(QWidget* dono);

/// MsgTemUpdate: the newer-version message; OK opens the download page in the browser.
void MsgTemUpdate(const MostrarAviso& mostrar);

} // namespace ui
