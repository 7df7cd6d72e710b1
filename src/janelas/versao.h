#pragma once
// The program's version, as the title, the footer, the about box and the update check show it.

#include <QString>

namespace ui {

[[nodiscard]] inline QString versao_programa()
{
    return QStringLiteral("1.0 Beta 44");
}

} // namespace ui
