#include "controlos/creditos.h"
#include "janelas/acerca_apresentador.h"
#include "janelas/janela_acerca.h"
#include "janelas/janela_principal.h"
#include "services/ficheiros.h"
#include "services/morvanti_scrambler.h"
#include "textos/acerca.h"

#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

TEST(Acerca, InsigniaDaVersao)
{
    EXPECT_EQ(ui::recurso_insignia(u"1.0 Beta 44"_s), u"beta"_s);
    EXPECT_EQ(ui::recurso_insignia(u"2.0 ALFA 1"_s), u"alfa"_s);
    EXPECT_EQ(ui::recurso_insignia(u"2.0"_s), u""_s);
    EXPECT_EQ(ui::data_compilacao().size(), 21);
}

ui::JanelaAcerca* caixa_aberta()
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* a = qobject_cast<ui::JanelaAcerca*>(w); a != nullptr && a->isVisible()) {
            return a;
        }
    }
    return nullptr;
}

QString ficheiro_musica()
{
    return servicos::pasta_temporaria() +
           servicos::descodificar_literal(textos::txt_ficheiro_musica);
}

// Open the box from the main window, see the credits scroll and the music play, close it each of
// the three ways: the music stops, its file goes, the main window comes back.
TEST(Acerca, AbrirTocarEFecharDeTresManeiras)
{
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    servicos::definir_pasta_programa(pasta.path() + u'/');
    ui::JanelaPrincipal janela({pasta.filePath(u"vendrolix"_s), {}});
    janela.show();

    const std::function<void(ui::JanelaAcerca&)> maneiras[] = {
        [](ui::JanelaAcerca& a) { a.findChild<QPushButton*>(u"btnFechar"_s)->click(); },
        [](ui::JanelaAcerca& a) { QTest::keyClick(&a, Qt::Key_Escape); },
        [](ui::JanelaAcerca& a) { a.close(); },
    };
    for (const auto& fechar : maneiras) {
        SCOPED_TRACE(&fechar - maneiras);
        janela.btnAcercaClick();
        ui::JanelaAcerca* acerca = caixa_aberta();
        ASSERT_NE(acerca, nullptr);
        EXPECT_FALSE(janela.isVisible());
        EXPECT_TRUE(acerca->musica_a_tocar());
        EXPECT_TRUE(QFile::exists(ficheiro_musica()));

        auto& creditos = acerca->creditos();
        EXPECT_TRUE(creditos.timer_activo());
        const int antes = creditos.TPos();
        QTest::qWait(3 * creditos.Interval());
        EXPECT_LT(creditos.TPos(), antes);

        QSignalSpy fechada(acerca, &ui::JanelaAcerca::fechada);
        QSignalSpy destruida(acerca, &QObject::destroyed);
        fechar(*acerca);
        EXPECT_EQ(fechada.count(), 1);
        EXPECT_FALSE(acerca->musica_a_tocar());
        EXPECT_FALSE(creditos.timer_activo());
        acerca->btnFecharClick(); // closing twice does no harm
        EXPECT_EQ(fechada.count(), 1);
        EXPECT_TRUE(janela.isVisible());
        EXPECT_FALSE(QFile::exists(ficheiro_musica()));
        EXPECT_FALSE(acerca->isVisible());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_EQ(destruida.count(), 1);
    }
    servicos::definir_pasta_programa({});
}

// The committed pictures and music are what the generator writes, byte for byte.
TEST(Acerca, GeradorRefazOsRecursosIguais)
{
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    const QString fonte = QStringLiteral(VX_FONTE);
    QProcess gerador;
    gerador.start(QStringLiteral(VX_PYTHON), {fonte + u"/tools/gerar_acerca.py"_s, pasta.path()});
    ASSERT_TRUE(gerador.waitForFinished(60000));
    ASSERT_EQ(gerador.exitCode(), 0) << gerador.readAllStandardError().toStdString();
    // One case; a failed step ends that case only.
    const auto comparar = [&](const QString& nome) {
        QFile feito(pasta.filePath(nome));
        QFile guardado(fonte + u"/resources/acerca/"_s + nome);
        ASSERT_TRUE(feito.open(QIODevice::ReadOnly));
        ASSERT_TRUE(guardado.open(QIODevice::ReadOnly));
        EXPECT_EQ(feito.readAll(), guardado.readAll());
    };
    for (const QString& nome : {u"logo.gif"_s, u"alfa.gif"_s, u"beta.gif"_s, u"musica.xm"_s}) {
        SCOPED_TRACE(nome.toStdString());
        comparar(nome);
    }
}

} // namespace
