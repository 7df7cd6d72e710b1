// The quiet command line as a user starts it: the built program, run in a folder of its own.
#include "analysis/execucao_silenciosa.h"
#include "services/ficheiros.h"
#include "services/morvanti_scrambler.h"
#include "textos/analise.h"
#include "ui/opcoes_janela.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int espera_ms = 60'000;

QString fixture(const QString& nome)
{
    return QStringLiteral(VX_FONTE "/tests/fixtures/analysis/") + nome;
}

// The program linked into a private folder: its settings and result file land there.
class ProgramaSilencioso {
  public:
    ProgramaSilencioso()
    {
        programa_ = pasta_.filePath(u"vendrolix"_s);
        if (::link(VX_PROGRAMA, QFile::encodeName(programa_).constData()) != 0)
            QFile::copy(QStringLiteral(VX_PROGRAMA), programa_);
    }

    [[nodiscard]] QString caminho(const QString& nome) const { return pasta_.filePath(nome); }

    [[nodiscard]] QString resultado() const { return caminho(u"res.txt"_s); }

    struct Saida {
        int codigo = -1;
        QByteArray erro;
    };

    [[nodiscard]] const QString& programa() const { return programa_; }

    Saida correr(const QStringList& argumentos,
                 const QProcessEnvironment& base = QProcessEnvironment::systemEnvironment()) const
    {
        QProcess p;
        QProcessEnvironment ambiente = base;
        // No display and no platform plugin: the quiet road must not need one.
        ambiente.remove(u"DISPLAY"_s);
        ambiente.remove(u"WAYLAND_DISPLAY"_s);
        ambiente.insert(u"QT_QPA_PLATFORM"_s, u"nenhuma"_s);
        p.setProcessEnvironment(ambiente);
        p.start(programa_, argumentos);
        if (!p.waitForFinished(espera_ms) || p.exitStatus() != QProcess::NormalExit)
            return {};
        return {p.exitCode(), p.readAllStandardError()};
    }

  private:
    QTemporaryDir pasta_;
    QString programa_;
};

TEST(LinhaComandosSilenciosa, BomFicheiroEscreveOResultado)
{
    const ProgramaSilencioso programa;
    const auto s = programa.correr({fixture(u"silencioso_brasileiro.srt"_s), u"-q"_s});
    EXPECT_EQ(s.codigo, 0) << s.erro.toStdString();
    const auto obtido = servicos::ler_ficheiro(programa.resultado());
    const auto dourado = servicos::ler_ficheiro(fixture(u"silencioso_brasileiro.res"_s));
    ASSERT_TRUE(obtido.ok());
    ASSERT_TRUE(dourado.ok());
    // The same key lines and verdict; only the elapsed time may differ.
    const QByteArray sem_tempo = dourado.valor().left(dourado.valor().indexOf("Tempo gasto"));
    EXPECT_TRUE(obtido.valor().startsWith(sem_tempo)) << obtido.valor().toStdString();
}

// The run examines with the first profile but leaves the user's settings as they were, byte for
// byte; with no settings file it writes none.
TEST(LinhaComandosSilenciosa, DefinicoesDoUtilizadorIntactas)
{
    const ProgramaSilencioso programa;
    const QString ini = programa.caminho(u"vendrolix.ini"_s);
    const auto s0 = programa.correr({fixture(u"silencioso_brasileiro.srt"_s), u"-q"_s});
    EXPECT_EQ(s0.codigo, 0) << s0.erro.toStdString();
    EXPECT_FALSE(QFile::exists(ini));

    ui::Definicoes d;
    d.perfil = 3;
    d.caixas.marcar(ui::Caixa::chkCalao, !d.caixas[ui::Caixa::chkCalao]);
    d.caixas.marcar(ui::Caixa::chkProfundo, true);
    ASSERT_TRUE(ui::guardar_ini(ini, d).ok());
    const auto antes = servicos::ler_ficheiro(ini);
    ASSERT_TRUE(antes.ok());
    const auto s = programa.correr({fixture(u"silencioso_brasileiro.srt"_s), u"-q"_s});
    EXPECT_EQ(s.codigo, 0) << s.erro.toStdString();
    const auto depois = servicos::ler_ficheiro(ini);
    ASSERT_TRUE(depois.ok());
    EXPECT_EQ(depois.valor(), antes.valor());
}

// The result file up to the elapsed time, which differs from run to run.
QByteArray sem_tempo(const QByteArray& resultado)
{
    const QByteArray tempo =
        servicos::descodificar_literal(textos::txt_resultado_tempo).trimmed().toLatin1();
    return resultado.left(resultado.lastIndexOf(tempo));
}

// The quiet program writes, byte for byte, what the engine writes in this process with the same
// settings, over the evaluation films.
TEST(LinhaComandosSilenciosa, ResultadoIgualAoDoMotor)
{
    const ProgramaSilencioso programa;
    const QTemporaryDir pasta_motor;
    const QDir avaliacao(QStringLiteral(VX_FONTE "/tests/fixtures/avaliacao"));
    QStringList filmes;
    for (const QString& sub : avaliacao.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        for (const QString& f : QDir(avaliacao.filePath(sub)).entryList({u"*.srt"_s}))
            filmes << avaliacao.filePath(sub) + u'/' + f;
    ASSERT_FALSE(filmes.isEmpty());

    for (const QString& filme : filmes) {
        SCOPED_TRACE(filme.toStdString());
        const auto s = programa.correr({filme, u"-q"_s});
        ASSERT_EQ(s.codigo, 0) << s.erro.toStdString();
        const auto obtido = servicos::ler_ficheiro(programa.resultado());
        ASSERT_TRUE(obtido.ok());

        analise::OpcoesSilenciosas opcoes = ui::opcoes_linha_comandos(programa.programa());
        opcoes.pasta_programa = pasta_motor.path() + u'/';
        ASSERT_EQ(analise::executar_silencioso(filme, opcoes).saida,
                  analise::SaidaSilenciosa::concluida);
        const auto esperado = servicos::ler_ficheiro(opcoes.pasta_programa + u"res.txt"_s);
        ASSERT_TRUE(esperado.ok());

        EXPECT_FALSE(sem_tempo(esperado.valor()).isEmpty());
        EXPECT_EQ(sem_tempo(obtido.valor()), sem_tempo(esperado.valor()));
    }
}

// The quiet road loads neither Qt Gui nor the widgets (the dynamic loader lists what it loads).
TEST(LinhaComandosSilenciosa, SemQtGuiNemWidgets)
{
    const ProgramaSilencioso programa;
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert(u"LD_DEBUG"_s, u"files"_s);
    const auto s = programa.correr({fixture(u"silencioso_brasileiro.srt"_s), u"-q"_s}, ambiente);
    EXPECT_EQ(s.codigo, 0);
    EXPECT_TRUE(s.erro.contains("libQt6Core")) << s.erro.toStdString();
    EXPECT_FALSE(s.erro.contains("libQt6Gui"));
    EXPECT_FALSE(s.erro.contains("libQt6Widgets"));
}

// Any other start goes to the window program beside this one; without it the start says so.
TEST(LinhaComandosSilenciosa, OutroArranqueSemJanelaAoLadoFalhaComAviso)
{
    const ProgramaSilencioso programa;
    const auto s = programa.correr({fixture(u"silencioso_brasileiro.srt"_s)});
    EXPECT_EQ(s.codigo, 1);
    EXPECT_TRUE(s.erro.contains("vendrolix-janela")) << s.erro.toStdString();
}

TEST(LinhaComandosSilenciosa, FicheiroNaoCarregadoNaoDaResultado)
{
    const ProgramaSilencioso programa;
    const QString grande = programa.caminho(u"grande.srt"_s);
    {
        QFile f(grande);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        const QByteArray entrada("1\r\n00:00:01,000 --> 00:00:02,000\r\nOl\xE1.\r\n\r\n");
        for (qint64 n = 0; n < 300'000; n += entrada.size())
            f.write(entrada);
    }

    const struct {
        const char* nome;
        QString ficheiro;
    } casos[] = {
        {"em falta", fixture(u"nao_existe.srt"_s)},
        {"vazio", fixture(u"vazio.srt"_s)},
        {"quatro entradas", fixture(u"srt_quatro_entradas.srt"_s)},
        {"binario", fixture(u"binario.srt"_s)},
        {"acima do limite", grande},
        {"SubRip brasileiro com nome .sub", fixture(u"srt_com_extensao_sub.sub"_s)},
    };

    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        ASSERT_TRUE(servicos::guardar_ficheiro(programa.resultado(), "antigo").ok());
        const auto s = programa.correr({c.ficheiro, u"-q"_s});
        EXPECT_NE(s.codigo, 0);
        EXPECT_NE(s.codigo, -1); // ended by itself
        EXPECT_FALSE(s.erro.trimmed().isEmpty());
        EXPECT_FALSE(QFile::exists(programa.resultado())); // no stale verdict either
    }
}

} // namespace
