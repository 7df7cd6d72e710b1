#include "colunas_documento.h"
#include "disco_cheio.h"
#include "legendas/abrir_legenda.h"
#include "legendas/conversor_documento.h"
#include "legendas/documento.h"
#include "legendas/escritores_legenda.h"
#include "services/codificacao_texto.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

namespace {

using analise::Documento;
using analise::ErroGravacao;
using analise::OpcoesBackup;
using servicos::Codificacao;

OpcoesBackup backup(bool fazer, bool na_pasta, bool outra, const QString& pasta = {})
{
    OpcoesBackup o;
    o.fazer_backup = fazer;
    o.backup_na_pasta_legenda = na_pasta;
    o.backup_outra_pasta = outra;
    o.pasta_backup = pasta;
    return o;
}

Documento tres_entradas()
{
    Documento doc;
    doc.formato_legenda = u"srt"_s;
    doc.formato = analise::formato_da_extensao(doc.formato_legenda);
    doc.legendas = {colunas::legenda(doc.formato, u"00:00:01,000"_s, u"00:00:02,000"_s, u"Olá"_s),
                    colunas::legenda(doc.formato, u"00:00:03,000"_s, u"00:00:04,000"_s, u"a\nb"_s),
                    colunas::legenda(doc.formato, u"00:00:05,000"_s, u"00:00:06,000"_s, u""_s)};
    return doc;
}

QByteArray ler(const QString& caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<em falta>");
}

void escrever(const QString& caminho, const QByteArray& bytes)
{
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

TEST(ProcessarSrt, TresEntradasRenumeradas)
{
    const QStringList linhas = analise::processar_srt(tres_entradas());
    EXPECT_EQ(linhas, (QStringList{u"1"_s, u"00:00:01,000 --> 00:00:02,000"_s, u"Olá"_s, u""_s,
                                   u"2"_s, u"00:00:03,000 --> 00:00:04,000"_s, u"a\r\nb"_s, u""_s,
                                   u"3"_s, u"00:00:05,000 --> 00:00:06,000"_s, u""_s}));
    const auto bytes = analise::codificar_linhas(linhas, Codificacao::ansi);
    ASSERT_TRUE(bytes);
    EXPECT_EQ(bytes.valor(), QByteArray("1\r\n00:00:01,000 --> 00:00:02,000\r\nOl\xE1\r\n\r\n"
                                        "2\r\n00:00:03,000 --> 00:00:04,000\r\na\r\nb\r\n\r\n"
                                        "3\r\n00:00:05,000 --> 00:00:06,000\r\n\r\n"));
}

TEST(ProcessarSub, UmaLinhaPorEntrada)
{
    Documento doc;
    doc.formato_legenda = u"SUB"_s;
    doc.formato = analise::formato_da_extensao(doc.formato_legenda);
    doc.legendas = {colunas::legenda(doc.formato, u"{10}"_s, u"{20}"_s, u"a\nb"_s),
                    colunas::legenda(doc.formato, u""_s, u""_s, u"{50 sem fecho"_s)};
    EXPECT_EQ(analise::processar_legendas(doc),
              (QStringList{u"{10}{20}a|b"_s, u"{50 sem fecho"_s}));
}

TEST(CodificarLinhas, CadaCodificacaoComASuaMarca)
{
    const QStringList linhas = {u"Olá ♪"_s};
    EXPECT_EQ(analise::codificar_linhas(linhas, Codificacao::utf8).valor(),
              QByteArray("\xEF\xBB\xBFOl\xC3\xA1 \xE2\x99\xAA\r\n"));
    EXPECT_EQ(analise::codificar_linhas(linhas, Codificacao::utf16le).valor(),
              QByteArray("\xFF\xFEO\0l\0\xE1\0 \0\x6A\x26\r\0\n\0", 16));
    EXPECT_EQ(analise::codificar_linhas(linhas, Codificacao::utf16be).valor(),
              QByteArray("\xFE\xFF\0O\0l\0\xE1\0 \x26\x6A\0\r\0\n", 16));
    // No silent "?": the caller is told and can offer UTF-8.
    const auto ansi = analise::codificar_linhas(linhas, Codificacao::ansi);
    ASSERT_FALSE(ansi);
    EXPECT_EQ(ansi.erro().codigo, static_cast<int>(ErroGravacao::perdas_ansi));
    EXPECT_FALSE(ansi.erro().mensagem.isEmpty());
    // Windows-1252 holds "Ã¡", but its bytes C3 A1 would reopen as UTF-8 "á".
    const auto reabriria = analise::codificar_linhas({u"OlÃ¡"_s}, Codificacao::ansi);
    ASSERT_FALSE(reabriria);
    EXPECT_EQ(reabriria.erro().codigo, static_cast<int>(ErroGravacao::perdas_ansi));
}

TEST(ProcessarSrt, BarraEscritaVoltaASerBarra)
{
    Documento doc = tres_entradas();
    doc.legendas[0].texto = u"a | b\nc"_s;
    EXPECT_EQ(analise::processar_srt(doc)[2], u"a | b\r\nc"_s);
    // A real U+2223 is a character of the text like any other.
    doc.legendas[0].texto = u"a \u2223 b"_s;
    EXPECT_EQ(analise::processar_srt(doc)[2], u"a \u2223 b"_s);
}

TEST(CaminhoBackup, PelasOpcoes)
{
    const QString f = u"/x/pasta/leg.srt"_s;

    struct Caso {
        const char* nome;
        OpcoesBackup opcoes;
        QString esperado;
    };

    const Caso casos[] = {
        {"sem backup", backup(false, true, true, u"/y"_s), u""_s},
        {"na pasta da legenda", backup(true, true, true, u"/y"_s), u"/x/pasta/leg.srt.bak"_s},
        {"outra pasta", backup(true, false, true, u"/y"_s), u"/y/leg.srt.bak"_s},
        {"outra pasta com barra", backup(true, false, true, u"/y/"_s), u"/y/leg.srt.bak"_s},
        {"outra pasta vazia", backup(true, false, true), u""_s},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(analise::caminho_backup(f, c.opcoes), c.esperado);
    }
}

class GuardarLegendas : public ::testing::Test {
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        legenda = dir.filePath(u"leg.srt"_s);
    }

    QTemporaryDir dir;
    QString legenda;
    const QStringList linhas = analise::processar_srt(tres_entradas());
    const OpcoesBackup com_backup = backup(true, true, false);
};

TEST_F(GuardarLegendas, BackupFeitoUmaVezComOsBytesOriginais)
{
    const QByteArray original("1\n\xE9 \x81 lixo\n", 13);
    escrever(legenda, original);

    const auto primeira = analise::guardar_legendas(linhas, legenda, Codificacao::utf8, com_backup);
    ASSERT_TRUE(primeira) << primeira.erro().mensagem.toStdString();
    EXPECT_EQ(primeira.valor().backup, legenda + u".bak"_s);
    EXPECT_EQ(ler(legenda + u".bak"_s), original);
    EXPECT_EQ(ler(legenda), analise::codificar_linhas(linhas, Codificacao::utf8).valor());

    const auto segunda = analise::guardar_legendas(linhas, legenda, Codificacao::ansi, com_backup);
    ASSERT_TRUE(segunda);
    EXPECT_EQ(segunda.valor().backup, QString());
    EXPECT_EQ(ler(legenda + u".bak"_s), original);
}

TEST_F(GuardarLegendas, OriginalEmFaltaAindaGuarda)
{
    const auto r = analise::guardar_legendas(linhas, legenda, Codificacao::ansi, com_backup);
    ASSERT_TRUE(r);
    EXPECT_EQ(r.valor().backup, QString());
    EXPECT_FALSE(QFile::exists(legenda + u".bak"_s));
    EXPECT_EQ(ler(legenda), analise::codificar_linhas(linhas, Codificacao::ansi).valor());
}

TEST_F(GuardarLegendas, FalhasDeixamOFicheiroInteiro)
{
    const QByteArray original("antigo\r\n");
    escrever(legenda, original);

    const OpcoesBackup pasta_inexistente = backup(true, false, true, dir.filePath(u"nao/existe"_s));
    const auto sem_backup =
        analise::guardar_legendas(linhas, legenda, Codificacao::ansi, pasta_inexistente);
    ASSERT_FALSE(sem_backup);
    EXPECT_EQ(sem_backup.erro().codigo, static_cast<int>(ErroGravacao::backup));
    EXPECT_EQ(ler(legenda), original);

    const auto perdas = analise::guardar_legendas({u"♪"_s}, legenda, Codificacao::ansi, com_backup);
    ASSERT_FALSE(perdas);
    EXPECT_EQ(perdas.erro().codigo, static_cast<int>(ErroGravacao::perdas_ansi));
    EXPECT_EQ(ler(legenda), original);
    EXPECT_FALSE(QFile::exists(legenda + u".bak"_s));

    const QString numa_pasta = dir.filePath(u"pasta_no_lugar.srt"_s);
    ASSERT_TRUE(QDir().mkdir(numa_pasta));
    const auto escrita = analise::guardar_legendas(linhas, numa_pasta, Codificacao::ansi, {});
    ASSERT_FALSE(escrita);
    EXPECT_EQ(escrita.erro().codigo, static_cast<int>(ErroGravacao::escrever));
}

TEST_F(GuardarLegendas, BackupExistenteNaoETocado)
{
    escrever(legenda, "novo\r\n");
    escrever(legenda + u".bak"_s, "de uma execucao anterior\r\n");
    ASSERT_TRUE(analise::guardar_legendas(linhas, legenda, Codificacao::ansi, com_backup));
    EXPECT_EQ(ler(legenda + u".bak"_s), QByteArray("de uma execucao anterior\r\n"));
}

// Whatever stands where the backup goes, other than a plain file, refuses the save: nothing is
// written through a link, into a pipe or over a folder, and the subtitle stays as it was.
TEST_F(GuardarLegendas, BackupNuncaEscritoAtravesDeLigacaoPastaOuFifo)
{
    QTemporaryDir fora;
    const QString vitima = fora.filePath(u"vitima.txt"_s);
    escrever(vitima, "intacto");
    const QString bak = legenda + u".bak"_s;

    const struct {
        const char* nome;
        std::function<bool()> plantar;
    } casos[] = {
        {"ligacao sem destino",
         [&] {
             return ::symlink(QFile::encodeName(fora.filePath(u"criado"_s)).constData(),
                              QFile::encodeName(bak).constData()) == 0;
         }},
        {"ligacao a ficheiro",
         [&] {
             return ::symlink(QFile::encodeName(vitima).constData(),
                              QFile::encodeName(bak).constData()) == 0;
         }},
        {"pasta", [&] { return QDir().mkdir(bak); }},
        {"fifo", [&] { return ::mkfifo(QFile::encodeName(bak).constData(), 0600) == 0; }},
    };

    const QByteArray original("1\r\n00:00:01,000 --> 00:00:02,000\r\nantigo\r\n");
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        escrever(legenda, original);
        EXPECT_TRUE(c.plantar());
        const auto r = analise::guardar_legendas(linhas, legenda, Codificacao::ansi, com_backup);
        EXPECT_FALSE(r);
        if (!r) {
            EXPECT_EQ(r.erro().codigo, static_cast<int>(ErroGravacao::backup));
            EXPECT_TRUE(r.erro().mensagem.contains(bak)) << r.erro().mensagem.toStdString();
        }
        EXPECT_EQ(ler(legenda), original);
        EXPECT_EQ(ler(vitima), "intacto"_ba);
        EXPECT_FALSE(QFile::exists(fora.filePath(u"criado"_s)));
        EXPECT_EQ(QDir(fora.path()).entryList(QDir::Files), QStringList{u"vitima.txt"_s});
        EXPECT_TRUE(QFile::remove(bak) || QDir().rmdir(bak));
    }
}

// A save of the subtitle removes what saves killed midway left beside it, the half-made
// backup's included, also when no backup is asked for now; a live process's stays.
TEST_F(GuardarLegendas, TemporariosDeGravacoesMortasSaoApagados)
{
    const pid_t filho = ::fork();
    if (filho == 0) {
        ::_exit(0);
    }
    int estado = 0;
    ASSERT_EQ(::waitpid(filho, &estado, 0), filho);
    const QString morto = QString::number(filho);

    const QStringList orfaos{legenda + u'.' + morto + u".tmp"_s,
                             legenda + u".bak."_s + morto + u".tmp"_s};
    const QString vivo = legenda + u".bak.1.tmp"_s; // pid 1 never ends
    for (const QString& f : orfaos + QStringList{vivo}) {
        escrever(f, "meio escrito");
    }
    escrever(legenda, "antigo\r\n");
    ASSERT_TRUE(analise::guardar_legendas(linhas, legenda, Codificacao::ansi, {}));
    for (const QString& f : orfaos) {
        EXPECT_FALSE(QFile::exists(f)) << f.toStdString();
    }
    EXPECT_TRUE(QFile::exists(vivo));
}

// The user's own link to their subtitle: the file it leads to is saved, the link stays.
TEST_F(GuardarLegendas, LigacaoDoUtilizadorALegenda)
{
    escrever(legenda, "antigo\r\n");
    const QString minha = dir.filePath(u"minha.srt"_s);
    ASSERT_EQ(
        ::symlink(QFile::encodeName(legenda).constData(), QFile::encodeName(minha).constData()), 0);
    ASSERT_TRUE(analise::guardar_legendas(linhas, minha, Codificacao::ansi, {}));
    EXPECT_TRUE(QFileInfo(minha).isSymLink());
    EXPECT_EQ(ler(legenda), analise::codificar_linhas(linhas, Codificacao::ansi).valor());
}

// A full disk or a size limit: the subtitle and its backup stay as they were, nothing is left
// behind, and the message names the file and says why.
using GuardarLegendaSemEspaco = testes::SemEspaco;

TEST_P(GuardarLegendaSemEspaco, LegendaEBackupFicamComoEstavam)
{
    const QByteArray original("1\r\n00:00:01,000 --> 00:00:02,000\r\nantigo\r\n");
    const QStringList linhas = analise::processar_srt(tres_entradas());

    const struct {
        const char* nome;
        QString legenda;
        bool backup_feito;
        OpcoesBackup opcoes;
        ErroGravacao erro;
    } casos[] = {
        {"backup por fazer", caminho(u"a.srt"_s), false, backup(true, true, false),
         ErroGravacao::backup},
        {"backup feito", caminho(u"b.srt"_s), true, backup(true, true, false),
         ErroGravacao::escrever},
        {"sem backup", caminho(u"c.srt"_s), false, backup(false, false, false),
         ErroGravacao::escrever},
    };

    for (const auto& c : casos) {
        escrever(c.legenda, original);
        if (c.backup_feito) {
            escrever(c.legenda + u".bak"_s, "bak");
        }
    }
    const QStringList antes = entradas(pasta());
    encher();
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        const auto r = analise::guardar_legendas(linhas, c.legenda, Codificacao::ansi, c.opcoes);
        EXPECT_FALSE(r);
        if (!r) {
            EXPECT_EQ(r.erro().codigo, static_cast<int>(c.erro));
            EXPECT_TRUE(r.erro().mensagem.contains(motivo())) << r.erro().mensagem.toStdString();
            EXPECT_TRUE(r.erro().mensagem.contains(c.legenda));
        }
        EXPECT_EQ(ler(c.legenda), original);
        EXPECT_EQ(ler(c.legenda + u".bak"_s), c.backup_feito ? "bak"_ba : "<em falta>"_ba);
        EXPECT_EQ(entradas(pasta()), antes);
    }
}

VX_VARIANTES_SEM_ESPACO(GuardarLegendaSemEspaco);

// What a file reads as, written back in its own encoding.
QByteArray lido_e_escrito(const QByteArray& bytes, const QString& nome)
{
    const auto doc = analise::carregar_legenda(bytes, nome, {});
    if (!doc) {
        return "<recusado: " + doc.erro().mensagem.toUtf8() + '>';
    }
    const auto escrito =
        analise::codificar_linhas(analise::processar_legendas(*doc), doc->codificacao_legenda);
    return escrito ? escrito.valor() : QByteArray("<recusada a escrita>");
}

// A typed "|" and a real U+2223 in a SubRip line come back as they were (the U+2223 used to
// be saved as "|"); MicroDVD's "|" is its line break and stays one; odd time texts are kept.
TEST(LidoEEscrito, MesmosBytes)
{
    struct Caso {
        const char* nome;
        QString ficheiro;
        QByteArray bytes;
    };

    const QByteArray bom("\xEF\xBB\xBF");
    const QByteArray srt_resto = "\r\n\r\n2\r\n00:00:03,000 --> 00:00:04,000\r\nb\r\n\r\n"
                                 "3\r\n00:00:05,000 --> 00:00:06,000\r\nc\r\n\r\n"
                                 "4\r\n00:00:07,000 --> 00:00:08,000\r\nd\r\n\r\n"
                                 "5\r\n00:00:09,000 --> 00:00:10,000\r\ne\r\n";
    const Caso casos[] = {
        {"barra e U+2223 no SubRip", u"a.srt"_s,
         bom + "1\r\n00:00:01,000 --> 00:00:02,000\r\nsim | n\xC3\xA3o\r\nx \xE2\x88\xA3 y" +
             srt_resto},
        {"tempos de forma rara", u"a.srt"_s,
         bom + "1\r\n0:0:1,5 --> 00:00:02.000  X1:10 X2:20\r\na" + srt_resto},
        {"MicroDVD", u"a.sub"_s,
         bom + "{1}{20}um|dois\r\n{007}{ 30 }x \xE2\x88\xA3 y\r\n{40}{50}c\r\n{60}{70}d\r\n"
               "{80}{90}e|\r\n"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(lido_e_escrito(c.bytes, c.ficheiro), c.bytes);
    }
    const auto sub = analise::carregar_legenda(casos[2].bytes, u"a.sub"_s, {});
    ASSERT_TRUE(sub);
    EXPECT_EQ(sub->legendas.first().texto, u"um\ndois"_s);
    EXPECT_EQ(analise::texto_unido(sub->legendas.at(1)), u"x \u2223 y"_s);
    const auto srt = analise::carregar_legenda(casos[0].bytes, u"a.srt"_s, {});
    ASSERT_TRUE(srt);
    EXPECT_EQ(srt->legendas.first().texto, u"sim | não\nx \u2223 y"_s);
    // What the rules read is the joined form: both signs as U+2223.
    EXPECT_EQ(analise::texto_unido(srt->legendas.first()), u"sim \u2223 não|x \u2223 y"_s);
}

TEST(Tempo, ValoresELimites)
{
    using analise::Tempo;

    struct Caso {
        const char* nome;
        Tempo tempo;
        bool legivel;
        qint64 valor;
        QString texto;
    };

    const Caso casos[] = {
        {"exacto", Tempo::ler_srt(u"01:02:03,004"), true, 3'723'004, u"01:02:03,004"_s},
        {"curto", Tempo::ler_srt(u"0:0:1,5"), true, 1005, u"0:0:1,5"_s},
        {"ponto", Tempo::ler_srt(u"00:00:01.000"), true, 1000, u"00:00:01.000"_s},
        {"minutos 60", Tempo::ler_srt(u"00:60:00,000"), true, 3'600'000, u"00:60:00,000"_s},
        {"horas a mais", Tempo::ler_srt(u"999999999999:00:00,000"), true,
         Tempo::maximo_milissegundos, u"999999999999:00:00,000"_s},
        {"controlo", Tempo::ler_srt(u"00:00:0\u0011,000"), false, 0, u"00:00:0\u0011,000"_s},
        {"sem tempo", Tempo::ler_srt(u"x"), false, 0, u"x"_s},
        {"valor negativo", Tempo::de_valor(-5, Tempo::Unidade::milissegundos), true, 0,
         u"00:00:00,000"_s},
        {"valor alto", Tempo::de_valor(1LL << 50, Tempo::Unidade::milissegundos), true,
         Tempo::maximo_milissegundos, u"99:59:59,999"_s},
        {"quadro", Tempo::ler_sub(u"{25}"), true, 25, u"{25}"_s},
        {"quadro alto", Tempo::ler_sub(u"{99999999999999}"), true, Tempo::maximo_fotogramas,
         u"{99999999999999}"_s},
        {"quadro ilegivel", Tempo::ler_sub(u"{a}"), false, 0, u"{a}"_s},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(c.tempo.legivel(), c.legivel);
        EXPECT_EQ(c.tempo.valor(), c.valor);
        EXPECT_EQ(c.tempo.texto(), c.texto);
        EXPECT_EQ(c.tempo.tamanho_texto(), c.texto.size());
    }
}

// The converter works on values: a short time text converts, frames become milliseconds.
TEST(ConversorValores, TemposEmValor)
{
    Documento srt;
    srt.formato_legenda = u"srt"_s;
    srt.formato = analise::formato_da_extensao(srt.formato_legenda);
    srt.codificacao_legenda = Codificacao::utf8;
    for (int i = 0; i < 5; ++i) {
        srt.legendas.append(colunas::legenda(srt.formato, u"0:0:%1,5"_s.arg(i + 1),
                                             u"00:00:%1,000 X1:1"_s.arg(i + 2, 2, 10, QChar(u'0')),
                                             u"linha %1\nfim | x"_s.arg(i)));
    }
    const analise::ApresentadorConversor para_sub(srt);
    const auto sub = para_sub.converter(analise::FormatoDestino::sub);
    EXPECT_TRUE(sub.sem_tempo.isEmpty());
    ASSERT_EQ(sub.linhas.size(), 5);
    EXPECT_EQ(sub.linhas.first(), u"{25}{50}linha 0|fim | x"_s); // 1,005 s at 25 fps
    EXPECT_EQ(sub.barras, (QList<qsizetype>{1, 2, 3, 4, 5}));

    Documento mdvd;
    mdvd.formato_legenda = u"sub"_s;
    mdvd.formato = analise::formato_da_extensao(mdvd.formato_legenda);
    for (int i = 0; i < 5; ++i) {
        mdvd.legendas.append(colunas::legenda(mdvd.formato, u"{%1}"_s.arg(25 * i + 13),
                                              u"{%1}"_s.arg(25 * i + 50), u"a\nb"_s));
    }
    const auto para_srt =
        analise::ApresentadorConversor(mdvd).converter(analise::FormatoDestino::srt);
    EXPECT_EQ(para_srt.recusa, std::nullopt);
    EXPECT_TRUE(para_srt.alteradas.isEmpty());
    ASSERT_GE(para_srt.linhas.size(), 3);
    EXPECT_EQ(para_srt.linhas.at(1), u"00:00:00,520 --> 00:00:02,000"_s);
    EXPECT_EQ(para_srt.linhas.at(2), u"a\r\nb"_s);
}

} // namespace
