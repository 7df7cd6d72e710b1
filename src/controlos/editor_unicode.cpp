#include "controlos/editor_unicode.h"

#include "controlos/largador_ficheiros.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace controlos {

namespace {

bool e_controlo(QChar c)
{
    return c.category() == QChar::Other_Control;
}

bool tem_controlo(const QString& texto)
{
    return std::any_of(texto.cbegin(), texto.cend(), e_controlo);
}

// The text a key would type, without control characters: keys such as Enter, Backspace and the
// Ctrl shortcuts act by their key, never by their text.
QString texto_tecla(const QString& texto)
{
    QString limpo;
    for (const QChar c : texto) {
        if (!e_controlo(c)) {
            limpo += c;
        }
    }
    return limpo;
}

} // namespace

EditorUnicode::EditorUnicode(QWidget* pai) : QTextEdit(pai)
{
    // Pasted text arrives as plain text; highlighting is done by the program itself.
    setAcceptRichText(false);
    // A subtitle holds no tabs: Tab and Shift+Tab move the focus.
    setTabChangesFocus(true);
}

QString EditorUnicode::sem_controlo(const QString& texto)
{
    QString t = texto;
    t.replace(u"\r\n"_s, u"\n"_s);
    t.replace(u'\r', u'\n');
    t.replace(u'\t', u' ');
    QString limpo;
    limpo.reserve(t.size());
    for (const QChar c : std::as_const(t)) {
        if (c == u'\n' || !e_controlo(c)) {
            limpo += c;
        }
    }
    return limpo;
}

void EditorUnicode::keyPressEvent(QKeyEvent* evento)
{
    if (!tem_controlo(evento->text())) {
        QTextEdit::keyPressEvent(evento);
        return;
    }
    // The same key without its control characters (Alt+Tab or Ctrl+I would type a TAB).
    QKeyEvent limpo(evento->type(), evento->key(), evento->modifiers(), evento->nativeScanCode(),
                    evento->nativeVirtualKey(), evento->nativeModifiers(),
                    texto_tecla(evento->text()), evento->isAutoRepeat(),
                    static_cast<quint16>(evento->count()));
    QTextEdit::keyPressEvent(&limpo);
    evento->setAccepted(limpo.isAccepted());
}

void EditorUnicode::inputMethodEvent(QInputMethodEvent* evento)
{
    if (!tem_controlo(evento->commitString())) {
        QTextEdit::inputMethodEvent(evento);
        return;
    }
    QInputMethodEvent limpo(evento->preeditString(), evento->attributes());
    limpo.setCommitString(sem_controlo(evento->commitString()), evento->replacementStart(),
                          evento->replacementLength());
    QTextEdit::inputMethodEvent(&limpo);
    evento->setAccepted(limpo.isAccepted());
}

void EditorUnicode::insertFromMimeData(const QMimeData* dados)
{
    if (dados == nullptr || !dados->hasText()) {
        return;
    }
    QMimeData limpo;
    limpo.setText(sem_controlo(dados->text()));
    QTextEdit::insertFromMimeData(&limpo);
}

// Files are taken whole, never as their addresses' text; anything else drops as text.
void EditorUnicode::dragEnterEvent(QDragEnterEvent* evento)
{
    if (!ficheiros_locais(evento->mimeData()).isEmpty()) {
        evento->acceptProposedAction();
        return;
    }
    QTextEdit::dragEnterEvent(evento);
}

void EditorUnicode::dragMoveEvent(QDragMoveEvent* evento)
{
    if (!ficheiros_locais(evento->mimeData()).isEmpty()) {
        evento->acceptProposedAction();
        return;
    }
    QTextEdit::dragMoveEvent(evento);
}

void EditorUnicode::dropEvent(QDropEvent* evento)
{
    const QStringList ficheiros = ficheiros_locais(evento->mimeData());
    if (ficheiros.isEmpty()) {
        QTextEdit::dropEvent(evento);
        return;
    }
    evento->acceptProposedAction();
    emit ficheirosLargados(ficheiros);
}

} // namespace controlos
