#include "janelas/reproducao_som.h"
#include "services/ficheiros.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int espera_ms = 20000;

// A mono 16-bit WAV of `milissegundos` of a quiet tone.
QByteArray wav(int milissegundos)
{
    constexpr int frequencia = 22050;
    const int amostras = frequencia * milissegundos / 1000;
    QByteArray dados(amostras * 2, '\0');
    for (int i = 0; i < amostras; ++i) {
        const auto v = static_cast<qint16>((i % 50) * 40);
        qToLittleEndian(v, dados.data() + 2 * i);
    }
    QByteArray w = "RIFF0000WAVEfmt ";
    const auto u32 = [&w](quint32 v) {
        char b[4];
        qToLittleEndian(v, b);
        w.append(b, 4);
    };
    const auto u16 = [&w](quint16 v) {
        char b[2];
        qToLittleEndian(v, b);
        w.append(b, 2);
    };
    u32(16);
    u16(1);
    u16(1);
    u32(frequencia);
    u32(frequencia * 2);
    u16(2);
    u16(16);
    w.append("data");
    u32(static_cast<quint32>(dados.size()));
    w.append(dados);
    qToLittleEndian(static_cast<quint32>(w.size() - 8), w.data() + 4);
    return w;
}

class Som : public testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(pasta.isValid()); }

    QString ficheiro(const QString& nome, const QByteArray& dados)
    {
        const QString f = pasta.filePath(nome);
        EXPECT_TRUE(servicos::guardar_ficheiro(f, dados).ok());
        return f;
    }

    QTemporaryDir pasta;
};

TEST_F(Som, FicheiroInvalidoOuEmFaltaFicaEmSilencio)
{
    ui::ReproducaoSom som;
    const QSignalSpy fim(&som, &ui::ReproducaoSom::terminado);
    EXPECT_FALSE(som.tocar(ficheiro(u"lixo.wav"_s, QByteArray(4000, 'x'))));
    EXPECT_FALSE(som.tocar(pasta.filePath(u"nao_existe.ogg"_s)));
    EXPECT_FALSE(som.a_tocar());
    EXPECT_EQ(fim.count(), 0);
}

TEST_F(Som, TocaAteAoFimEAvisa)
{
    ui::ReproducaoSom som;
    QSignalSpy fim(&som, &ui::ReproducaoSom::terminado);
    ASSERT_TRUE(som.tocar(ficheiro(u"curto.wav"_s, wav(200))));
    EXPECT_TRUE(som.a_tocar());
    ASSERT_TRUE(fim.wait(espera_ms));
    EXPECT_EQ(fim.count(), 1);
    EXPECT_TRUE(fim.at(0).at(0).toBool());
    EXPECT_FALSE(som.a_tocar());
}

TEST_F(Som, RepeticaoParaAoPedidoEOutroLeitorTiraOSom)
{
    const QString f = ficheiro(u"curto.wav"_s, wav(100));
    ui::ReproducaoSom musica;
    ui::ReproducaoSom voz;
    QSignalSpy fim_musica(&musica, &ui::ReproducaoSom::terminado);
    ASSERT_TRUE(musica.tocar(f, ui::ReproducaoSom::Repeticao::continua));
    // Several turns of the loop pass without an end.
    EXPECT_FALSE(fim_musica.wait(600));
    EXPECT_TRUE(musica.a_tocar());

    QSignalSpy fim_voz(&voz, &ui::ReproducaoSom::terminado);
    ASSERT_TRUE(voz.tocar(f));
    ASSERT_EQ(fim_musica.count(), 1);
    EXPECT_FALSE(fim_musica.at(0).at(0).toBool());
    EXPECT_FALSE(musica.a_tocar());

    voz.parar();
    ASSERT_EQ(fim_voz.count(), 1);
    EXPECT_FALSE(fim_voz.at(0).at(0).toBool());
    // No late end of a stopped sound.
    EXPECT_FALSE(fim_voz.wait(400));
    EXPECT_EQ(fim_voz.count(), 1);
}

} // namespace
