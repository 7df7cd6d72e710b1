// The quiet command line as a user starts it: the built program, run in a folder of its own.
#include "analysis/execucao_silenciosa.h"
#include "definicoes/opcoes_janela.h"
#include "services/ficheiros.h"
#include "services/morvanti_scrambler.h"
#include "services/tranca_ficheiro.h"
#include "textos/analise.h"
#include "textos/servicos.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <atomic>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <ftw.h>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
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

    [[nodiscard]] QString pasta() const { return pasta_.path(); }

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
                                 const QProcessEnvironment& base,
                                 const std::function<void()>& no_filho = {})
    {
        QProcess p;
        QProcessEnvironment ambiente = base;
        // No display and no platform plugin: the quiet road must not need one.
        ambiente.remove(u"DISPLAY"_s);
        ambiente.remove(u"WAYLAND_DISPLAY"_s);
        ambiente.insert(u"QT_QPA_PLATFORM"_s, u"nenhuma"_s);
        p.setProcessEnvironment(ambiente);
        if (no_filho)
            p.setChildProcessModifier(no_filho);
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

// ---- Limits, litter, displays and names -----------------------------------------------------

// The names in the folder, one text (readable when a check fails).
std::string entradas_de(const QString& pasta)
{
    return QDir(pasta)
        .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                   QDir::Name)
        .join(u' ')
        .toStdString();
}

// In the child before it starts: the size limit's signal as a shell leaves it, and files of at
// most 64 bytes.
void limitar_tamanho_ficheiros()
{
    std::signal(SIGXFSZ, SIG_DFL);
    rlimit limite{};
    ::getrlimit(RLIMIT_FSIZE, &limite);
    limite.rlim_cur = 64;
    ::setrlimit(RLIMIT_FSIZE, &limite);
}

QByteArray texto_embutido(QStringView cifrado)
{
    return servicos::descodificar_literal(cifrado).toUtf8();
}

// Under a file-size limit the result file cannot be written: the quiet run says why, ends by
// itself and leaves neither the result nor a temporary file. The window program, whose saves
// meet the same limit (this start writes the settings file), ignores the signal too: it is not
// killed, so a failed save is reported and the window stays open.
TEST(LinhaComandosSilenciosa, LimiteDeTamanhoNaoMata)
{
    const ProgramaSilencioso programa;
    ASSERT_TRUE(servicos::criar_ficheiro(programa.tranca(), {})); // as any earlier run leaves it
    const std::string antes = entradas_de(programa.pasta());
    const auto s = ProgramaSilencioso::correr_programa(
        programa.programa(), {fixture(u"silencioso_brasileiro.srt"_s), u"-q"_s},
        QProcessEnvironment::systemEnvironment(), limitar_tamanho_ficheiros);
    EXPECT_EQ(s.codigo, static_cast<int>(analise::SaidaSilenciosa::resultado_nao_gravado))
        << s.erro.toStdString();
    EXPECT_TRUE(s.erro.contains(texto_embutido(textos::txt_falha_tamanho))) << s.erro.toStdString();
    EXPECT_EQ(entradas_de(programa.pasta()), antes);

    QProcess janela;
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
    janela.setProcessEnvironment(ambiente);
    janela.setChildProcessModifier(limitar_tamanho_ficheiros);
    // Two arguments: the first profile is applied and written to the settings file at once.
    janela.start(programa.janela(), {fixture(u"silencioso_brasileiro.srt"_s), u"x"_s});
    ASSERT_TRUE(janela.waitForStarted(espera_ms));
    const QString estado = u"/proc/"_s + QString::number(janela.processId()) + u"/status"_s;
    const quint64 bit_sinal = quint64{1} << (SIGXFSZ - 1);
    bool ignorado = false;
    const QDeadlineTimer limite(espera_ms);
    while (!ignorado && janela.state() == QProcess::Running && !limite.hasExpired()) {
        const auto lido = servicos::ler_ficheiro(estado);
        for (const QByteArray& linha : (lido ? lido.valor() : QByteArray()).split('\n')) {
            if (linha.startsWith("SigIgn:"))
                ignorado = (linha.sliced(7).trimmed().toULongLong(nullptr, 16) & bit_sinal) != 0;
        }
        if (!ignorado)
            janela.waitForFinished(50);
    }
    EXPECT_TRUE(ignorado);
    EXPECT_EQ(janela.state(), QProcess::Running) << "killed by the size limit";
    janela.kill();
    janela.waitForFinished(espera_ms);
}

// Without a display, and with no platform chosen by the caller, every start that needs the
// window ends at once with a message that says how to examine without one; a quiet command
// line still runs. The window program started directly does the same.
TEST(LinhaComandosSilenciosa, SemEcraDizComoExaminar)
{
    const ProgramaSilencioso programa;
    const QString legenda = fixture(u"silencioso_brasileiro.srt"_s);
    const QStringList linhas[] = {
        {u"-q"_s, legenda}, {legenda, u"-Q"_s}, {legenda, u"-q"_s, u"extra"_s}, {legenda}, {},
    };
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    for (const QString& nome : {u"DISPLAY"_s, u"WAYLAND_DISPLAY"_s, u"QT_QPA_PLATFORM"_s})
        ambiente.remove(nome);

    // All started at once: a start that would wait for ever costs one wait, not one each.
    struct Corrida {
        std::string nome;
        std::unique_ptr<QProcess> processo;
    };

    std::vector<Corrida> corridas;
    for (const QString& executavel : {programa.programa(), programa.janela()}) {
        for (const QStringList& argumentos : linhas) {
            auto p = std::make_unique<QProcess>();
            p->setProcessEnvironment(ambiente);
            p->start(executavel, argumentos);
            corridas.push_back({QFileInfo(executavel).fileName().toStdString() + " [" +
                                    argumentos.join(u' ').toStdString() + "]",
                                std::move(p)});
        }
    }
    const QDeadlineTimer limite(espera_ms);
    for (Corrida& c : corridas) {
        SCOPED_TRACE(c.nome);
        QProcess& p = *c.processo;
        const bool acabou =
            p.waitForFinished(static_cast<int>(std::max<qint64>(0, limite.remainingTime())));
        EXPECT_TRUE(acabou);
        if (!acabou) {
            p.kill();
            p.waitForFinished(espera_ms);
            continue;
        }
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
        EXPECT_NE(p.exitCode(), 0);
        const QByteArray erro = p.readAllStandardError();
        EXPECT_TRUE(erro.contains("vendrolix FICHEIRO -q")) << erro.toStdString();
    }
    EXPECT_FALSE(QFile::exists(programa.resultado()));

    QProcess silenciosa;
    silenciosa.setProcessEnvironment(ambiente);
    silenciosa.start(programa.programa(), {legenda, u"-q"_s});
    ASSERT_TRUE(silenciosa.waitForFinished(espera_ms));
    EXPECT_EQ(silenciosa.exitCode(), 0) << silenciosa.readAllStandardError().toStdString();
}

// Runs `programa` with arguments given as bytes (QProcess would re-encode a name that is not
// UTF-8) and waits for it: the exit code (-1 when it did not end by itself) and standard error.
ProgramaSilencioso::Saida correr_com_bytes(const QByteArray& programa,
                                           const QList<QByteArray>& argumentos)
{
    int tubo[2];
    if (::pipe2(tubo, O_CLOEXEC) != 0)
        return {};
    posix_spawn_file_actions_t accoes;
    ::posix_spawn_file_actions_init(&accoes);
    ::posix_spawn_file_actions_adddup2(&accoes, tubo[1], STDERR_FILENO);
    QList<QByteArray> todos{programa};
    todos += argumentos;
    std::vector<char*> argv;
    for (QByteArray& a : todos)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    const int iniciado =
        ::posix_spawn(&pid, programa.constData(), &accoes, nullptr, argv.data(), environ);
    ::posix_spawn_file_actions_destroy(&accoes);
    ::close(tubo[1]);
    QByteArray erro;
    char bloco[4096];
    for (ssize_t n = 0; iniciado == 0 && (n = ::read(tubo[0], bloco, sizeof bloco)) != 0;) {
        if (n > 0)
            erro.append(bloco, n);
        else if (errno != EINTR)
            break;
    }
    ::close(tubo[0]);
    if (iniciado != 0)
        return {};
    int estado = 0;
    while (::waitpid(pid, &estado, 0) < 0 && errno == EINTR) {
    }
    return {WIFEXITED(estado) ? WEXITSTATUS(estado) : -1, erro};
}

QByteArray conteudo_bytes(const QByteArray& caminho)
{
    QFile f;
    const int fd = ::open(caminho.constData(), O_RDONLY | O_CLOEXEC);
    return fd >= 0 && f.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle) ? f.readAll()
                                                                                    : QByteArray();
}

// File names are bytes: a subtitle, and the program's own folder, whose names are not UTF-8
// are examined like any other, and a missing one is named as it was given.
TEST(LinhaComandosSilenciosa, NomesQueNaoSaoUtf8)
{
    const ProgramaSilencioso programa;
    const QByteArray esperado =
        resultado_sozinho(programa, fixture(u"silencioso_brasileiro.srt"_s));
    ASSERT_FALSE(esperado.isEmpty());
    const QByteArray legenda = conteudo(fixture(u"silencioso_brasileiro.srt"_s));

    const QTemporaryDir base;
    const QByteArray raiz = QFile::encodeName(base.path());

    // QTemporaryDir cannot remove names that are not UTF-8: everything goes by its bytes.
    struct Limpeza {
        QByteArray raiz;

        ~Limpeza()
        {
            ::nftw(
                raiz.constData(),
                [](const char* caminho, const struct stat*, int, FTW*) {
                    return ::remove(caminho);
                },
                16, FTW_DEPTH | FTW_PHYS);
        }
    } const limpeza{raiz};

    const struct {
        const char* nome;
        QByteArray pasta_programa; ///< "" for the one of `programa`
        QByteArray pasta_legenda;
    } casos[] = {
        {"legenda", "", raiz + "/legendas\xE9"},
        {"programa e legenda", raiz + "/programa\xFF", raiz + "/programa\xFF"},
    };

    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        QByteArray executavel = QFile::encodeName(programa.programa());
        if (!c.pasta_programa.isEmpty()) {
            ASSERT_EQ(::mkdir(c.pasta_programa.constData(), 0700), 0);
            executavel = c.pasta_programa + "/vendrolix";
            ASSERT_EQ(::link(QFile::encodeName(QStringLiteral(VX_PROGRAMA)).constData(),
                             executavel.constData()),
                      0);
        }
        const QByteArray pasta_resultado = executavel.first(executavel.lastIndexOf('/'));
        ::mkdir(c.pasta_legenda.constData(), 0700);
        const QByteArray ficheiro = c.pasta_legenda + "/nao\xFF\xFE.srt";
        const int fd = ::open(ficheiro.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        ASSERT_GE(fd, 0);
        EXPECT_EQ(::write(fd, legenda.constData(), static_cast<size_t>(legenda.size())),
                  legenda.size());
        ::close(fd);

        const auto s = correr_com_bytes(executavel, {ficheiro, "-q"});
        EXPECT_EQ(s.codigo, 0) << s.erro.toStdString();
        EXPECT_EQ(sem_tempo(conteudo_bytes(pasta_resultado + "/res.txt")).toStdString(),
                  esperado.toStdString());

        const auto falta = correr_com_bytes(executavel, {c.pasta_legenda + "/nada\xFF.srt", "-q"});
        EXPECT_EQ(falta.codigo, static_cast<int>(analise::SaidaSilenciosa::ficheiro_recusado));
        EXPECT_TRUE(falta.erro.contains(c.pasta_legenda + "/nada\xFF.srt: "))
            << falta.erro.toStdString();
    }
}

// A folder or a pipe given as the subtitle is not read (a pipe would wait for a writer): the
// run says it is not a regular file, whatever the name's extension.
TEST(LinhaComandosSilenciosa, PastaOuCanalNaoEFicheiroNormal)
{
    const ProgramaSilencioso programa;
    const QString pasta = programa.caminho(u"pasta.srt"_s);
    ASSERT_TRUE(QDir().mkdir(pasta));
    QStringList casos{pasta};
    for (const QString& nome : {u"canal.srt"_s, u"canal.zip"_s}) {
        casos.append(programa.caminho(nome));
        ASSERT_EQ(::mkfifo(QFile::encodeName(casos.last()).constData(), 0600), 0);
    }
    for (const QString& c : casos) {
        SCOPED_TRACE(c.toStdString());
        const auto s = programa.correr({c, u"-q"_s});
        EXPECT_EQ(s.codigo, static_cast<int>(analise::SaidaSilenciosa::ficheiro_recusado));
        EXPECT_TRUE(s.erro.contains(texto_embutido(textos::txt_falha_nao_ficheiro)))
            << s.erro.toStdString();
        EXPECT_FALSE(QFile::exists(programa.resultado()));
    }
}

// The window program's start removes what a settings save killed midway left in its folder;
// a live process's temporary file stays.
TEST(LinhaComandosSilenciosa, JanelaApagaTemporariosDeDefinicoes)
{
    const ProgramaSilencioso programa;
    const pid_t filho = ::fork();
    if (filho == 0)
        ::_exit(0);
    int estado = 0;
    ASSERT_EQ(::waitpid(filho, &estado, 0), filho);
    const QString orfao =
        programa.caminho(u"vendrolix.ini."_s + QString::number(filho) + u".tmp"_s);
    const QString vivo = programa.caminho(u"vendrolix.ini.1.tmp"_s);
    for (const QString& f : {orfao, vivo})
        ASSERT_TRUE(servicos::criar_ficheiro(f, "meio escrito"));

    QProcess janela;
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
    janela.setProcessEnvironment(ambiente);
    janela.start(programa.janela(), {});
    ASSERT_TRUE(janela.waitForStarted(espera_ms));
    const QDeadlineTimer limite(espera_ms);
    while (QFile::exists(orfao) && janela.state() == QProcess::Running && !limite.hasExpired())
        janela.waitForFinished(50);
    EXPECT_FALSE(QFile::exists(orfao));
    EXPECT_TRUE(QFile::exists(vivo));
    janela.kill();
    janela.waitForFinished(espera_ms);
}

} // namespace
