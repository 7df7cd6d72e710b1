#include "janelas/ouvir_legenda.h"
#include "services/ficheiros.h"
#include "servico_referencia.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtEndian>
#include <gtest/gtest.h>
#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int espera_ms = 30000;
// A cancelled request ends within about a second; well under the request's own 30 s limit.
constexpr int fim_cancelado_ms = 10000;

class Ouvir : public testes::ComServicoReferencia {
  protected:
    void SetUp() override
    {
        ComServicoReferencia::SetUp();
        ASSERT_TRUE(pasta.isValid());
    }

    std::unique_ptr<ui::OuvirLegenda> ouvir(const QString& caminho)
    {
        return std::make_unique<ui::OuvirLegenda>(
            botao, [this] { return texto; },
            [caminho] {
                return analise::PedidoServico{servico->url(caminho), u"1.0 Beta 44"_s, {}};
            },
            pasta.filePath(u"voz.wav"_s), nullptr);
    }

    QTemporaryDir pasta;
    QToolButton botao;
    QString texto;
};

TEST_F(Ouvir, FalaPortuguesaDescarregadaETocadaDoInicioAoFim)
{
    const auto o = ouvir(u"/servico?versao="_s);
    QSignalSpy inicio(o.get(), &ui::OuvirLegenda::reproducaoIniciada);
    QSignalSpy fim(o.get(), &ui::OuvirLegenda::reproducaoTerminada);
    texto = u"<i>Bom dia.</i>\r\n{\\an8}Está tudo bem?"_s;
    o->btnPlayClick();
    // The click returned at once: the download runs on the worker, the button waits.
    EXPECT_FALSE(botao.isEnabled());
    EXPECT_EQ(inicio.count(), 0);
    o->btnPlayClick(); // a second click while busy starts nothing
    ASSERT_TRUE(inicio.wait(espera_ms));
    EXPECT_FALSE(botao.isEnabled());

    QFile f(o->ficheiro_audio());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray wav = f.readAll();
    ASSERT_GT(wav.size(), 20000); // more than half a second of speech
    EXPECT_TRUE(wav.startsWith("RIFF"));
    EXPECT_EQ(wav.mid(8, 4), "WAVE");
    EXPECT_EQ(qFromLittleEndian<quint32>(wav.constData() + 4), quint32(wav.size() - 8));

    ASSERT_TRUE(fim.wait(espera_ms));
    EXPECT_EQ(inicio.count(), 1);
    EXPECT_EQ(fim.count(), 1);
    EXPECT_TRUE(botao.isEnabled());
}

TEST_F(Ouvir, TextoEmBrancoNaoPedeNada)
{
    const auto o = ouvir(u"/servico?versao="_s);
    QSignalSpy fim(o.get(), &ui::OuvirLegenda::reproducaoTerminada);
    texto = u"  \r\n "_s;
    o->btnPlayClick();
    EXPECT_TRUE(botao.isEnabled());
    EXPECT_FALSE(fim.wait(300));
}

TEST_F(Ouvir, PedidoFalhadoNaoRepeteAFalaAnterior)
{
    const auto o = ouvir(u"/teste/500?versao="_s);
    ASSERT_TRUE(servicos::guardar_ficheiro(o->ficheiro_audio(), "RIFF antigo").ok());
    QSignalSpy inicio(o.get(), &ui::OuvirLegenda::reproducaoIniciada);
    QSignalSpy fim(o.get(), &ui::OuvirLegenda::reproducaoTerminada);
    texto = u"Olá"_s;
    o->btnPlayClick();
    ASSERT_TRUE(fim.wait(espera_ms));
    EXPECT_EQ(inicio.count(), 0);
    EXPECT_TRUE(botao.isEnabled());
    EXPECT_FALSE(QFile::exists(o->ficheiro_audio()));
}

TEST_F(Ouvir, PararDuranteOPedidoTerminaLogo)
{
    // The service answers after two minutes; the cancelled request ends long before that.
    auto o = ouvir(u"/teste/lento?segundos=120&versao="_s);
    QSignalSpy inicio(o.get(), &ui::OuvirLegenda::reproducaoIniciada);
    QSignalSpy fim(o.get(), &ui::OuvirLegenda::reproducaoTerminada);
    texto = u"Olá"_s;
    o->btnPlayClick();
    ASSERT_FALSE(botao.isEnabled()); // the request is under way
    QElapsedTimer relogio;
    relogio.start();
    o->parar();
    o.reset(); // joins the worker
    EXPECT_LT(relogio.elapsed(), fim_cancelado_ms);
    QCoreApplication::processEvents();
    EXPECT_EQ(inicio.count(), 0);
    EXPECT_EQ(fim.count(), 0);
    EXPECT_FALSE(QFile::exists(pasta.filePath(u"voz.wav"_s)));
}

} // namespace
