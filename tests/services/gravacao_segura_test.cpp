// Saves that meet a full disk, a size limit, links, folders and pipes: the old file stays whole,
// nothing is written through a link, and the failure says why.
#include "disco_cheio.h"
#include "services/codificacao_texto.h"
#include "services/copia_temporaria.h"
#include "services/ficheiro_ini.h"
#include "services/ficheiros.h"
#include "services/mover_ficheiro.h"
#include "services/tranca_ficheiro.h"
#include "services/zip_morvanti.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

namespace {

using namespace servicos;

// More than the limit of the size-limit variant, less than Qt's 16 KiB write buffer: the size
// at which a buffered save used to lose the file without a word.
const QByteArray dados_novos(3000, 'n');

QByteArray ler(const QString& caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<em falta>");
}

void escrever(const QString& caminho, const QByteArray& dados)
{
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(dados), dados.size());
}

bool ligar(const QString& alvo, const QString& ligacao)
{
    return ::symlink(QFile::encodeName(alvo).constData(), QFile::encodeName(ligacao).constData()) ==
           0;
}

bool e_ligacao(const QString& caminho)
{
    struct stat info {};

    return ::lstat(QFile::encodeName(caminho).constData(), &info) == 0 && S_ISLNK(info.st_mode);
}

// ---- Full disk and size limit ---------------------------------------------------------------

using EscritaSemEspaco = testes::SemEspaco;

TEST_P(EscritaSemEspaco, CadaEscritaFalhaEDeixaOFicheiroAntigo)
{
    const QByteArray antigo("antigo\r\n");

    const struct {
        const char* nome;
        QString ficheiro;
        bool existe; // an old file to keep
        std::function<Erro(const QString&)> gravar;
    } casos[] = {
        {"guardar_ficheiro", u"legenda.srt"_s, true,
         [](const QString& f) {
             const auto r = guardar_ficheiro(f, dados_novos);
             return r ? Erro{} : r.erro();
         }},
        {"guardar_ficheiro novo", u"novo.srt"_s, false,
         [](const QString& f) {
             const auto r = guardar_ficheiro(f, dados_novos);
             return r ? Erro{} : r.erro();
         }},
        {"transitorio", u"res.txt"_s, true,
         [](const QString& f) {
             const auto r = guardar_ficheiro_transitorio(f, dados_novos);
             return r ? Erro{} : r.erro();
         }},
        {"criar_ficheiro", u"legenda.srt.bak"_s, false,
         [](const QString& f) {
             const auto r = criar_ficheiro(f, dados_novos);
             return r ? Erro{} : r.erro();
         }},
        {"texto codificado", u"palavras.txt"_s, true,
         [](const QString& f) {
             const auto r = guardar_texto_codificado(f, QString(500, u'ç'), Codificacao::utf16le);
             return r ? Erro{} : r.erro();
         }},
        {"acrescentar linha", u"ignorar_sempre.txt"_s, true,
         [](const QString& f) {
             const auto r = acrescentar_linha_ficheiro(f, QString(6000, u'a'));
             return r ? Erro{} : r.erro();
         }},
        {"definicoes", u"vendrolix.ini"_s, true,
         [](const QString& f) {
             FicheiroIni ini = FicheiroIni::abrir(f);
             ini.escrever(u"Vendrolix", u"Pasta", QString(3000, u'p'));
             const auto r = ini.guardar();
             return r ? Erro{} : r.erro();
         }},
    };

    for (const auto& c : casos) {
        if (c.existe) {
            escrever(caminho(c.ficheiro), antigo);
        }
    }
    const QStringList antes = entradas(pasta());
    encher();

    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        const Erro e = c.gravar(caminho(c.ficheiro));
        EXPECT_EQ(e.codigo, codigo(ErroFicheiro::escrever));
        EXPECT_TRUE(e.mensagem.contains(motivo())) << e.mensagem.toStdString();
        EXPECT_EQ(ler(caminho(c.ficheiro)), c.existe ? antigo : "<em falta>"_ba);
        EXPECT_EQ(entradas(pasta()), antes); // no temporary file left
    }
}

// The enciphered store (libzip writes it to a temporary file and renames it): the old archive
// stays whole.
TEST_P(EscritaSemEspaco, LojaCifradaFicaComoEstava)
{
    const QString zip = caminho(u"loja.zip"_s);
    ASSERT_TRUE(zip_guardar_texto_cifrado(zip, u"erros"_s, u"linha antiga"_s));
    const QByteArray antigo = ler(zip);
    const QStringList antes = entradas(pasta());
    encher();
    EXPECT_FALSE(zip_acrescentar_linha_cifrada(zip, u"erros"_s, QString(20000, u'x')));
    EXPECT_EQ(ler(zip), antigo);
    EXPECT_EQ(entradas(pasta()), antes);
}

// The copy of an archive's entry in the private temp folder: nothing half-written stays, and
// the failure says why.
TEST_P(EscritaSemEspaco, CopiaTemporariaNaoFicaAMeio)
{
    const bool tmpdir_definido = qEnvironmentVariableIsSet("TMPDIR");
    const QByteArray tmpdir_antigo = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(pasta()));
    const QString privada = pasta_temporaria();
    EXPECT_TRUE(privada.startsWith(pasta()));
    encher();
    const auto r = gravar_copia_temporaria(u"entrada.srt"_s, dados_novos);
    esvaziar();
    if (tmpdir_definido) {
        qputenv("TMPDIR", tmpdir_antigo);
    }
    else {
        qunsetenv("TMPDIR");
    }
    ASSERT_FALSE(r.ok());
    EXPECT_TRUE(r.erro().mensagem.contains(motivo())) << r.erro().mensagem.toStdString();
    EXPECT_TRUE(QDir(privada).isEmpty());
}

VX_VARIANTES_SEM_ESPACO(EscritaSemEspaco);

// ---- Links, folders and pipes ---------------------------------------------------------------

class EscritaELigacoes : public ::testing::Test {
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        ASSERT_TRUE(fora_.isValid());
    }

    QString caminho(const QString& nome) const { return dir_.filePath(nome); }

    QString fora(const QString& nome) const { return fora_.filePath(nome); }

    QTemporaryDir dir_;
    QTemporaryDir fora_; // where a planted link leads
};

// A link planted where the writer puts its temporary file is never written through: the save
// takes another name.
TEST_F(EscritaELigacoes, LigacaoNoLugarDoTemporarioNaoEUsada)
{
    const QString vitima = fora(u"vitima.txt"_s);
    escrever(vitima, "intacto");

    const struct {
        const char* nome;
        QString alvo;
        std::function<bool(const QString&)> gravar;
    } casos[] = {
        {"sem destino, guardar", fora(u"criado.txt"_s),
         [](const QString& c) { return guardar_ficheiro(c, "novo"_ba).ok(); }},
        {"ficheiro existente, guardar", vitima,
         [](const QString& c) { return guardar_ficheiro(c, "novo"_ba).ok(); }},
        {"sem destino, transitorio", fora(u"criado.txt"_s),
         [](const QString& c) { return guardar_ficheiro_transitorio(c, "novo"_ba).ok(); }},
        {"ficheiro existente, criar", vitima,
         [](const QString& c) { return criar_ficheiro(c, "novo"_ba).ok(); }},
    };

    int n = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        const QString f = caminho(u"f"_s + QString::number(++n));
        EXPECT_TRUE(ligar(c.alvo, f + u'.' + QString::number(::getpid()) + u".tmp"_s));
        EXPECT_TRUE(c.gravar(f));
        EXPECT_EQ(ler(f), "novo"_ba);
        EXPECT_FALSE(QFile::exists(fora(u"criado.txt"_s)));
        EXPECT_EQ(ler(vitima), "intacto"_ba);
    }
}

// The path itself: the user's own link to a file is kept and the file replaced; a link leading
// nowhere, a folder and a pipe are refused with nothing written anywhere.
TEST_F(EscritaELigacoes, CaminhoQueNaoEFicheiro)
{
    const QString alvo = fora(u"legenda.srt"_s);
    escrever(alvo, "antiga");
    const QString minha = caminho(u"minha.srt"_s);
    ASSERT_TRUE(ligar(alvo, minha));
    ASSERT_TRUE(guardar_ficheiro(minha, "nova"_ba));
    EXPECT_TRUE(e_ligacao(minha));
    EXPECT_EQ(ler(alvo), "nova"_ba);
    EXPECT_EQ(QDir(fora_.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{u"legenda.srt"_s});

    const QString partida = caminho(u"partida.srt"_s);
    ASSERT_TRUE(ligar(fora(u"nao_existe.srt"_s), partida));
    const QString pasta = caminho(u"pasta.srt"_s);
    ASSERT_TRUE(QDir().mkdir(pasta));
    const QString fifo = caminho(u"fifo.srt"_s);
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);

    const struct {
        const char* nome;
        std::function<Resultado<qint64>(const QString&)> gravar;
    } escritas[] = {
        {"guardar", [](const QString& c) { return guardar_ficheiro(c, "x"_ba); }},
        {"transitorio", [](const QString& c) { return guardar_ficheiro_transitorio(c, "x"_ba); }},
        {"acrescentar", [](const QString& c) { return acrescentar_ficheiro(c, "x"_ba); }},
        {"criar", [](const QString& c) { return criar_ficheiro(c, "x"_ba); }},
    };

    for (const auto& e : escritas) {
        for (const QString& c : {partida, pasta, fifo}) {
            SCOPED_TRACE(std::string(e.nome) + " " + QFileInfo(c).fileName().toStdString());
            const auto r = e.gravar(c);
            EXPECT_FALSE(r.ok());
            if (!r.ok()) {
                EXPECT_EQ(r.erro().codigo, codigo(ErroFicheiro::escrever));
                EXPECT_FALSE(r.erro().mensagem.isEmpty());
            }
        }
        EXPECT_FALSE(QFile::exists(fora(u"nao_existe.srt"_s)));
        EXPECT_TRUE(e_ligacao(partida));
        EXPECT_TRUE(QFileInfo(pasta).isDir());
    }
    EXPECT_EQ(QDir(dir_.path())
                  .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                             QDir::Name),
              (QStringList{u"fifo.srt"_s, u"minha.srt"_s, u"partida.srt"_s, u"pasta.srt"_s}));
}

// A new file is made only where nothing is, whole, and an appended line goes on the end.
TEST_F(EscritaELigacoes, CriarEAcrescentar)
{
    const QString f = caminho(u"novo.bak"_s);
    ASSERT_TRUE(criar_ficheiro(f, "primeiro"_ba));
    const auto segundo = criar_ficheiro(f, "segundo"_ba);
    ASSERT_FALSE(segundo.ok());
    EXPECT_EQ(segundo.erro().mensagem, motivo_falha(EEXIST));
    EXPECT_EQ(ler(f), "primeiro"_ba);

    ASSERT_TRUE(acrescentar_ficheiro(f, " e mais"_ba));
    EXPECT_EQ(ler(f), "primeiro e mais"_ba);
    // Through the user's own link to a file.
    ASSERT_TRUE(ligar(f, caminho(u"ligacao"_s)));
    ASSERT_TRUE(acrescentar_ficheiro(caminho(u"ligacao"_s), "!"_ba));
    EXPECT_EQ(ler(f), "primeiro e mais!"_ba);
}

// ---- What killed saves leave ----------------------------------------------------------------

// The id of a process that is gone: a child that ended and was reaped.
QByteArray processo_terminado()
{
    const pid_t filho = ::fork();
    if (filho == 0) {
        ::_exit(0);
    }
    int estado = 0;
    EXPECT_EQ(::waitpid(filho, &estado, 0), filho);
    return QByteArray::number(filho);
}

// The names in the folder, one text (readable when a check fails).
std::string entradas_de(const QString& pasta)
{
    return QDir(pasta)
        .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                   QDir::Name)
        .join(u' ')
        .toStdString();
}

// A save removes the temporary files that saves of the same file left when their process was
// killed; those of a live process (pid 1 never ends), of this one, of other files, names the
// writer never gives, links (and what they lead to) and folders stay.
TEST_F(EscritaELigacoes, TemporariosDeGravacoesMortasSaoApagados)
{
    const QByteArray morto = processo_terminado();
    const QByteArray este = QByteArray::number(::getpid());
    escrever(fora(u"vitima"_s), "intacto");

    const QList<QByteArray> apagados{"legenda.srt." + morto + ".tmp",
                                     "legenda.srt." + morto + ".1f3a.tmp"};
    const QList<QByteArray> ficam{
        "legenda.srt.1.tmp",
        "legenda.srt." + este + ".tmp",
        "legenda.srt.0" + morto + ".tmp",
        "legenda.srt." + morto + ".tmp.old",
        "legenda.srt." + morto + ".1F3A.tmp",
        "legenda.srt." + morto + ".123456789.tmp",
        "legenda.srt." + morto + "..tmp",
        "legenda.srt." + morto + "x.tmp",
        "legenda.srt" + morto + ".tmp",
        "legenda.srt..tmp",
        "outra.srt." + morto + ".tmp",
        "xlegenda.srt." + morto + ".tmp",
    };
    for (const QByteArray& nome : apagados + ficam) {
        escrever(caminho(QString::fromLatin1(nome)), "meio escrito");
    }
    const QString ligacao = caminho(u"legenda.srt."_s + QString::fromLatin1(morto) + u".2.tmp"_s);
    ASSERT_TRUE(ligar(fora(u"vitima"_s), ligacao));
    const QString pasta = caminho(u"legenda.srt."_s + QString::fromLatin1(morto) + u".3.tmp"_s);
    ASSERT_TRUE(QDir().mkdir(pasta));
    QStringList esperadas{u"legenda.srt"_s, QFileInfo(ligacao).fileName(),
                          QFileInfo(pasta).fileName()};
    for (const QByteArray& nome : ficam) {
        esperadas.append(QString::fromLatin1(nome));
    }
    esperadas.sort();

    ASSERT_TRUE(guardar_ficheiro(caminho(u"legenda.srt"_s), "nova"_ba));
    EXPECT_EQ(entradas_de(dir_.path()), esperadas.join(u' ').toStdString());
    EXPECT_EQ(ler(fora(u"vitima"_s)), "intacto"_ba);

    // The same for the other writers, each for its own file.
    const struct {
        const char* nome;
        std::function<bool(const QString&)> gravar;
    } escritas[] = {
        {"transitorio",
         [](const QString& c) { return guardar_ficheiro_transitorio(c, "x"_ba).ok(); }},
        {"criar", [](const QString& c) { return criar_ficheiro(c, "x"_ba).ok(); }},
        {"definicoes",
         [](const QString& c) {
             FicheiroIni ini = FicheiroIni::abrir(c);
             ini.escrever(u"Vendrolix", u"Chave", u"valor"_s);
             return ini.guardar().ok();
         }},
    };

    for (const auto& e : escritas) {
        SCOPED_TRACE(e.nome);
        const QString alvo = caminho(QString::fromLatin1(e.nome));
        const QString orfao = alvo + u'.' + QString::fromLatin1(morto) + u".tmp"_s;
        escrever(orfao, "meio escrito");
        EXPECT_TRUE(e.gravar(alvo));
        EXPECT_FALSE(QFile::exists(orfao));
    }

    // At a program's start, for a file it has not saved yet.
    const QString definicoes = caminho(u"vendrolix.ini"_s);
    const QString orfao = definicoes + u'.' + QString::fromLatin1(morto) + u".tmp"_s;
    escrever(orfao, "meio escrito");
    apagar_temporarios_orfaos(definicoes);
    EXPECT_FALSE(QFile::exists(orfao));
    EXPECT_FALSE(QFile::exists(definicoes));
}

// The lock file's failures give the careful writer's reasons, not the C library's English.
TEST_F(EscritaELigacoes, TrancaDizPorqueFalhou)
{
    const QString ligada = caminho(u"vendrolix.lock"_s);
    ASSERT_TRUE(ligar(fora(u"alvo"_s), ligada));

    const struct {
        const char* nome;
        QString tranca;
        int erro_sistema;
    } casos[] = {
        {"ligacao no lugar da tranca", ligada, ELOOP},
        {"pasta em falta", caminho(u"nao_existe/vendrolix.lock"_s), ENOENT},
    };

    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        const auto esperada = TrancaFicheiro::esperar(c.tranca);
        ASSERT_FALSE(esperada.ok());
        EXPECT_EQ(esperada.erro().mensagem.toStdString(),
                  (c.tranca + u": "_s + motivo_falha(c.erro_sistema)).toStdString());
        const auto tentada = TrancaFicheiro::tentar(c.tranca);
        ASSERT_FALSE(tentada.ok());
        EXPECT_EQ(tentada.erro().mensagem, esperada.erro().mensagem);
    }
    EXPECT_FALSE(motivo_falha(ELOOP).contains(u"n.º"_s)); // a reason of its own
    EXPECT_FALSE(QFile::exists(fora(u"alvo"_s)));
}

// ---- Moving into a tag folder ---------------------------------------------------------------

class MoverParaPasta : public EscritaELigacoes {};

TEST_F(MoverParaPasta, MoveSemSubstituirNemSeguirLigacoes)
{
    const QString largado = caminho(u"filme.srt"_s);
    escrever(largado, "legenda");
    const auto movido = mover_para_pasta(largado, caminho(u"cc"_s));
    ASSERT_TRUE(movido.ok()) << movido.erro().mensagem.toStdString();
    EXPECT_EQ(movido.valor(), caminho(u"cc/filme.srt"_s));
    EXPECT_EQ(ler(caminho(u"cc/filme.srt"_s)), "legenda"_ba);
    EXPECT_FALSE(QFile::exists(largado));

    // Whatever already has the name in the folder stays, and so does the dropped file.
    const QString vitima = fora(u"vitima.srt"_s);
    escrever(vitima, "intacto");

    const struct {
        const char* nome;
        std::function<void(const QString&)> plantar;
    } casos[] = {
        {"ficheiro", [](const QString& c) { escrever(c, "outro"); }},
        {"ligacao sem destino",
         [this](const QString& c) { EXPECT_TRUE(ligar(fora(u"criado.srt"_s), c)); }},
        {"ligacao a ficheiro", [&](const QString& c) { EXPECT_TRUE(ligar(vitima, c)); }},
        {"pasta", [](const QString& c) { EXPECT_TRUE(QDir().mkdir(c)); }},
    };

    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        const QString pasta = caminho(u"tag_"_s + QString::fromLatin1(c.nome).replace(u' ', u'_'));
        EXPECT_TRUE(QDir().mkdir(pasta));
        c.plantar(pasta + u"/filme.srt"_s);
        escrever(largado, "legenda");
        const auto r = mover_para_pasta(largado, pasta);
        EXPECT_FALSE(r.ok());
        EXPECT_EQ(r ? 0 : r.erro().codigo, codigo(ErroMover::existe));
        EXPECT_EQ(ler(largado), "legenda"_ba);
        EXPECT_FALSE(QFile::exists(fora(u"criado.srt"_s)));
        EXPECT_EQ(ler(vitima), "intacto"_ba);
    }
}

TEST_F(MoverParaPasta, PastaQueELigacaoERecusada)
{
    const QString largado = caminho(u"filme.srt"_s);
    escrever(largado, "legenda");
    for (const QString& alvo : {fora_.path(), fora(u"nao_existe"_s)}) {
        SCOPED_TRACE(alvo.toStdString());
        QFile::remove(caminho(u"br"_s));
        EXPECT_TRUE(ligar(alvo, caminho(u"br"_s)));
        const auto r = mover_para_pasta(largado, caminho(u"br"_s));
        EXPECT_FALSE(r.ok());
        EXPECT_EQ(r ? 0 : r.erro().codigo, codigo(ErroMover::pasta));
        EXPECT_EQ(ler(largado), "legenda"_ba);
        EXPECT_TRUE(QDir(fora_.path()).isEmpty());
    }
}

} // namespace
