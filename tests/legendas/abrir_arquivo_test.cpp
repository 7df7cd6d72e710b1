/*
 * Tests how a subtitle is opened from a zip or rar archive through ler_str_zip. A table of cases
 * builds archives in a temporary folder and runs each through a picker lambda that records the
 * offered names and returns the case's choice. Each case then checks either the error code and
 * message, or the copy's name, its place under the temp folder and its loaded text. Further tests
 * cover which entry names count as subtitles, that the copy keeps the entry's bytes exactly, and
 * that each archive gets its own private folder that is reused and never followed through a
 * planted link.
 */
#include "colunas_documento.h"
#include "legendas/abrir_arquivo.h"
#include "legendas/abrir_legenda.h"
#include "services/codificacao_texto.h"
#include "services/ficheiros.h"
#include "services/zip_morvanti.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>
#include <zip.h>

using namespace Qt::Literals::StringLiterals;

namespace {

using analise::EntradaLegenda;
using analise::ErroArquivoLegenda;

// Path of a ready-made RAR archive among the source tree's fixtures; VX_FONTE is pasted before the
// literal, so it must be a string literal.
QString fixture_rar(const char* nome)
{
    return QStringLiteral(VX_FONTE "/tests/fixtures/services/") + QString::fromUtf8(nome);
}

// An unreadable file gives an empty array, so a missing copy never equals expected non-empty
// content.
QByteArray ler(const QString& caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Truncates the file; the ASSERT returns from this function only, so a caller's test goes on after
// a failed open.
void escrever(const QString& caminho, const QByteArray& dados)
{
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(dados);
}

// Five SubRip entries naming `frase`, in UTF-8.
QByteArray srt(const QString& frase)
{
    QByteArray t;
    for (int i = 1; i <= 5; ++i) {
        // Entry i runs from 00:00:0i,000 to 00:00:0i,900 with text "frase i."; for example i=3
        // with "Segunda" gives "Segunda 3.". The single time digit works because i stays at or
        // below 5.
        t += QByteArray::number(i) + "\r\n00:00:0" + QByteArray::number(i) + ",000 --> 00:00:0" +
             QByteArray::number(i) + ",900\r\n" + frase.toUtf8() + ' ' + QByteArray::number(i) +
             ".\r\n\r\n";
    }
    return t;
}

struct EntradaZip {
    QByteArray nome; ///< stored as these bytes
    QByteArray dados;
};

// ZIP_FL_ENC_RAW stores each name's bytes unchanged, which lets cases plant CP850 names, "../"
// paths, absolute paths and drive letters. The buffers are neither copied nor freed here, so
// entradas must outlive zip_close, where the archive is written.
void criar_zip(const QString& caminho, const QList<EntradaZip>& entradas)
{
    int codigo = 0;
    zip_t* z = zip_open(QFile::encodeName(caminho).constData(), ZIP_CREATE | ZIP_TRUNCATE, &codigo);
    ASSERT_NE(z, nullptr);
    for (const EntradaZip& e : entradas) {
        zip_source_t* fonte =
            zip_source_buffer(z, e.dados.constData(), static_cast<zip_uint64_t>(e.dados.size()), 0);
        ASSERT_NE(fonte, nullptr);
        ASSERT_GE(zip_file_add(z, e.nome.constData(), fonte, ZIP_FL_ENC_RAW), 0);
    }
    ASSERT_EQ(zip_close(z), 0);
}

// What a case expects: the copy's file name and a phrase of its loaded text, or an error.
struct Esperado {
    QString copia;
    QString frase;
    std::optional<ErroArquivoLegenda> erro;
    // Text the error message must contain; an empty string matches any message.
    QString na_mensagem;
};

Esperado abre(const QString& copia, const QString& frase)
{
    return {copia, frase, std::nullopt, {}};
}

Esperado falha(ErroArquivoLegenda erro, const QString& na_mensagem)
{
    return {{}, {}, erro, na_mensagem};
}

struct Caso {
    const char* nome;
    QString arquivo;
    std::optional<qsizetype> escolha; ///< the picker's answer; nullopt cancels
    QStringList oferecidas;           ///< file names the picker must show ("" when not shown)
    Esperado esperado;
};

class AbrirArquivo : public testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(pasta.isValid()); }

    QString caminho(const QString& nome) const { return pasta.filePath(nome); }

    // Returns the path so a case can build its archive inline in the table.
    QString zip(const QString& nome, const QList<EntradaZip>& entradas)
    {
        const QString c = caminho(nome);
        criar_zip(c, entradas);
        return c;
    }

    QTemporaryDir pasta;
};

// Every file below `raiz`, as relative paths.
QStringList ficheiros_em(const QString& raiz)
{
    QStringList lista;
    // Hidden and system files are listed too, so a leftover hidden temporary file is caught; the
    // sort makes the before and after lists comparable.
    QDirIterator it(raiz, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        lista.append(QDir(raiz).relativeFilePath(it.next()));
    }
    lista.sort();
    return lista;
}

TEST_F(AbrirArquivo, AbreAEntradaCertaOuDizPorQue)
{
    // 10 MiB of zeros packs into a small entry whose unpacked size should be refused with the
    // grande error.
    const QByteArray zeros(10 * 1024 * 1024, '\0');
    const QByteArray inteiro = [&] {
        const QString c = caminho(u"inteiro.zip"_s);
        criar_zip(c, {{"a.srt", srt(u"A"_s)}, {"b.srt", srt(u"B"_s)}});
        return ler(c);
    }();
    // Half of a valid zip loses the directory at its end, which the case expects reported as
    // danificado.
    escrever(caminho(u"cortado.zip"_s), inteiro.left(inteiro.size() / 2));
    const QString protegido = caminho(u"protegido.zip"_s);
    ASSERT_TRUE(servicos::zip_gravar_entrada(protegido, u"a.srt"_s, srt(u"A"_s), "segredo"));
    // A two-byte file with an extension that is not handled, expected to report sem_legendas.
    escrever(caminho(u"outro.7z"_s), "7z");

    // Every zip() call runs while the array is built, before any case is checked; "escolha
    // cancelada" reuses varias.zip from the case above it. The picker shows bare file names, and
    // it is not consulted when only one subtitle or none is found, so oferecidas stays empty.
    const Caso casos[] = {
        {"zip com uma legenda em pastas",
         zip(u"uma.zip"_s, {{"leia-me.txt", "x"}, {"a/b/c/Filme.srt", srt(u"Uma só"_s)}}),
         std::nullopt,
         {},
         abre(u"Filme.srt"_s, u"Uma só 5."_s)},
        {"zip com várias: a segunda",
         zip(u"varias.zip"_s, {{"um.srt", srt(u"Primeira"_s)},
                               {"notas.txt", "x"},
                               {"pasta/DOIS.SRT", srt(u"Segunda"_s)}}),
         1,
         {u"um.srt"_s, u"DOIS.SRT"_s},
         abre(u"DOIS.SRT"_s, u"Segunda 3."_s)},
        {"zip com várias: escolha cancelada",
         caminho(u"varias.zip"_s),
         std::nullopt,
         {u"um.srt"_s, u"DOIS.SRT"_s},
         falha(ErroArquivoLegenda::nenhuma_escolhida, {})},
        {"zip sem legendas",
         zip(u"nenhuma.zip"_s,
             {{"leia-me.txt", "x"}, {"filme.srt.txt", srt(u"X"_s)}, {"srt", "x"}}),
         0,
         {},
         falha(ErroArquivoLegenda::sem_legendas, u"nenhuma.zip"_s)},
        {"nome CP850",
         zip(u"cp850.zip"_s, {{"Ac\x87\xc6o.srt", srt(u"Acção"_s)}}),
         std::nullopt,
         {},
         abre(u"Acção.srt"_s, u"Acção 2."_s)},
        {"nome UTF-8",
         zip(u"utf8.zip"_s, {{"Coração.srt", srt(u"Coração"_s)}}),
         std::nullopt,
         {},
         abre(u"Coração.srt"_s, u"Coração 4."_s)},
        {"nome que sobe pastas",
         zip(u"sobe.zip"_s, {{"../../x.srt", srt(u"Sobe"_s)}}),
         std::nullopt,
         {},
         abre(u"x.srt"_s, u"Sobe 1."_s)},
        {"nome absoluto",
         zip(u"absoluto.zip"_s, {{"/etc/x.srt", srt(u"Absoluto"_s)}}),
         std::nullopt,
         {},
         abre(u"x.srt"_s, u"Absoluto 1."_s)},
        {"nome com unidade",
         zip(u"unidade.zip"_s, {{"C:\\x.srt", srt(u"Unidade"_s)}}),
         std::nullopt,
         {},
         abre(u"x.srt"_s, u"Unidade 1."_s)},
        {"zip cortado",
         caminho(u"cortado.zip"_s),
         0,
         {},
         falha(ErroArquivoLegenda::danificado, u"cortado.zip"_s)},
        {"zip com palavra-passe",
         protegido,
         std::nullopt,
         {},
         falha(ErroArquivoLegenda::senha, u"protegido.zip"_s)},
        {"bomba acima do limite",
         zip(u"bomba.zip"_s, {{"bomba.srt", zeros}}),
         std::nullopt,
         {},
         falha(ErroArquivoLegenda::grande, u"bomba.srt"_s)},
        {"entrada vazia",
         zip(u"vazia.zip"_s, {{"vazia.srt", {}}}),
         std::nullopt,
         {},
         falha(ErroArquivoLegenda::extraccao_vazia, u"vazia.srt"_s)},
        {"arquivo inexistente",
         caminho(u"nao_existe.zip"_s),
         std::nullopt,
         {},
         falha(ErroArquivoLegenda::inexistente, u"nao_existe.zip"_s)},
        {"outra extensão",
         caminho(u"outro.7z"_s),
         std::nullopt,
         {},
         falha(ErroArquivoLegenda::sem_legendas, {})},
        {"rar 4 com uma",
         fixture_rar("rar4_uma.rar"),
         std::nullopt,
         {},
         abre(u"filme.srt"_s, u"Uma só legenda 5."_s)},
        {"rar 4 com várias",
         fixture_rar("rar4_varias.rar"),
         1,
         {u"primeira.srt"_s, u"Coração.SRT"_s, u"filme.sub"_s},
         abre(u"Coração.SRT"_s, u"Legenda do coração 2."_s)},
        {"rar 4 sólido: a segunda",
         fixture_rar("rar4_solida.rar"),
         1,
         {u"primeira.srt"_s, u"segunda.srt"_s},
         abre(u"segunda.srt"_s, u"Segunda da sólida 5."_s)},
        {"rar 5 com uma",
         fixture_rar("rar5_uma.rar"),
         std::nullopt,
         {},
         abre(u"filme.srt"_s, u"Uma só em RAR 5 1."_s)},
        {"rar 5 com várias",
         fixture_rar("rar5_varias.rar"),
         1,
         {u"episódio 1.srt"_s, u"episódio 2.srt"_s},
         abre(u"episódio 2.srt"_s, u"Segundo episódio 2."_s)},
        {"rar 5 sólido",
         fixture_rar("rar5_solida.rar"),
         0,
         {u"primeira.srt"_s, u"segunda.srt"_s},
         abre(u"primeira.srt"_s, u"Primeira da sólida 5 1."_s)},
    };

    const QString temporaria = servicos::pasta_temporaria();
    ASSERT_FALSE(temporaria.isEmpty());
    const QStringList fora_antes = ficheiros_em(pasta.path());
    // The folder above the temp folder, used to check that "../../x.srt" wrote nothing outside it;
    // the check at 506 shows temporaria ends with '/'.
    const QString pai_temporaria = QFileInfo(temporaria + u".."_s).canonicalFilePath();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        QStringList oferecidas;
        // Records every offered file name and answers with the case's choice; nullopt cancels the
        // pick.
        const analise::EscolherEntrada escolher = [&](const QList<EntradaLegenda>& entradas) {
            for (const EntradaLegenda& e : entradas) {
                oferecidas.append(e.ficheiro);
            }
            return c.escolha;
        };
        const auto r = analise::ler_str_zip(c.arquivo, {}, escolher);
        EXPECT_EQ(oferecidas, c.oferecidas);
        // A copy made where an error was expected is removed so it cannot sway later cases or the
        // final file check.
        if (c.esperado.erro && r.ok()) {
            ADD_FAILURE() << "opened: " << r->copia.toStdString();
            QFile::remove(r->copia);
            continue;
        }
        if (c.esperado.erro) {
            EXPECT_EQ(r.erro().codigo, static_cast<int>(*c.esperado.erro));
            EXPECT_FALSE(r.erro().mensagem.isEmpty());
            // With an empty na_mensagem this only requires some message, already checked as
            // non-empty.
            EXPECT_TRUE(r.erro().mensagem.contains(c.esperado.na_mensagem))
                << r.erro().mensagem.toStdString();
            continue;
        }
        if (!r.ok()) {
            ADD_FAILURE() << "refused: " << r.erro().mensagem.toStdString();
            continue;
        }
        // In the archive's own folder of the temp folder, under the entry's file name.
        EXPECT_EQ(QFileInfo(r->copia).fileName(), c.esperado.copia);
        // The copy's grandparent plus '/' must be the temp folder, so each copy sits in a
        // per-archive folder right below it.
        EXPECT_EQ(QFileInfo(QFileInfo(r->copia).absolutePath()).absolutePath() + u'/', temporaria);
        EXPECT_EQ(r->entrada.ficheiro, c.esperado.copia);
        const auto doc = analise::AbrirFicheiroLegenda(r->copia, {});
        if (!doc.ok()) {
            ADD_FAILURE() << "the copy does not open: " << doc.erro().mensagem.toStdString();
            QFile::remove(r->copia);
            continue;
        }
        // The joined texts must hold the phrase, e.g. "Segunda 3." from the third entry of
        // srt("Segunda").
        EXPECT_TRUE(colunas::texto(*doc).join(u' ').contains(c.esperado.frase))
            << colunas::texto(*doc).join(u' ').toStdString();
        QFile::remove(r->copia);
    }
    // Nothing was written beside the archives, above the temp folder or at the names' paths.
    QStringList fora_depois = ficheiros_em(pasta.path());
    // The archives' folder must hold the same files as before the cases ran.
    EXPECT_EQ(fora_depois, fora_antes);
    // Planted names must not have been written where "../", "/etc" or "C:\" would point.
    EXPECT_FALSE(QFileInfo::exists(pai_temporaria + u"/x.srt"_s));
    EXPECT_FALSE(QFileInfo::exists(u"/etc/x.srt"_s));
    EXPECT_FALSE(QFileInfo::exists(u"C:\\x.srt"_s));
}

// Only names whose last part ends in .srt or .sub, in any case, are kept in their order; each
// keeps the full name, the file name and the folder. Both '/' and '\' split folders, and names
// ending in a separator are dropped.
TEST(EntradasLegenda, SoNomesQueAcabamNaExtensao)
{
    const QList<EntradaLegenda> esperado = {
        {u"a/b/Filme.SRT"_s, u"Filme.SRT"_s, u"a/b"_s},
        {u"x.sub"_s, u"x.sub"_s, QString()},
        {u"C:\\pasta\\y.srt"_s, u"y.srt"_s, u"C:\\pasta"_s},
    };
    EXPECT_EQ(analise::entradas_legenda({u"a/b/Filme.SRT"_s, u"filme.srt.txt"_s, u"x.sub"_s,
                                         u"semponto.srt/"_s, u"legendasrt"_s, u"x.s"_s,
                                         u"C:\\pasta\\y.srt"_s, u"pasta/"_s}),
              esperado);
}

TEST_F(AbrirArquivo, CopiaGuardaOsBytesDaEntrada)
{
    // Windows-1252 bytes that a re-encoding would lose; the load detects them itself.
    const QByteArray ansi = srt(u"x"_s).replace("x", "Cora\xE7\xE3o \x80");
    const auto r = analise::ler_str_zip(zip(u"ansi.zip"_s, {{"ansi.srt", ansi}}), {}, {});
    ASSERT_TRUE(r.ok());
    // The copy must hold the entry's bytes exactly; recognising the encoding is left to the load.
    EXPECT_EQ(ler(r->copia), ansi);
    const auto doc = analise::AbrirFicheiroLegenda(r->copia, {});
    ASSERT_TRUE(doc.ok());
    // The load detects the ANSI encoding from the copy's bytes on its own.
    EXPECT_EQ(doc->codificacao_legenda, servicos::Codificacao::ansi);
    EXPECT_TRUE(colunas::texto(*doc).first().contains(u"Coração €"_s));
    QFile::remove(r->copia);
}

// Two archives whose entries share a file name: the second copy never replaces the first (which
// may hold saved corrections); each archive keeps one place, reused when it is opened again.
TEST_F(AbrirArquivo, CadaArquivoTemASuaCopia)
{
    // Both archives are named um.zip in different folders, and both entries end in filme.srt.
    QDir(pasta.path()).mkdir(u"outra"_s);
    const QString um = zip(u"um.zip"_s, {{"filme.srt", srt(u"Primeiro"_s)}});
    const QString dois = zip(u"outra/um.zip"_s, {{"pasta/filme.srt", srt(u"Segundo"_s)}});
    const auto a = analise::ler_str_zip(um, {}, {});
    ASSERT_TRUE(a.ok());
    const QByteArray corrigido = srt(u"Corrigido"_s);
    // Overwrites the first copy, standing in for corrections saved into it.
    escrever(a->copia, corrigido);
    const auto b = analise::ler_str_zip(dois, {}, {});
    ASSERT_TRUE(b.ok());
    // Same archive and entry file names still give a different copy, so the copy's folder depends
    // on more than those names.
    EXPECT_NE(b->copia, a->copia);
    EXPECT_EQ(ler(a->copia), corrigido);
    EXPECT_EQ(ler(b->copia), srt(u"Segundo"_s));
    const auto de_novo = analise::ler_str_zip(dois, {}, {});
    ASSERT_TRUE(de_novo.ok());
    // Opening the same archive again must reuse its place.
    EXPECT_EQ(de_novo->copia, b->copia);
    // The archive's folder is private and no planted link is followed into it.
    const QString pasta_copia = QFileInfo(a->copia).absolutePath();
    // The copy's folder must grant no group or other permissions.
    EXPECT_EQ(QFileInfo(pasta_copia).permissions() &
                  (QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
                   QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther),
              QFileDevice::Permissions());
    // Removes both copies and their folders so the first archive's folder path is free for the
    // link below.
    for (const auto& r : {a, b}) {
        QFile::remove(r->copia);
        QDir().rmdir(QFileInfo(r->copia).absolutePath());
    }
    const QTemporaryDir fora;
    // A symbolic link at that folder's path points elsewhere; opening the archive again must fail
    // and leave the link's target empty.
    ASSERT_TRUE(QFile::link(fora.path(), pasta_copia));
    EXPECT_FALSE(analise::ler_str_zip(um, {}, {}).ok());
    EXPECT_TRUE(QDir(fora.path()).isEmpty());
    // Removes the link itself, not its target.
    QFile::remove(pasta_copia);
}

} // namespace
