#include "services/crc32.h"
#include "services/ficheiros.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// Bit by bit, the reflected polynomial 0xEDB88320: the reference the block reader must equal.
quint32 crc32_referencia(const QByteArray& dados)
{
    quint32 crc = 0xFFFFFFFFU;
    for (const char c : dados) {
        crc ^= static_cast<quint8>(c);
        for (int bit = 0; bit < 8; ++bit) {
            crc = (crc & 1U) != 0 ? (crc >> 1) ^ 0xEDB88320U : crc >> 1;
        }
    }
    return ~crc;
}

QString escrever(const QTemporaryDir& pasta, const QString& nome, const QByteArray& dados)
{
    const QString c = pasta.filePath(nome);
    QFile f(c);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(dados);
    return c;
}

TEST(Crc32, ValorDeVerificacaoEFicheiroVazio)
{
    QTemporaryDir pasta;
    const auto nove = servicos::crc32_ficheiro(escrever(pasta, u"nove"_s, "123456789"));
    ASSERT_TRUE(nove.ok());
    EXPECT_EQ(*nove, u"CBF43926"_s);
    const auto vazio = servicos::crc32_ficheiro(escrever(pasta, u"vazio"_s, {}));
    ASSERT_TRUE(vazio.ok());
    EXPECT_EQ(*vazio, u"00000000"_s);
}

// Sizes around the block: less than one, exactly one (the last, empty read ends the loop), a
// few, and many with a tail; every byte value present.
TEST(Crc32, LeituraPorBlocos)
{
    constexpr qint64 bloco = 256;

    struct Caso {
        const char* nome;
        qsizetype tamanho;
        qint64 bloco;
    };

    const Caso casos[] = {
        {"menos de um bloco", 255, bloco},
        {"um bloco", bloco, bloco},
        {"dois blocos", 2 * bloco, bloco},
        {"muitos blocos e resto", 37 * bloco + 11, bloco},
        {"bloco por omissao", 5 * servicos::bloco_crc32_bytes + 3, servicos::bloco_crc32_bytes},
    };
    QTemporaryDir pasta;
    // One case; a failed step ends that case only.
    const auto calcular = [&](const Caso& caso) {
        QByteArray dados(caso.tamanho, Qt::Uninitialized);
        for (qsizetype i = 0; i < dados.size(); ++i) {
            dados[i] = static_cast<char>((i * 7 + i / 256) & 0xFF);
        }
        const QString f = escrever(pasta, QString::number(caso.tamanho), dados);
        const QString esperado = servicos::hex32(crc32_referencia(dados));
        const auto r = servicos::crc32_ficheiro(f, caso.bloco);
        ASSERT_TRUE(r.ok());
        EXPECT_EQ(*r, esperado);
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        calcular(caso);
    }
}

TEST(Crc32, ZerosAEsquerdaMantidos)
{
    EXPECT_EQ(servicos::hex32(0x0000ABCDU), u"0000ABCD"_s);
    EXPECT_EQ(servicos::hex32(0xFFFFFFFFU), u"FFFFFFFF"_s);
}

TEST(Crc32, FicheiroIlegivel)
{
    QTemporaryDir pasta;
    const auto falta = servicos::crc32_ficheiro(pasta.filePath(u"nao_existe"_s));
    ASSERT_FALSE(falta.ok());
    EXPECT_EQ(falta.erro().codigo, servicos::codigo(servicos::ErroFicheiro::abrir));
    EXPECT_FALSE(falta.erro().mensagem.isEmpty());
    // A folder opens on some systems but never reads.
    EXPECT_FALSE(servicos::crc32_ficheiro(pasta.path()).ok());
}

} // namespace
