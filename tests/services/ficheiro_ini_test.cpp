/*
 * Tests FicheiroIni through real files, each in its own QTemporaryDir. Files are opened with
 * abrir, read and written in memory with ler and escrever, and written back with guardar. The byte
 * helpers prepare and inspect files outside the class, so each case can check the exact bytes and
 * encoding a save leaves on disk.
 */
#include "services/ficheiro_ini.h"

#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace Qt::Literals::StringLiterals;

namespace {

using servicos::FicheiroIni;

QByteArray ler_bytes(const QString& caminho)
{
    QFile f(caminho);
    // A file that cannot be opened reads as empty, just like an empty file.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void escrever_bytes(const QString& caminho, const QByteArray& dados)
{
    QFile f(caminho);
    // The ASSERT only leaves this helper, and the calling test keeps running.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(dados);
}

TEST(FicheiroIni, Utf16BigEndianLidoEGuardadoSemPerdas)
{
    QTemporaryDir dir;
    const QString caminho = dir.filePath(u"def.ini"_s);
    QStringEncoder be(QStringConverter::Utf16BE);
    // A byte-order mark followed by big-endian UTF-16 text, with CR LF breaks.
    escrever_bytes(caminho, "\xFE\xFF"_ba + QByteArray(be(u"[Geral]\r\nNome=Ação\r\n"_s)));

    FicheiroIni ini = FicheiroIni::abrir(caminho);
    // The lower-case section and key names still find "[Geral]" and "Nome".
    EXPECT_EQ(ini.ler(u"geral", u"nome", u"?"_s), u"Ação"_s);
    ini.escrever(u"Geral", u"Outra", u"x"_s);
    ASSERT_TRUE(ini.guardar().ok());
    // After a save that adds a key, the non-ASCII value still reads back the same.
    EXPECT_EQ(FicheiroIni::abrir(caminho).ler(u"Geral", u"Nome", u"?"_s), u"Ação"_s);
}

TEST(FicheiroIni, QuebraDeLinhaNoValorNaoCriaChaves)
{
    QTemporaryDir dir;
    const QString caminho = dir.filePath(u"def.ini"_s);
    FicheiroIni ini = FicheiroIni::abrir(caminho);
    ini.escrever(u"Geral", u"Recente", u"a\r\n[Outra]\nchave=1"_s);
    ASSERT_TRUE(ini.guardar().ok());

    const FicheiroIni relido = FicheiroIni::abrir(caminho);
    // The whole value stays on one key line, so the file holds only the section header and that
    // one line.
    EXPECT_EQ(relido.linhas().size(), 2);
    EXPECT_EQ(relido.ler(u"Outra", u"chave", u"nada"_s), u"nada"_s);
}

TEST(FicheiroIni, EscreverELerEUmPontoFixo)
{
    const QString valores[] = {u" "_s,     u"  a "_s, u"\t"_s, u"\"a\""_s, u"'a'"_s,
                               u"''a''"_s, u"\""_s,   u"'"_s,  u"a\""_s,   u"\"a"_s,
                               u"\" \""_s, u"x y"_s,  u""_s};
    QTemporaryDir dir;
    const QString caminho = dir.filePath(u"def.ini"_s);
    for (const QString& valor : valores) {
        SCOPED_TRACE(valor.toStdString());
        for (int vez = 0; vez < 2; ++vez) {
            FicheiroIni ini = FicheiroIni::abrir(caminho);
            // The first pass writes the value, and the second writes back what was read, so
            // reading and then writing must leave the value unchanged.
            ini.escrever(u"Geral", u"Pasta", vez == 0 ? valor : ini.ler(u"Geral", u"Pasta", {}));
            ASSERT_TRUE(ini.guardar().ok());
            EXPECT_EQ(FicheiroIni::abrir(caminho).ler(u"Geral", u"Pasta", u"?"_s), valor);
        }
    }
    // A text whose Windows-1252 bytes would start with a byte-order mark goes in UTF-16.
    escrever_bytes(caminho, "\xFE\xFF\0\xFF\0\xFE"_ba);
    FicheiroIni marca = FicheiroIni::abrir(caminho);
    marca.escrever(u"Geral", u"Pasta", u"x"_s);
    ASSERT_TRUE(marca.guardar().ok());
    // Comparing every line shows the saved file is read back in the encoding it was written in.
    EXPECT_EQ(FicheiroIni::abrir(caminho).linhas(), marca.linhas());

    // A value stored by hand keeps its reading: one pair of quotes is removed.
    escrever_bytes(caminho, "[Geral]\r\nPasta= ''a'' \r\n");
    // Spaces around the quoted value are dropped, and then the outer pair of quotes is dropped.
    EXPECT_EQ(FicheiroIni::abrir(caminho).ler(u"Geral", u"Pasta", {}), u"'a'"_s);
}

TEST(FicheiroIni, FicheiroGrandeDemaisNaoEReescrito)
{
    QTemporaryDir dir;
    const QString caminho = dir.filePath(u"def.ini"_s);
    // One byte past the limit is enough to refuse.
    const QByteArray grande(FicheiroIni::max_bytes + 1, 'x');
    escrever_bytes(caminho, grande);

    FicheiroIni ini = FicheiroIni::abrir(caminho);
    ini.escrever(u"Geral", u"Nome", u"x"_s);
    EXPECT_FALSE(ini.guardar().ok());
    // The refused save leaves every byte of the file as it was.
    EXPECT_EQ(ler_bytes(caminho), grande);
}

// A save that would write the bytes the file holds leaves it alone (an atomic write replaces the
// file, so its inode tells); any other save writes, also one that goes back to the first text.
TEST(FicheiroIni, GuardarSemAlteracoesNaoReescreve)
{
    QTemporaryDir dir;
    const QString caminho = dir.filePath(u"def.ini"_s);
    const QByteArray original = "[Geral]\r\nNome=A\xE7\xE3o\r\n"_ba; // Windows-1252
    escrever_bytes(caminho, original);
    const auto inode = [&caminho] {
        struct stat info {};
        // A failed stat gives 0, which would fail the comparisons below instead of passing them.
        return ::stat(caminho.toLocal8Bit().constData(), &info) == 0 ? info.st_ino : ino_t{0};
    };
    const ino_t primeiro = inode();

    FicheiroIni ini = FicheiroIni::abrir(caminho);
    // The new value encodes to exactly the bytes already stored, so guardar must not replace the
    // file.
    ini.escrever(u"Geral", u"Nome", u"Ação"_s);
    ASSERT_TRUE(ini.guardar().ok());
    EXPECT_EQ(inode(), primeiro);

    ini.escrever(u"Geral", u"Nome", u"Outro"_s);
    ASSERT_TRUE(ini.guardar().ok());
    EXPECT_NE(inode(), primeiro);
    ini.escrever(u"Geral", u"Nome", u"Ação"_s);
    ASSERT_TRUE(ini.guardar().ok());
    // Returning to the first value produces the original Windows-1252 bytes again.
    EXPECT_EQ(ler_bytes(caminho), original);

    // LF breaks are not the bytes a save writes: the file is written in CR LF.
    escrever_bytes(caminho, "[Geral]\nNome=x\n"_ba);
    // guardar is called with no changes at all, yet it still writes, because the file's LF breaks
    // differ from the CR LF a save produces.
    ASSERT_TRUE(FicheiroIni::abrir(caminho).guardar().ok());
    EXPECT_EQ(ler_bytes(caminho), "[Geral]\r\nNome=x\r\n"_ba);
}

} // namespace
