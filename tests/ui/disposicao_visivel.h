/*
 * Checks what a user sees of a shown window and reports each fault as one line of text, so an
 * empty list means nothing was found. problemas_disposicao walks every visible child that belongs
 * to the window. It skips separate windows and the inner parts of compound controls that
 * parte_interna finds. It reports a control outside its parent or the window, a layout given less
 * than its minimum, and a caption that legenda_cortada finds too wide or too high.
 * mnemonicas_repetidas walks the same children and reports every mnemonic letter already taken.
 * Both rely on isVisible, so the window must be shown first.
 */
#pragma once
// Checks of what a user sees of a window: every visible control lies inside its parent and its
// window, its caption fits it, and no two of its mnemonics are the same.

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTextDocument>
#include <QToolButton>
#include <QWidget>

namespace teste_disposicao {

/// A part of a compound control (the viewport of a list, the editor of a combo box): drawn and
/// clipped by the control itself.
inline bool parte_interna(const QWidget* w, const QWidget* janela)
{
    // Walks up from the parent and stops at the window itself, so the window never counts. A
    // list's viewport has a QAbstractScrollArea as its parent and gives true, while a button
    // placed straight in a group box gives false.
    for (const QWidget* p = w->parentWidget(); p != nullptr && p != janela; p = p->parentWidget()) {
        if (qobject_cast<const QAbstractScrollArea*>(p) || qobject_cast<const QComboBox*>(p) ||
            qobject_cast<const QAbstractSpinBox*>(p)) {
            return true;
        }
    }
    return false;
}

/// The text a label or button shows (mnemonic marks and markup taken out).
inline QString texto_mostrado(QString texto, bool rico)
{
    // Markup is removed by letting QTextDocument parse it; on this path '&' marks are left as they
    // are.
    if (rico) {
        QTextDocument d;
        d.setHtml(texto);
        return d.toPlainText();
    }
    // A doubled "&&" shows one literal ampersand, so it is parked as \x01 before single marks are
    // removed and restored afterwards: "Copiar && &Colar" becomes "Copiar \x01 &Colar", then
    // "Copiar \x01 Colar", then "Copiar & Colar".
    texto.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    texto.remove(u'&');
    texto.replace(u'\x01', u'&');
    return texto;
}

/// Why the caption of w does not fit it; empty when it fits or w has none.
inline QString legenda_cortada(const QWidget* w)
{
    const auto motivo = [](const QString& texto, int precisa, int tem) {
        return QStringLiteral("\"%1\" needs %2 px, has %3").arg(texto).arg(precisa).arg(tem);
    };
    const QFontMetrics m = w->fontMetrics();
    if (const auto* l = qobject_cast<const QLabel*>(w)) {
        if (l->text().isEmpty()) {
            return {};
        }
        // Text counts as rich the way a QLabel decides it: either forced to RichText, or AutoText
        // that Qt::mightBeRichText takes for markup.
        const bool rico = l->textFormat() == Qt::RichText ||
                          (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(l->text()));
        const QRect area = l->contentsRect();
        // A wrapped label can always fit its width, so only the height it needs at its current
        // width is compared with the height it has.
        if (l->wordWrap()) {
            const int altura = l->heightForWidth(l->width());
            return altura > l->height() ? motivo(l->text(), altura, l->height()) : QString();
        }
        const QString texto = texto_mostrado(l->text(), rico);
        // The margin is added on both sides of the width only, and the height test below compares
        // the height of a single line.
        const QSize precisa = m.size(0, texto) + QSize(2 * l->margin(), 0);
        if (precisa.width() > area.width()) {
            return motivo(texto, precisa.width(), area.width());
        }
        if (m.ascent() + m.descent() > area.height()) {
            return motivo(texto, m.ascent() + m.descent(), area.height()) + QStringLiteral(" high");
        }
        return {};
    }
    if (const auto* b = qobject_cast<const QPushButton*>(w)) {
        const QString texto = texto_mostrado(b->text(), false);
        if (texto.isEmpty()) {
            return {};
        }
        // The room the style gives a caption (the size hint without the minimum width).
        int precisa = m.horizontalAdvance(texto) +
                      b->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, b) +
                      2 * b->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, b);
        if (!b->icon().isNull()) {
            precisa += b->iconSize().width() + 4;
        }
        return precisa > b->width() ? motivo(texto, precisa, b->width()) : QString();
    }
    if (const auto* b = qobject_cast<const QToolButton*>(w)) {
        // The caption is drawn unless the button is icon-only and actually has an icon, so an
        // icon-only style with no icon still gets its text checked.
        const bool com_texto = b->toolButtonStyle() != Qt::ToolButtonIconOnly || b->icon().isNull();
        if (com_texto && !b->text().isEmpty() && b->sizeHint().width() > b->width()) {
            return motivo(texto_mostrado(b->text(), false), b->sizeHint().width(), b->width());
        }
        return {};
    }
    // Both types are QAbstractButton, so the cast reaches sizeHint, which already counts the
    // indicator box next to the text.
    if (qobject_cast<const QCheckBox*>(w) || qobject_cast<const QRadioButton*>(w)) {
        const auto* b = static_cast<const QAbstractButton*>(w);
        return b->sizeHint().width() > b->width()
                   ? motivo(texto_mostrado(b->text(), false), b->sizeHint().width(), b->width())
                   : QString();
    }
    if (const auto* g = qobject_cast<const QGroupBox*>(w)) {
        // An untitled group box needs 0 px here and is never reported by this check.
        const int precisa = g->title().isEmpty() ? 0 : g->minimumSizeHint().width();
        return precisa > g->width() ? motivo(g->title(), precisa, g->width()) : QString();
    }
    if (const auto* c = qobject_cast<const QComboBox*>(w)) {
        // With no current item the placeholder is what shows. It is measured against the edit
        // field the style reserves, which leaves out the drop-down arrow, rather than against the
        // whole width.
        const QString texto = c->currentIndex() < 0 ? c->placeholderText() : c->currentText();
        QStyleOptionComboBox opcao;
        opcao.initFrom(c);
        opcao.editable = c->isEditable();
        const QRect campo = c->style()->subControlRect(QStyle::CC_ComboBox, &opcao,
                                                       QStyle::SC_ComboBoxEditField, c);
        const int precisa = m.horizontalAdvance(texto);
        return precisa > campo.width() ? motivo(texto, precisa, campo.width()) : QString();
    }
    return {};
}

/// Everything wrong with what the user sees of `janela` (shown), one line each.
inline QStringList problemas_disposicao(const QWidget& janela)
{
    QStringList problemas;
    const auto nome = [](const QWidget* w) {
        const QString n = w->objectName();
        return QStringLiteral("%1 %2").arg(QString::fromLatin1(w->metaObject()->className()),
                                           n.isEmpty() ? QStringLiteral("(unnamed)") : n);
    };
    // A layout is squeezed when its minimum is larger than the widget in either dimension; an
    // empty minimum size is never reported.
    const auto espremida = [](const QWidget* w) {
        const QLayout* l = w->layout();
        return l != nullptr && !l->minimumSize().isEmpty() &&
               (l->minimumSize().width() > w->width() || l->minimumSize().height() > w->height());
    };
    if (espremida(&janela)) {
        problemas.append(nome(&janela) + QStringLiteral(" squeezes its layout"));
    }
    // Hidden controls, other windows, controls of other windows and inner parts of compound
    // controls are left out.
    for (const QWidget* w : janela.findChildren<QWidget*>()) {
        if (!w->isVisible() || w->isWindow() || w->window() != &janela ||
            parte_interna(w, &janela)) {
            continue;
        }
        const QWidget* pai = w->parentWidget();
        // The parent's rect and w's geometry are both in the parent's coordinates, so contains
        // compares like with like.
        if (!pai->rect().contains(w->geometry())) {
            problemas.append(nome(w) + QStringLiteral(" lies outside its parent ") + nome(pai));
        }
        // The control's rectangle is mapped into window coordinates, so a control that fits its
        // parent but sits in a parent that overflows the window is still caught.
        const QRect na_janela(w->mapTo(&janela, QPoint(0, 0)), w->size());
        if (!janela.rect().contains(na_janela)) {
            problemas.append(nome(w) + QStringLiteral(" lies outside the window"));
        }
        if (const QString m = legenda_cortada(w); !m.isEmpty()) {
            problemas.append(nome(w) + QStringLiteral(" cut: ") + m);
        }
        if (espremida(w)) {
            problemas.append(nome(w) + QStringLiteral(" squeezes its layout"));
        }
    }
    return problemas;
}

/// The mnemonic letter of a caption ("&Guardar" gives 'g'), or a null character.
inline QChar mnemonica(const QString& texto)
{
    // The loop stops one short of the end because a mark needs a letter after it, so a trailing
    // '&' gives nothing. In "Sair && &Voltar" the "&&" is stepped over by ++i, and the next mark
    // gives 'v'.
    for (qsizetype i = 0; i + 1 < texto.size(); ++i) {
        if (texto[i] == u'&') {
            if (texto[i + 1] != u'&') {
                return texto[i + 1].toLower();
            }
            ++i;
        }
    }
    return {};
}

/// Mnemonics that two visible controls of `janela` share.
inline QStringList mnemonicas_repetidas(const QWidget& janela)
{
    // Each letter maps to the first caption that took it, and later ones are reported against that
    // caption, so three controls sharing a letter give two lines.
    QHash<QChar, QString> donos;
    QStringList repetidas;
    for (const QWidget* w : janela.findChildren<QWidget*>()) {
        if (!w->isVisible() || w->window() != &janela) {
            continue;
        }
        QString texto;
        // Every button counts, but a group box only when checkable and a label only with a buddy.
        // These are the controls a mnemonic acts on. Letters are lowercased, so "&Guardar" and
        // "&gravar" clash.
        if (const auto* b = qobject_cast<const QAbstractButton*>(w)) {
            texto = b->text();
        }
        else if (const auto* g = qobject_cast<const QGroupBox*>(w); g && g->isCheckable()) {
            texto = g->title();
        }
        else if (const auto* l = qobject_cast<const QLabel*>(w); l && l->buddy()) {
            texto = l->text();
        }
        const QChar letra = mnemonica(texto);
        if (letra.isNull()) {
            continue;
        }
        if (donos.contains(letra)) {
            repetidas.append(QStringLiteral("Alt+%1: \"%2\" and \"%3\"")
                                 .arg(letra.toUpper(), donos.value(letra), texto));
        }
        else {
            donos.insert(letra, texto);
        }
    }
    return repetidas;
}

} // namespace teste_disposicao
