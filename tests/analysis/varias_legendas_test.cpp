// The several-files batch without a window: acceptance of dropped files, closed captions, the
// verdict read from the result file, and where each file goes.
#include "analysis/varias_legendas.h"
#include "relator_gravador.h"
#include "services/ansi.h"
#include "services/codificacao_texto.h"
#include "services/ficheiros.h"
#include "services/leitura_arquivos.h"
#include "textos/analise.h"
#include "textos/varias.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

namespace {

using analise::LoteVariasLegendas;
using analise::PassoLote;
using analise::teste::texto;

// VX_FIXTURES is given by the build; the zip fixtures are copied from its "varias" folder.
const QString pasta_fixtures = QStringLiteral(VX_FIXTURES) + u"/varias/"_s;

TEST(VariasLegendas, FicheirosAceites)
{
    // Only a lower-case ".srt" or ".zip" final suffix is accepted. "filme.SRT" and "filmes.Zip"
    // fail, "filme.pt.srt" passes, and "filme.srt.txt" fails on its ".txt".
    const struct {
        QString ficheiro;
        bool aceite;
    } casos[] = {
        {u"/a/filme.srt"_s, true},    {u"/a/filmes.zip"_s, true},     {u"/a/filme.SRT"_s, false},
        {u"/a/filmes.Zip"_s, false},  {u"/a/filme.sub"_s, false},     {u"/a/srt"_s, false},
        {u"/a/filme.pt.srt"_s, true}, {u"/a/filme.srt.txt"_s, false},
    };

    for (const auto& c : casos) {
        SCOPED_TRACE(c.ficheiro.toStdString());
        EXPECT_EQ(analise::aceitar_ficheiro_varias(c.ficheiro), c.aceite);
    }
}

// The three searched verdicts must not hold one another, nor be held by the two others, or a
// result would be read as the wrong one.
TEST(VariasLegendas, VeredictosDoCatalogo)
{
    const QStringList procurados = analise::veredictos_procurados();
    ASSERT_EQ(procurados.size(), 3);
    for (qsizetype i = 0; i < procurados.size(); ++i) {
        for (qsizetype j = 0; j < procurados.size(); ++j) {
            if (i != j) {
                // contains is checked both ways, so a verdict that appears inside another would
                // fail here.
                EXPECT_FALSE(procurados[i].contains(procurados[j]))
                    << procurados[i].toStdString() << " / " << procurados[j].toStdString();
            }
        }
    }
    // The verdict is read after this label, the way a result file writes it.
    const QString rotulo = u"Resultado: "_s;

    const struct {
        QString resultado;
        QString tag;
    } casos[] = {
        {rotulo + texto(textos::txt_veredicto_brasileiro), u"br"_s},
        {rotulo + texto(textos::txt_veredicto_europeu), u"pt"_s},
        {rotulo + texto(textos::txt_veredicto_sem_ocorrencias), u"pt"_s},
        {rotulo + texto(textos::txt_veredicto_com_ocorrencias), QString()},
        {rotulo + texto(textos::txt_veredicto_idioma_diferente), QString()},
        {QString(), QString()},
    };

    // Brazilian gives "br", while European and no-findings give "pt". With-findings, another
    // language and an empty text give no tag, which leaves the file where it was dropped.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.resultado.toStdString());
        EXPECT_EQ(analise::tag_do_resultado(c.resultado), c.tag);
    }
}

// Uses three temporary folders. programa holds the result file a run writes. temporaria holds the
// copies of zip entries handed to a run. largados holds the dropped files and the tag folders made
// beside them.
class Lote : public testing::Test {
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(programa.isValid());
        ASSERT_TRUE(temporaria.isValid());
        ASSERT_TRUE(largados.isValid());
    }

    [[nodiscard]] analise::PastasLote pastas() const
    {
        // Both folders are passed with a trailing slash.
        return {programa.path() + u'/', temporaria.path() + u'/'};
    }

    [[nodiscard]] QString resultado() const
    {
        return programa.filePath(texto(textos::txt_ficheiro_resultado));
    }

    QString escrever(const QString& nome, const QString& conteudo) const
    {
        const QString f = largados.filePath(nome);
        // Makes any subfolder in the name first, as "pt/filme.srt" needs.
        QDir().mkpath(QFileInfo(f).path());
        EXPECT_TRUE(servicos::guardar_texto_ansi(f, conteudo));
        return f;
    }

    QString copiar_fixture(const QString& nome) const
    {
        const QString f = largados.filePath(nome);
        EXPECT_TRUE(QFile::copy(pasta_fixtures + nome, f));
        return f;
    }

    /// Runs the batch to its end; each quiet run "ends" with `com_sucesso`, after `durante`.
    QStringList correr(LoteVariasLegendas& lote, bool com_sucesso = false,
                       const std::function<void(const QStringList&)>& durante = {})
    {
        QStringList registo;
        // Each step is one call to avancar, repeated until it reports fim.
        for (PassoLote p = lote.avancar(); p != PassoLote::fim; p = lote.avancar()) {
            // Stands in for the external run: it is marked started, durante may write a result
            // file, and then the run ends with com_sucesso.
            if (p == PassoLote::execucao_pedida) {
                lote.execucao_iniciada();
                if (durante) {
                    durante(lote.argumentos_execucao());
                }
                lote.execucao_terminada(com_sucesso);
            }
            registo += lote.tirar_registo();
        }
        // The log is drained once more so lines added by the final step are kept.
        return registo + lote.tirar_registo();
    }

    [[nodiscard]] bool existe(const QString& relativo) const
    {
        return QFileInfo::exists(largados.filePath(relativo));
    }

    QTemporaryDir programa;
    QTemporaryDir temporaria;
    QTemporaryDir largados;
};

QString srt(const QString& texto)
{
    // Builds one cue with CRLF line ends; the text argument is the only content that signatures
    // and markers can see.
    return u"1\r\n00:00:01,000 --> 00:00:02,000\r\n"_s + texto + u"\r\n\r\n"_s;
}

TEST_F(Lote, AssinaturasSemExecucaoSilenciosa)
{
    const QString assinatura = texto(textos::txt_varias_assinatura);
    const QStringList ficheiros = {
        escrever(u"br.srt"_s, srt(u"Legendas em PT-BR"_s)),
        escrever(u"br_cc.srt"_s, srt(u"[risos] Sincronia: canal"_s)),
        escrever(u"pt.srt"_s, srt(u"Tradução e legendagem: canal"_s)),
        escrever(u"sem.srt"_s, srt(u"Olá."_s)),
        escrever(u"so_cc.srt"_s, srt(u"Olá. (música)"_s)),
        escrever(u"vazio.srt"_s, QString()),
        largados.filePath(u"desaparecido.srt"_s),
    };
    // With the first option false nothing is run, so files are sorted by signature alone; with the
    // second option true, closed-caption files get their own folders.
    LoteVariasLegendas lote(ficheiros, {false, true}, pastas());
    const QStringList registo = correr(lote);

    // Signature lines start with the signature text and the tag. so_cc has captions but no
    // signature, so it goes to "cc" without that text. sem, vazio and the missing file add no
    // line.
    EXPECT_EQ(registo, (QStringList{assinatura + u"br br.srt"_s, assinatura + u"br_cc br_cc.srt"_s,
                                    assinatura + u"pt pt.srt"_s, u"cc so_cc.srt"_s}));
    // Untagged files stay put, while tagged ones land in folders named after their tag.
    for (const QString& f : {u"br/br.srt"_s, u"br_cc/br_cc.srt"_s, u"pt/pt.srt"_s,
                             u"cc/so_cc.srt"_s, u"sem.srt"_s, u"vazio.srt"_s}) {
        EXPECT_TRUE(existe(f)) << f.toStdString();
    }
    // The file is moved, not copied.
    EXPECT_FALSE(existe(u"br.srt"_s));
}

TEST_F(Lote, SemSepararCc)
{
    const QStringList ficheiros = {escrever(u"br_cc.srt"_s, srt(u"[risos] pt-br"_s)),
                                   escrever(u"so_cc.srt"_s, srt(u"[risos]"_s))};
    LoteVariasLegendas lote(ficheiros, {false, false}, pastas());
    correr(lote);
    // With caption separation off, "br_cc.srt" goes to "br", and "so_cc.srt", whose only mark is a
    // caption, stays.
    EXPECT_TRUE(existe(u"br/br_cc.srt"_s));
    EXPECT_TRUE(existe(u"so_cc.srt"_s));
}

TEST_F(Lote, NomeJaExistenteNaoESubstituido)
{
    const QString antigo = escrever(u"pt/filme.srt"_s, srt(u"o que já lá estava"_s));
    const QString novo = escrever(u"filme.srt"_s, srt(u"Legendagem: canal"_s));
    LoteVariasLegendas lote({novo}, {false, true}, pastas());
    const QStringList registo = correr(lote);

    // The tag is still logged, then a second line names the existing path, and neither file's
    // content changes.
    EXPECT_EQ(registo, (QStringList{texto(textos::txt_varias_assinatura) + u"pt filme.srt"_s,
                                    texto(textos::txt_varias_ja_existe) + u"pt/filme.srt"_s}));
    EXPECT_EQ(servicos::ler_texto_ansi(antigo), srt(u"o que já lá estava"_s));
    EXPECT_EQ(servicos::ler_texto_ansi(novo), srt(u"Legendagem: canal"_s));
}

TEST_F(Lote, MovimentoFalhadoDeixaOFicheiro)
{
    // A file where the tag folder should be: the folder cannot be made.
    escrever(u"pt"_s, u"não é uma pasta"_s);
    const QString f = escrever(u"filme.srt"_s, srt(u"Legendagem: canal"_s));
    LoteVariasLegendas lote({f}, {false, true}, pastas());
    const QStringList registo = correr(lote);

    ASSERT_EQ(registo.size(), 2);
    EXPECT_EQ(registo.at(0), texto(textos::txt_varias_assinatura) + u"pt filme.srt"_s);
    // The failure line carries the file name and then, after " (", a reason.
    EXPECT_TRUE(registo.at(1).startsWith(texto(textos::txt_varias_falha_mover) + u"filme.srt ("_s))
        << registo.at(1).toStdString();
    EXPECT_TRUE(QFileInfo::exists(f));
}

// Links in the tag folders never take a dropped file elsewhere: a link of the file's name in the
// folder (leading nowhere, or to a file) keeps its place, and a tag folder that is itself a link
// is refused. The file stays where it was dropped and the log says so.
TEST_F(Lote, LigacoesNasPastasNuncaLevamOFicheiro)
{
    QTemporaryDir fora;
    ASSERT_TRUE(fora.isValid());
    const QString vitima = fora.filePath(u"vitima.srt"_s);
    // An empty file outside the dropped folder. Its size and the folder's listing show afterwards
    // whether anything was written through a link.
    QFile(vitima).open(QIODevice::WriteOnly);
    // Wraps POSIX symlink and returns true when the link was made.
    const auto ligar = [](const QString& alvo, const QString& ligacao) {
        return ::symlink(QFile::encodeName(alvo).constData(),
                         QFile::encodeName(ligacao).constData()) == 0;
    };

    const struct {
        const char* nome;
        std::function<bool(const QString&)> plantar; // given the tag folder's path
        QString registo;
    } casos[] = {
        {"ligacao sem destino na pasta",
         [&](const QString& p) {
             return QDir().mkdir(p) && ligar(fora.filePath(u"criado.srt"_s), p + u"/filme.srt"_s);
         },
         texto(textos::txt_varias_ja_existe) + u"pt/filme.srt"_s},
        {"ligacao a ficheiro na pasta",
         [&](const QString& p) { return QDir().mkdir(p) && ligar(vitima, p + u"/filme.srt"_s); },
         texto(textos::txt_varias_ja_existe) + u"pt/filme.srt"_s},
        {"pasta que e ligacao", [&](const QString& p) { return ligar(fora.path(), p); },
         texto(textos::txt_varias_falha_mover) + u"filme.srt ("_s},
    };

    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        const QString pasta_tag = largados.filePath(u"pt"_s);
        // Clears what the previous case planted: a link or file first, then a folder.
        QFile::remove(pasta_tag);
        QDir(pasta_tag).removeRecursively();
        EXPECT_TRUE(c.plantar(pasta_tag));
        const QString f = escrever(u"filme.srt"_s, srt(u"Legendagem: canal"_s));
        LoteVariasLegendas lote({f}, {false, true}, pastas());
        const QStringList registo = correr(lote);

        EXPECT_EQ(registo.size(), 2);
        EXPECT_TRUE(registo.value(1).startsWith(c.registo)) << registo.value(1).toStdString();
        EXPECT_EQ(servicos::ler_texto_ansi(f), srt(u"Legendagem: canal"_s));
        // Nothing new appears in the outside folder; in particular, "criado.srt", the dangling
        // link's target, was never created.
        EXPECT_EQ(QDir(fora.path()).entryList(QDir::Files), QStringList{u"vitima.srt"_s});
        EXPECT_EQ(QFileInfo(vitima).size(), 0);
    }
}

TEST_F(Lote, ZipJulgadoPelaPrimeiraSrtEMovidoInteiro)
{
    // The zip is judged by its first srt entry and moved whole under "pt"; the extracted copy is
    // then removed.
    const QString zip = copiar_fixture(u"primeira_srt_europeia.zip"_s);
    LoteVariasLegendas lote({zip}, {true, true}, pastas());
    const QStringList registo = correr(lote);

    EXPECT_EQ(registo, QStringList{texto(textos::txt_varias_assinatura) +
                                   u"pt primeira_srt_europeia.zip"_s});
    EXPECT_TRUE(existe(u"pt/primeira_srt_europeia.zip"_s));
    EXPECT_TRUE(QDir(temporaria.path()).isEmpty());
}

TEST_F(Lote, ExecucaoSilenciosaLeOVeredicto)
{
    const QStringList ficheiros = {escrever(u"a.srt"_s, srt(u"Olá."_s)),
                                   escrever(u"b.srt"_s, srt(u"[risos]"_s))};
    const QString veredictos[] = {texto(textos::txt_veredicto_brasileiro),
                                  texto(textos::txt_veredicto_sem_ocorrencias)};
    int n = 0;
    LoteVariasLegendas lote(ficheiros, {true, true}, pastas());
    // The arguments are the dropped path and "-q". The result file written here starts with
    // another line, so the verdict is found on a later line.
    const QStringList registo = correr(lote, true, [&](const QStringList& argumentos) {
        EXPECT_EQ(argumentos, (QStringList{ficheiros.at(n), u"-q"_s}));
        EXPECT_TRUE(servicos::guardar_texto_ansi(resultado(), u"[00001]x\r\nResultado: "_s +
                                                                  veredictos[n++] + u"\r\n"_s));
    });

    // Lines from a run have no signature prefix; b.srt holds "[risos]", so its "pt" tag gains
    // "_cc".
    EXPECT_EQ(registo, (QStringList{u"br a.srt"_s, u"pt_cc b.srt"_s}));
    EXPECT_TRUE(existe(u"br/a.srt"_s));
    EXPECT_TRUE(existe(u"pt_cc/b.srt"_s));
    // The result file is removed once it has been read.
    EXPECT_FALSE(QFileInfo::exists(resultado()));
}

TEST_F(Lote, ExecucaoFalhadaRegistaONomeLargado)
{
    const QString zip = copiar_fixture(u"utf8_sem_assinatura.zip"_s);
    const QString srt_ = escrever(u"falha.srt"_s, srt(u"Olá."_s));
    const QString sem_resultado = escrever(u"sem_resultado.srt"_s, srt(u"Olá."_s));
    QByteArray copia;
    int n = 0;
    LoteVariasLegendas lote({zip, srt_, sem_resultado}, {true, false}, pastas());
    QStringList registo;
    for (PassoLote p = lote.avancar(); p != PassoLote::fim; p = lote.avancar()) {
        if (p != PassoLote::execucao_pedida) {
            continue;
        }
        lote.execucao_iniciada();
        // The first run is of the zip, and its argument is the temporary copy of the entry, read
        // here while it still exists.
        if (n == 0) {
            copia = servicos::ler_ficheiro(lote.argumentos_execucao().at(0)).valor();
        }
        // A failed run that left a verdict behind is not read; a clean exit without a result
        // file neither.
        if (n < 2) {
            EXPECT_TRUE(servicos::guardar_texto_ansi(
                resultado(), texto(textos::txt_veredicto_brasileiro) + u"\r\n"_s));
        }
        // Only the third run succeeds, and that run wrote no result file.
        lote.execucao_terminada(n == 2);
        ++n;
        registo += lote.tirar_registo();
    }

    const QString desconhecido = texto(textos::txt_varias_desconhecido);
    // Each line names the dropped file, the zip rather than its temporary copy.
    EXPECT_EQ(registo,
              (QStringList{desconhecido + u"utf8_sem_assinatura.zip"_s,
                           desconhecido + u"falha.srt"_s, desconhecido + u"sem_resultado.srt"_s}));
    // The entry's bytes as stored: UTF-8 with a character Windows-1252 lacks.
    EXPECT_EQ(copia, QByteArray("1\r\n00:00:01,000 --> 00:00:01,900\r\n"
                                "\xE2\x99\xAA N\xC3\xA3o sei, p\xC3\xA1 \xE2\x99\xAA\r\n\r\n"));
    EXPECT_TRUE(QFileInfo::exists(zip));
    EXPECT_TRUE(QFileInfo::exists(srt_));
    // Nothing was moved, the copy is gone, and the result left by the failed runs no longer
    // exists.
    EXPECT_TRUE(QDir(temporaria.path()).isEmpty());
    EXPECT_FALSE(QFileInfo::exists(resultado()));
}

TEST_F(Lote, ZipSemSrtDaUmaCopiaVazia)
{
    const QString zip = copiar_fixture(u"sem_srt.zip"_s);
    LoteVariasLegendas lote({zip}, {true, true}, pastas());
    QStringList argumentos;
    // That run fails; only its arguments are kept.
    correr(lote, false, [&](const QStringList& a) { argumentos = a; });
    ASSERT_EQ(argumentos.size(), 2);
    // A zip with no srt still yields a copy in the temporary folder, which is gone once the batch
    // ends.
    EXPECT_TRUE(argumentos.at(0).startsWith(temporaria.path()));
    EXPECT_TRUE(QDir(temporaria.path()).isEmpty());
    EXPECT_TRUE(QFileInfo::exists(zip));
}

// Two batches at once (two windows) each examine a copy of their own: one batch ending never
// takes the other's copy away.
TEST_F(Lote, DoisLotesNaoPartilhamACopia)
{
    const QString zip = copiar_fixture(u"utf8_sem_assinatura.zip"_s);
    // The first srt entry's bytes, compared later with batch a's copy after batch b stops.
    const QByteArray entrada = servicos::zip_dados_primeira_srt(zip).value_or(QByteArray());
    ASSERT_FALSE(entrada.isEmpty());
    LoteVariasLegendas lote_a({zip}, {true, true}, pastas());
    LoteVariasLegendas lote_b({zip}, {true, true}, pastas());
    ASSERT_EQ(lote_a.avancar(), PassoLote::execucao_pedida);
    ASSERT_EQ(lote_b.avancar(), PassoLote::execucao_pedida);
    const QString copia_a = lote_a.argumentos_execucao().at(0);
    // Each batch names its own copy.
    EXPECT_NE(copia_a, lote_b.argumentos_execucao().at(0));
    lote_b.parar();
    const auto lida = servicos::ler_ficheiro(copia_a);
    ASSERT_TRUE(lida.ok());
    EXPECT_EQ(lida.valor(), entrada);
    lote_a.parar();
}

TEST_F(Lote, PararLimpaACopiaEOResultado)
{
    const QString zip = copiar_fixture(u"utf8_sem_assinatura.zip"_s);
    LoteVariasLegendas lote({zip}, {true, true}, pastas());
    ASSERT_EQ(lote.avancar(), PassoLote::execucao_pedida);
    // The copy exists from the moment the run is requested.
    const QString copia = lote.argumentos_execucao().at(0);
    EXPECT_TRUE(QFileInfo::exists(copia));
    lote.execucao_iniciada();
    EXPECT_TRUE(servicos::guardar_texto_ansi(resultado(), u"meio escrito"_s));
    // Stopping mid-run removes the copy and the half-written result but keeps the zip, and the
    // next step is fim.
    lote.parar();
    EXPECT_FALSE(QFileInfo::exists(copia));
    EXPECT_FALSE(QFileInfo::exists(resultado()));
    EXPECT_TRUE(QFileInfo::exists(zip));
    EXPECT_EQ(lote.avancar(), PassoLote::fim);
}

// The result file belongs to whoever holds the lock: a file sorted by its signature, a run that
// was never started and a batch stopped before its run leave another run's result alone.
TEST_F(Lote, ResultadoDeOutraExecucaoIntacto)
{
    const QString zip = copiar_fixture(u"utf8_sem_assinatura.zip"_s);
    const QString alheio = u"resultado de outra execução"_s;
    // A result from another run, which none of the three batches below may touch.
    ASSERT_TRUE(servicos::guardar_texto_ansi(resultado(), alheio));

    LoteVariasLegendas sem_execucao({zip}, {false, true}, pastas());
    // Runs the signature-only batch to its end; it never requests a run.
    while (sem_execucao.avancar() != PassoLote::fim) {
    }
    EXPECT_EQ(servicos::ler_texto_ansi(resultado()).trimmed(), alheio);

    LoteVariasLegendas nao_iniciada({zip}, {true, true}, pastas());
    ASSERT_EQ(nao_iniciada.avancar(), PassoLote::execucao_pedida);
    EXPECT_EQ(servicos::ler_texto_ansi(resultado()).trimmed(), alheio);
    nao_iniciada.execucao_terminada(false); // the lock could not be had: no run
    EXPECT_EQ(servicos::ler_texto_ansi(resultado()).trimmed(), alheio);

    LoteVariasLegendas parada({zip}, {true, true}, pastas());
    ASSERT_EQ(parada.avancar(), PassoLote::execucao_pedida);
    // Stopped after the request and before any start.
    parada.parar();
    EXPECT_EQ(servicos::ler_texto_ansi(resultado()).trimmed(), alheio);
    EXPECT_TRUE(QFileInfo::exists(zip));
}

} // namespace
