#include "janelas/editor_texto.h"

#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace ui {

namespace {

constexpr QChar separador_paragrafo(0x2029);
constexpr QChar separador_linha(0x2028);

QString quebras_crlf(QString t)
{
    t.replace(separador_paragrafo, u"\r\n"_s);
    t.replace(separador_linha, u"\r\n"_s);
    return t;
}

// Last valid cursor position: the character count without the final block's end.
qsizetype fim_documento(const QTextEdit& editor)
{
    return std::max(0, editor.document()->characterCount() - 1);
}

QTextCursor cursor_trecho(const QTextEdit& editor, qsizetype inicio, qsizetype comprimento)
{
    const qsizetype fim = fim_documento(editor);
    const qsizetype a = std::clamp<qsizetype>(inicio, 0, fim);
    const qsizetype b = std::clamp<qsizetype>(inicio + comprimento, a, fim);
    QTextCursor c(editor.document());
    c.setPosition(static_cast<int>(a));
    c.setPosition(static_cast<int>(b), QTextCursor::KeepAnchor);
    return c;
}

QTextCharFormat formato(const QColor& cor, bool negrito)
{
    QTextCharFormat f;
    f.setForeground(cor);
    f.setFontWeight(negrito ? QFont::Bold : QFont::Normal);
    return f;
}

} // namespace

QString ler_texto_editor(const QTextEdit& editor)
{
    // toPlainText would turn no-break spaces into spaces; the raw text keeps them.
    return quebras_crlf(editor.document()->toRawText());
}

void escrever_texto_editor(QTextEdit& editor, const QString& texto)
{
    QString t = texto;
    t.replace(u"\r\n"_s, u"\n"_s);
    t.replace(u'\r', u'\n');
    editor.clear();
    editor.setCurrentCharFormat(formato(Qt::black, false));
    QTextCursor c(editor.document());
    c.insertText(t, formato(Qt::black, false));
    c.setPosition(0);
    editor.setTextCursor(c);
}

void formatar_trecho(QTextEdit& editor, qsizetype inicio, qsizetype comprimento, const QColor& cor,
                     bool negrito)
{
    QTextCursor c = cursor_trecho(editor, inicio, comprimento);
    c.mergeCharFormat(formato(cor, negrito));
    editor.setTextCursor(c);
}

void substituir_trecho(QTextEdit& editor, qsizetype inicio, qsizetype comprimento,
                       const QString& por)
{
    QTextCursor todo(editor.document());
    todo.select(QTextCursor::Document);
    todo.mergeCharFormat(formato(Qt::black, false));
    QTextCursor c = cursor_trecho(editor, inicio, comprimento);
    c.insertText(por, formato(Qt::blue, true));
    c.setPosition(static_cast<int>(std::min(inicio, fim_documento(editor))));
    c.setPosition(static_cast<int>(std::min(inicio + por.size(), fim_documento(editor))),
                  QTextCursor::KeepAnchor);
    editor.setTextCursor(c);
}

QString texto_seleccionado_editor(const QTextEdit& editor)
{
    return quebras_crlf(editor.textCursor().selectedText());
}

} // namespace ui
