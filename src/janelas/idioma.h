#pragma once
// The language of Qt's own formatting in the window program: dates and numbers of its dialogs.

#include <QLocale>

namespace ui {

/// European Portuguese: the default locale the window program sets at start.
[[nodiscard]] inline QLocale locale_programa()
{
    return QLocale(QLocale::Portuguese, QLocale::Portugal);
}

} // namespace ui
