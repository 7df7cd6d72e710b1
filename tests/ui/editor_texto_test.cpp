#include "janelas/editor_texto.h"

#include <QTextCursor>
#include <QTextEdit>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

TEST(EditorTexto, QuebraEUmaPosicaoEEspacoDuroFica)
{
    QTextEdit e;
    const QString t = u"Olá\u00A0!\r\nmundo cão"_s;
    ui::escrever_texto_editor(e, t);
    EXPECT_EQ(ui::ler_texto_editor(e), t);

    // "mundo" is at "|" form offset 6: the break counts as one position.
    ui::formatar_trecho(e, 6, 5, Qt::red, true);
    EXPECT_EQ(ui::texto_seleccionado_editor(e), u"mundo"_s);
    EXPECT_EQ(e.textCursor().charFormat().foreground().color(), QColor(Qt::red));

    ui::substituir_trecho(e, 6, 5, u"Mundo"_s);
    EXPECT_EQ(ui::ler_texto_editor(e), u"Olá\u00A0!\r\nMundo cão"_s);
    EXPECT_EQ(ui::texto_seleccionado_editor(e), u"Mundo"_s);
    EXPECT_EQ(e.textCursor().charFormat().foreground().color(), QColor(Qt::blue));
    EXPECT_EQ(e.textCursor().charFormat().fontWeight(), QFont::Bold);
}

TEST(EditorTexto, SeleccaoComQuebraEForaDoTexto)
{
    QTextEdit e;
    ui::escrever_texto_editor(e, u"ab\r\ncd"_s);
    ui::formatar_trecho(e, 1, 3, Qt::red, true);
    EXPECT_EQ(ui::texto_seleccionado_editor(e), u"b\r\nc"_s);
    ui::formatar_trecho(e, 4, 50, Qt::red, true); // clamped to the end
    EXPECT_EQ(ui::texto_seleccionado_editor(e), u"d"_s);
    ui::substituir_trecho(e, 3, 0, u"X"_s);
    EXPECT_EQ(ui::ler_texto_editor(e), u"ab\r\nXcd"_s);
}

} // namespace
