#pragma once
// Labels placed by geometry, as the secondary windows and frames build them.

#include <QLabel>
#include <QRect>
#include <QString>

namespace ui {

/// A label at g whose text is never read as markup.
inline QLabel* rotulo(QWidget* pai, const QRect& g, const QString& texto = {})
{
    auto* l = new QLabel(texto, pai);
    l->setGeometry(g);
    l->setTextFormat(Qt::PlainText);
    return l;
}

} // namespace ui
