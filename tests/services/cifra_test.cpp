/*
 * Tests the text cipher services in separate cases: the round trip of encryptar and desencryptar,
 * how cipher length follows the AES blocks, and the cipher's character set. It also checks the
 * fast AES and literal-decoding routines against their reference routines, fixed known ciphers,
 * empty results on bad input, apostrophe collapsing and key-size choice. Further cases cover
 * base64 padding mapping, the built-in catalogues and the caching done inside an
 * EscopoDescodificacao. The random cases use seeded QRandomGenerator objects, so every run sees
 * the same inputs.
 */
#include "catalogo_textos.h"
#include "referencias/referencias.h"
#include "services/config_cifra.h"
#include "services/encryptar_AES.h"
#include "services/morvanti_scrambler.h"
#include "textos/servicos.h"

#include <QDir>
#include <QHash>
#include <QRandomGenerator>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

using servicos::desencryptar;
using servicos::encryptar;

TEST(Cifra, ComprimentoSegueOsBlocos)
{
    // Cipher lengths are base64 sizes of whole 16-byte blocks: 16 bytes give 24 characters, 32
    // give 44, 48 give 64 and 64 give 88. The step from 7 to 8 clear bytes, which moves from one
    // block to two, shows the table expects nine more bytes alongside the text (7 + 9 = 16).
    const struct {
        int claro;
        qsizetype cifrado;
    } casos[] = {{0, 24},  {7, 24},   {8, 44},   {23, 44},  {24, 64},  {39, 64},  {40, 88},
                 {55, 88}, {56, 108}, {71, 108}, {72, 128}, {87, 128}, {88, 152}, {103, 152}};

    for (const auto& c : casos) {
        SCOPED_TRACE(c.claro);
        const QByteArray texto(c.claro, 'a');
        const QByteArray cifra = encryptar(texto, QByteArray(servicos::config::chave_textos));
        EXPECT_EQ(cifra.size(), c.cifrado);
        EXPECT_EQ(desencryptar(cifra, QByteArray(servicos::config::chave_textos)), texto);
        for (const char ch : cifra) {
            // Base64's "=/+" are written ".!?", so a cipher holds only alphanumerics and those
            // three marks.
            EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(ch)) || ch == '.' || ch == '!' ||
                        ch == '?');
        }
    }
}

// The block functions give what the EVP interface gives, both ways, for every key size.
TEST(Cifra, AesRapidaIgualAReferencia)
{
    QRandomGenerator gerador(20261214);
    const auto bytes = [&gerador](qsizetype n) {
        QByteArray b(n, Qt::Uninitialized);
        for (char& c : b)
            c = static_cast<char>(gerador.bounded(256));
        return b;
    };
    for (int i = 0; i < 300; ++i) {
        // Key lengths 0 to 39 reach all three key sizes that bits_chave_aes picks: up to 16 bytes,
        // 17 to 24 bytes, and 25 or more.
        const QByteArray chave = bytes(gerador.bounded(40));
        // bounded(1, 9) gives 1 to 8, so the data is always 16 to 128 bytes in whole blocks.
        const QByteArray dados = bytes(16 * gerador.bounded(1, 9));
        SCOPED_TRACE(i);
        for (const bool cifrar : {true, false})
            EXPECT_EQ(servicos::aplicar_aes(dados, chave, cifrar),
                      servicos::aplicar_aes_referencia(dados, chave, cifrar));
    }
    // Ten bytes are not a whole block, and deciphering them gives an empty result rather than a
    // partial one.
    EXPECT_TRUE(servicos::aplicar_aes("incompleto", "chave", false).isEmpty());
}

// The stack-buffer road of descodificar_literal gives what the general routines give, for whole
// ciphers, damaged ones and noise.
TEST(Cifra, DescodificacaoRapidaIgualAReferencia)
{
    QRandomGenerator gerador(1500);
    // The damage alphabet mixes cipher characters, raw base64 marks, an apostrophe, bytes above
    // 0x7F and a space, so the damaged text can be invalid in several ways.
    const QByteArray alfabeto("ABCXYZabcxyz0189.!?=/+'\x80\xe9 ");
    for (int i = 0; i < 3000; ++i) {
        QByteArray claro(gerador.bounded(120), Qt::Uninitialized);
        for (char& c : claro)
            c = gerador.bounded(4) == 0 ? '\'' : static_cast<char>(gerador.bounded(0x20, 0x100));
        QByteArray cifra = encryptar(claro, QByteArray(servicos::config::chave_textos));
        // The four branches are chosen with equal odds: the cipher left whole, one character
        // replaced, the cipher cut short, or one to three dots put in front.
        switch (gerador.bounded(4)) {
        case 0: // whole
            break;
        case 1:
            cifra[gerador.bounded(cifra.size())] = alfabeto[gerador.bounded(alfabeto.size())];
            break;
        case 2:
            // bounded(n) is below n, so the cipher always loses at least its last character.
            cifra.truncate(gerador.bounded(cifra.size()));
            break;
        default:
            cifra.prepend(QByteArray(gerador.bounded(1, 4), '.'));
            break;
        }
        // fromLatin1 maps each byte to one unit, so the high bytes from the damage alphabet reach
        // the decoder unchanged.
        const QString texto = QString::fromLatin1(cifra);
        SCOPED_TRACE(texto.toStdString());
        EXPECT_EQ(servicos::descodificar_literal(texto),
                  servicos::descodificar_literal_referencia(texto));
    }
}

// The cipher never changes between builds: what one enciphered, every other reads. The values
// come from "openssl enc" (CBC, zero IV) over the text, the default marker and NUL padding, with
// the key padded by NULs, base64 reversed and "=/+" written ".!?".
TEST(Cifra, MesmoTextoMesmaCifra)
{
    // The known ciphers below hold only for this marker; any other marker changes every block.
    if (QByteArrayView(servicos::config::marca_integridade) != "#vx-mk09#") {
        GTEST_SKIP() << "the known ciphers were made with the default integrity marker";
    }

    const struct {
        const char* nome;
        QByteArray texto;
        QByteArray chave;
        QByteArray cifra;
    } casos[] = {
        {"um bloco, chave de 128 bits", "legenda", "chave", "..gm1nNLhGC!osJ36cr!HjhS"},
        {"dois blocos, chave de 192 bits", "Ol\xe1, mundo", "uma chave de vinte e qua",
         ".0C65ugl0it?0AIIRdVmEFgVLt8M2I39lXdhrGx67Mb9"},
    };

    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(encryptar(c.texto, c.chave), c.cifra);
        EXPECT_EQ(desencryptar(c.cifra, c.chave), c.texto);
    }
}

// A wrong key, a changed last character, an empty text, non-base64 text and a cut-short cipher
// must all give an empty array, not garbage.
TEST(Cifra, ChaveErradaOuTextoEstragadoDaVazio)
{
    const QByteArray cifra = encryptar("Olá, mundo", "chave-certa");
    EXPECT_EQ(desencryptar(cifra, "chave-errada"), QByteArray());
    QByteArray estragada = cifra;
    // The replacement always differs from the old character, so the cipher really is damaged.
    estragada[estragada.size() - 1] = estragada.back() == 'A' ? 'B' : 'A';
    EXPECT_EQ(desencryptar(estragada, "chave-certa"), QByteArray());
    EXPECT_EQ(desencryptar("", "chave-certa"), QByteArray());
    EXPECT_EQ(desencryptar("nao e base64 %%%", "chave-certa"), QByteArray());
    // Twenty base64 characters decode to 15 bytes, which is short of one block.
    EXPECT_EQ(desencryptar(cifra.left(20), "chave-certa"), QByteArray());
}

TEST(Cifra, ApostrofosRepetidosColapsam)
{
    const QByteArray chave = "k";
    EXPECT_EQ(desencryptar(encryptar("d''agua", chave), chave), "d'agua");
    EXPECT_EQ(desencryptar(encryptar("a''''b", chave), chave), "a'b");
    // With Apostrofos::Manter, repeated apostrophes come back as they were written.
    EXPECT_EQ(desencryptar(encryptar("a''''b", chave), chave, servicos::Apostrofos::Manter),
              "a''''b");
}

TEST(Cifra, TamanhoDaChaveAes)
{
    // An empty key still takes the 128-bit size.
    EXPECT_EQ(servicos::bits_chave_aes(0), 128);
    EXPECT_EQ(servicos::bits_chave_aes(16), 128);
    EXPECT_EQ(servicos::bits_chave_aes(17), 192);
    EXPECT_EQ(servicos::bits_chave_aes(24), 192);
    EXPECT_EQ(servicos::bits_chave_aes(25), 256);
    const QByteArray k16(16, 'k');
    const QByteArray k17 = k16 + 'k';
    const QByteArray k25(25, 'k');
    // Crossing a key-size threshold changes the cipher even though the key bytes only grow by one.
    EXPECT_NE(encryptar("texto", k16), encryptar("texto", k17));
    EXPECT_NE(encryptar("texto", k17), encryptar("texto", k25));
    EXPECT_EQ(desencryptar(encryptar("texto", k25), k25), "texto");
}

TEST(Cifra, PreenchimentoDaBase64ViraPontosIniciais)
{
    // One block gives 16 bytes, whose base64 ends in "==".
    EXPECT_TRUE(encryptar("", "k").startsWith(".."));
    EXPECT_EQ(servicos::preencher_nulos("", 32).size(), 32);
    EXPECT_EQ(servicos::preencher_nulos(QByteArray(32, 'x'), 32).size(), 32);
    EXPECT_EQ(servicos::preencher_nulos(QByteArray(14, 'x'), 32).size(), 32);
    // The mapping reverses the text and swaps "=/+" for ".!?", so the trailing "==" padding
    // becomes leading "..".
    EXPECT_EQ(servicos::mapa_base64_codificar("a+b/c=="), "..c!b?a");
    EXPECT_EQ(servicos::mapa_base64_descodificar("..c!b?a"), "a+b/c==");
}

TEST(Cifra, TextoEmbutidoForaDoAnsiPerdeSo)
{
    EXPECT_EQ(servicos::descodificar_literal(servicos::codificar_literal(u"Ação — «já»"_s)),
              u"Ação — «já»"_s);
    // Text that is not a valid cipher decodes to a null QString.
    EXPECT_EQ(servicos::descodificar_literal(u"lixo"_s), QString());
}

// Every text of every catalogue deciphers back to its source value.
TEST(Cifra, CatalogosDecifram)
{
    // Built-in ciphers are indexed by name so that each catalogue row can find its cipher.
    QHash<QString, const char16_t*> gerados;
    for (const auto& t : textos::catalogo_servicos) {
        gerados.insert(QString::fromUtf16(t.nome), t.cifra);
    }
    const QDir pasta(QStringLiteral(VX_FONTE "/resources/textos"));
    const QStringList ficheiros = pasta.entryList({u"*.tsv"_s}, QDir::Files);
    ASSERT_FALSE(ficheiros.isEmpty());
    for (const QString& nome : ficheiros) {
        const auto catalogo = ferramentas::ler_catalogo(pasta.filePath(nome));
        ASSERT_TRUE(catalogo.erro.isEmpty()) << qPrintable(catalogo.erro);
        for (const auto& t : catalogo.textos) {
            // Only rows whose name is in this library's generated catalogue are compared.
            if (!gerados.contains(t.nome)) {
                continue; // catalogue of a later library, checked by its own tests
            }
            EXPECT_EQ(servicos::descodificar_literal(gerados.value(t.nome)), t.valor)
                << qPrintable(t.nome);
        }
    }
}

} // namespace

namespace {

// Inside a decoding scope, texts are deciphered once and still come back right, also when a
// temporary reuses the address of an earlier one.
TEST(Cifra, EscopoDeDescodificacao)
{
    const QString a = servicos::codificar_literal(u"primeiro"_s);
    const QString b = servicos::codificar_literal(u"segundos"_s);
    const servicos::EscopoDescodificacao escopo;
    EXPECT_EQ(servicos::descodificar_literal(a), u"primeiro"_s);
    EXPECT_EQ(servicos::descodificar_literal(a), u"primeiro"_s);
    QString reutilizado = a;
    // detach gives the copy its own buffer, whose address can then be reused in place for other
    // content.
    reutilizado.detach();
    const QChar* endereco = reutilizado.constData();
    EXPECT_EQ(servicos::descodificar_literal(reutilizado), u"primeiro"_s);
    // Both words are eight units long, so the overwrite keeps the same buffer and address with new
    // content.
    std::copy(b.begin(), b.end(), reutilizado.data());
    // If the address changed, the check below would not test reuse of one address.
    ASSERT_EQ(reutilizado.constData(), endereco);
    EXPECT_EQ(servicos::descodificar_literal(reutilizado), u"segundos"_s);
    {
        const servicos::EscopoDescodificacao interior;
        EXPECT_EQ(servicos::descodificar_literal(b), u"segundos"_s);
    }
    EXPECT_EQ(servicos::descodificar_literal(b), u"segundos"_s);
}

// Data made from built-in texts is made once per scope (an inner scope shares the outer one's)
// and goes with it; without a scope it is made at each call.
TEST(Cifra, DerivadoNoEscopo)
{
    // Only the address of chave is used, as the key for the derived data.
    const int chave = 0;
    int feitos = 0;
    const auto fazer = [&feitos] {
        ++feitos;
        return QString::number(feitos);
    };
    EXPECT_EQ(*servicos::derivado_no_escopo<QString>(&chave, fazer), u"1"_s);
    // With no scope open, fazer runs again on every call.
    EXPECT_EQ(*servicos::derivado_no_escopo<QString>(&chave, fazer), u"2"_s);
    {
        const servicos::EscopoDescodificacao escopo;
        EXPECT_EQ(*servicos::derivado_no_escopo<QString>(&chave, fazer), u"3"_s);
        {
            const servicos::EscopoDescodificacao interior;
            // An inner scope reuses what the outer scope already made, so fazer does not run.
            EXPECT_EQ(*servicos::derivado_no_escopo<QString>(&chave, fazer), u"3"_s);
        }
        EXPECT_EQ(*servicos::derivado_no_escopo<QString>(&chave, fazer), u"3"_s);
    }
    const servicos::EscopoDescodificacao seguinte;
    // The earlier scope's data ended with that scope, so a new scope makes the data again.
    EXPECT_EQ(*servicos::derivado_no_escopo<QString>(&chave, fazer), u"4"_s);
}

} // namespace
