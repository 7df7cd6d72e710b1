// The quiet command line as a user starts it: the built program, run in a folder of its own.
#include "analysis/execucao_silenciosa.h"
#include "definicoes/opcoes_janela.h"
#include "services/ficheiros.h"
#include "services/morvanti_scrambler.h"
#include "services/tranca_ficheiro.h"
#include "textos/analise.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <atomic>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <thread>
#include <unistd.h>
#include <vector>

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
        ligar(QStringLiteral(VX_PROGRAMA), programa_);
    }

    /// The window program beside it, as installed.
    [[nodiscard]] QString janela() const
    {
        const QString j = pasta_.filePath(u"vendrolix-janela"_s);
        if (!QFile::exists(j))
            ligar(QStringLiteral(VX_PROGRAMA_JANELA), j);
        return j;
    }

    [[nodiscard]] QString caminho(const QString& nome) const { return pasta_.filePath(nome); }

    [[nodiscard]] QString resultado() const { return caminho(u"res.txt"_s); }

    [[nodiscard]] QString tranca() const { return servicos::ficheiro_tranca(pasta_.path() + u'/'); }

    struct Saida {
        int codigo = -1;
        QByteArray erro;
    };

    [[nodiscard]] const QString& programa() const { return programa_; }

    Saida correr(const QStringList& argumentos,
                 const QProcessEnvironment& base = QProcessEnvironment::systemEnvironment()) const
    {
        return correr_programa(programa_, argumentos, base);
    }

    static Saida correr_programa(const QString& programa, const QStringList& argumentos,
                                 const QProcessEnvironment& base)
    {
        QProcess p;
        QProcessEnvironment ambiente = base;
        // No display and no platform plugin: the quiet road must not need one.
        ambiente.remove(u"DISPLAY"_s);
        ambiente.remove(u"WAYLAND_DISPLAY"_s);
        ambiente.insert(u"QT_QPA_PLATFORM"_s, u"nenhuma"_s);
        p.setProcessEnvironment(ambiente);
        p.start(programa, argumentos);
        if (!p.waitForFinished(espera_ms) || p.exitStatus() != QProcess::NormalExit)
            return {};
        return {p.exitCode(), p.readAllStandardError()};
    }

  private:
    static void ligar(const QString& de, const QString& para)
    {
        if (::link(QFile::encodeName(de).constData(), QFile::encodeName(para).constData()) != 0)
            QFile::copy(de, para);
    }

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

    // One case; a failed step ends that case only.
    const auto comparar_com_motor = [&](const QString& filme) {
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
    };
    for (const QString& filme : filmes) {
        SCOPED_TRACE(filme.toStdString());
        comparar_com_motor(filme);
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

    // One case; a failed step ends that case only.
    const auto recusar = [&](const auto& c) {
        ASSERT_TRUE(servicos::guardar_ficheiro(programa.resultado(), "antigo").ok());
        const auto s = programa.correr({c.ficheiro, u"-q"_s});
        EXPECT_NE(s.codigo, 0);
        EXPECT_NE(s.codigo, -1); // ended by itself
        EXPECT_FALSE(s.erro.trimmed().isEmpty());
        EXPECT_FALSE(QFile::exists(programa.resultado())); // no stale verdict either
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        recusar(c);
    }
}

QString fixture_servicos(const QString& nome)
{
    return QStringLiteral(VX_FONTE "/tests/fixtures/services/") + nome;
}

// Archives take the road of a drop: the subtitle entry is examined (the first when there are
// several, and the run says which); the archive libraries are loaded only for an archive.
TEST(LinhaComandosSilenciosa, ArquivosComoUmaLargada)
{
    const ProgramaSilencioso programa;
    QByteArray danificado = servicos::ler_ficheiro(fixture_servicos(u"rar4_uma.rar"_s)).valor();
    const qsizetype i = danificado.indexOf("legenda 3.");
    ASSERT_GE(i, 0);
    danificado[i] = 'L';
    const QString rar_danificado = programa.caminho(u"danificado.rar"_s);
    ASSERT_TRUE(servicos::guardar_ficheiro(rar_danificado, danificado).ok());

    const struct {
        const char* nome;
        QString ficheiro;
        int codigo;
        QByteArray no_erro; ///< in standard error ("" when nothing may be said)
    } casos[] = {
        {"zip com duas", QStringLiteral(VX_FIXTURES "/duas_legendas.zip"), 0, "primeira.srt"},
        {"rar 4 com uma", fixture_servicos(u"rar4_uma.rar"_s), 0, ""},
        {"rar 5 com duas", fixture_servicos(u"rar5_varias.rar"_s), 0, "epis\xC3\xB3\x64io 1.srt"},
        {"rar com entrada danificada", rar_danificado, 2, "danificado"},
    };

    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        ambiente.insert(u"LD_DEBUG"_s, u"files"_s);
        const auto s = programa.correr({c.ficheiro, u"-q"_s}, ambiente);
        EXPECT_EQ(s.codigo, c.codigo) << s.erro.toStdString();
        EXPECT_EQ(QFile::exists(programa.resultado()), c.codigo == 0);
        EXPECT_TRUE(s.erro.contains("libarchive"));
        QByteArray dito;
        for (const QByteArray& linha : s.erro.split('\n')) {
            if (linha.startsWith("vendrolix:"))
                dito += linha;
        }
        if (c.no_erro.isEmpty()) {
            EXPECT_TRUE(dito.isEmpty()) << dito.toStdString();
        }
        else {
            EXPECT_TRUE(dito.contains(c.no_erro)) << dito.toStdString();
        }
    }

    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert(u"LD_DEBUG"_s, u"files"_s);
    const auto s = programa.correr({fixture(u"silencioso_brasileiro.srt"_s), u"-q"_s}, ambiente);
    EXPECT_EQ(s.codigo, 0);
    EXPECT_FALSE(s.erro.contains("libarchive"));
    EXPECT_FALSE(s.erro.contains("libunarr"));
    EXPECT_FALSE(s.erro.contains("libzip"));
}

// Started directly with a quiet command line, the window program hands it to the quiet program
// beside it: the run ends, and no second settings file appears.
TEST(LinhaComandosSilenciosa, JanelaEntregaAoSilencioso)
{
    const ProgramaSilencioso programa;
    const auto s = ProgramaSilencioso::correr_programa(
        programa.janela(), {fixture(u"silencioso_brasileiro.srt"_s), u"-q"_s},
        QProcessEnvironment::systemEnvironment());
    EXPECT_EQ(s.codigo, 0) << s.erro.toStdString();
    EXPECT_TRUE(QFile::exists(programa.resultado()));
    EXPECT_FALSE(QFile::exists(programa.caminho(u"vendrolix-janela.ini"_s)));
}

QByteArray conteudo(const QString& ficheiro)
{
    const auto dados = servicos::ler_ficheiro(ficheiro);
    return dados ? dados.valor() : QByteArray();
}

// The result file up to the elapsed time of a run of `ficheiro`, alone.
QByteArray resultado_sozinho(const ProgramaSilencioso& programa, const QString& ficheiro)
{
    const auto s = programa.correr({ficheiro, u"-q"_s});
    EXPECT_EQ(s.codigo, 0) << s.erro.toStdString();
    return sem_tempo(conteudo(programa.resultado()));
}

// While another holds the folder's lock, a quiet run waits for it and writes nothing.
TEST(LinhaComandosSilenciosa, EsperaPelaTranca)
{
    const ProgramaSilencioso programa;
    auto tranca = servicos::TrancaFicheiro::esperar(programa.tranca());
    ASSERT_TRUE(tranca.ok());
    ASSERT_TRUE(servicos::guardar_ficheiro(programa.resultado(), "de quem tem a tranca").ok());
    QProcess p;
    p.start(programa.programa(), {fixture(u"silencioso_brasileiro.srt"_s), u"-q"_s});
    ASSERT_TRUE(p.waitForStarted(espera_ms));
    // However long it is given, it stays out of the result file.
    EXPECT_FALSE(p.waitForFinished(1000));
    EXPECT_EQ(conteudo(programa.resultado()), "de quem tem a tranca");
    {
        [[maybe_unused]] const auto solta = std::move(tranca).valor();
    }
    ASSERT_TRUE(p.waitForFinished(espera_ms));
    EXPECT_EQ(p.exitCode(), 0);
    EXPECT_NE(conteudo(programa.resultado()), "de quem tem a tranca");
}

// Many runs at once, on two files of different verdicts: readers that hold the lock around their
// run (as the several-files window does, handing it to the run) always read their own verdict,
// while bare runs (a user's script) go on beside them.
TEST(LinhaComandosSilenciosa, ExecucoesSimultaneasNaoSeMisturam)
{
    const ProgramaSilencioso programa;
    const QStringList ficheiros{fixture(u"silencioso_brasileiro.srt"_s),
                                QStringLiteral(VX_FONTE) +
                                    u"/tests/fixtures/avaliacao/europeu/comedia_casamento.srt"_s};
    const QList<QByteArray> esperados{resultado_sozinho(programa, ficheiros.at(0)),
                                      resultado_sozinho(programa, ficheiros.at(1))};
    ASSERT_NE(esperados.at(0), esperados.at(1));

    constexpr int leitores = 6;
    constexpr int voltas = 3;
    std::atomic<int> lidos_certos = 0;
    std::vector<std::thread> fios;
    for (int n = 0; n < leitores; ++n) {
        const int qual = n % 2;
        fios.emplace_back([&, qual] {
            for (int v = 0; v < voltas; ++v) {
                // A bare run of the other file, then a reader of this one.
                QProcess livre;
                livre.start(programa.programa(), {ficheiros.at(1 - qual), u"-q"_s});
                auto tranca = servicos::TrancaFicheiro::esperar(programa.tranca());
                if (!tranca.ok())
                    return;
                const int fd = tranca.valor().descritor();
                QProcess p;
                QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
                ambiente.insert(QString::fromLatin1(servicos::variavel_tranca_herdada),
                                QString::number(fd));
                p.setProcessEnvironment(ambiente);
                p.setChildProcessModifier([fd] { ::fcntl(fd, F_SETFD, 0); });
                p.start(programa.programa(), {ficheiros.at(qual), u"-q"_s});
                if (p.waitForFinished(espera_ms) && p.exitCode() == 0 &&
                    sem_tempo(conteudo(programa.resultado())) == esperados.at(qual)) {
                    ++lidos_certos;
                }
                {
                    [[maybe_unused]] const auto solta = std::move(tranca).valor();
                }
                livre.waitForFinished(espera_ms);
            }
        });
    }
    for (std::thread& f : fios)
        f.join();
    EXPECT_EQ(lidos_certos, leitores * voltas);
}

} // namespace
