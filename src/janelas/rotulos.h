#pragma once
// Labels placed by geometry and hints, as the windows and frames build them.

#include <QLabel>
#include <QRect>
#include <QString>
#include <QWidget>

namespace ui {

/// A label at g whose text is never read as markup.
inline QLabel* rotulo(QWidget* pai, const QRect& g, const QString& texto = {})
{
    auto* l = new QLabel(texto, pai);
    l->setGeometry(g);
    l->setTextFormat(Qt::PlainText);
    return l;
}

/// A label for a layout to place, whose text is never read as markup.
inline QLabel* rotulo(QWidget* pai, const QString& texto = {})
{
    auto* l = new QLabel(texto, pai);
    l->setTextFormat(Qt::PlainText);
    return l;
}

/// A hint shown as tooltip (as plain text) and in the status bar.
inline void dica(QWidget* w, const QString& texto)
{
    w->setToolTip(texto.toHtmlEscaped());
    w->setStatusTip(texto);
}

} // namespace ui
