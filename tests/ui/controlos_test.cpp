#include "controlos/ajustar_colunas.h"
#include "controlos/largador_ficheiros.h"

#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QHeaderView>
#include <QMimeData>
#include <QTreeWidget>
#include <QUrl>
#include <algorithm>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

void largar(QWidget& alvo, const QStringList& ficheiros)
{
    QList<QUrl> urls;
    for (const QString& f : ficheiros) {
        urls.append(QUrl::fromLocalFile(f));
    }
    QMimeData dados;
    dados.setUrls(urls);
    QDragEnterEvent entrada(QPoint(1, 1), Qt::CopyAction, &dados, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&alvo, &entrada);
    QDropEvent evento(QPointF(1, 1), Qt::CopyAction, &dados, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&alvo, &evento);
}

TEST(LargadorFicheiros, PerguntaEAcrescentaPorOrdem)
{
    QWidget alvo;
    controlos::LargadorFicheiros largador;
    largador.set_target(&alvo);
    EXPECT_TRUE(alvo.acceptDrops());
    QStringList acrescentados;
    int actual_no_segundo = 0;
    largador.on_file_query = [&](const QString& f) {
        if (largador.nr_actual() == 2) {
            actual_no_segundo = largador.nr_ficheiros();
        }
        return !f.endsWith(u"b.srt"_s);
    };
    largador.on_add_file = [&](const QString& f) {
        acrescentados.append(f);
        return true;
    };
    largar(alvo, {u"/x/a.srt"_s, u"/x/b.srt"_s, u"/x/c.srt"_s});
    EXPECT_EQ(acrescentados, (QStringList{u"/x/a.srt"_s, u"/x/c.srt"_s}));
    EXPECT_EQ(actual_no_segundo, 3);

    largador.set_target(nullptr);
    EXPECT_FALSE(alvo.acceptDrops());
    largar(alvo, {u"/x/d.srt"_s});
    EXPECT_EQ(acrescentados.size(), 2);
}

TEST(AjustarColunas, MaiorEntreCabecalhoEConteudo)
{
    QTreeWidget lista;
    lista.setHeaderLabels({u"Um cabeçalho muito comprido"_s, u"C"_s});
    lista.addTopLevelItem(new QTreeWidgetItem(
        QStringList{u"a"_s, u"um conteúdo bem mais comprido do que o cabeçalho"_s}));
    lista.show();
    controlos::ajustar_colunas(lista, -3);
    const int c0 = lista.header()->sectionSize(0);
    const int c1 = lista.header()->sectionSize(1);
    EXPECT_EQ(c0,
              std::max(lista.header()->sectionSizeHint(0), lista.header()->minimumSectionSize()));
    EXPECT_GT(c1, lista.header()->sectionSizeHint(1));
    controlos::ajustar_largura(lista, 1, 7); // unknown mode: unchanged
    EXPECT_EQ(lista.header()->sectionSize(1), c1);
    controlos::ajustar_largura(lista, 1, -2);
    EXPECT_LT(lista.header()->sectionSize(1), c1);
}

} // namespace
