#include "services/encryptar_AES.h"
#include "services/ficheiros.h"
#include "services/funcoes_texto.h"
#include "services/leitura_arquivos.h"
#include "services/zip_morvanti.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <thread>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace {

using servicos::ErroZip;

QString fixture(const char* nome)
{
    return QStringLiteral(VX_FIXTURES "/") + QString::fromUtf8(nome);
}

QByteArray bytes_de(const QString& ficheiro)
{
    QFile f(ficheiro);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(ZipLeitura, ListaComBarrasInvertidas)
{
    EXPECT_EQ(servicos::zip_listar(fixture("sub_depois_srt_utf8.zip")),
              u"pasta\\filme.sub\r\npasta\\Filme.SRT\r\noutra.srt\r\n"_s);
    EXPECT_EQ(servicos::zip_listar(fixture("nome_cp850.zip")), u"Acção.srt\r\n"_s);
    EXPECT_EQ(servicos::zip_listar(fixture("danificado.zip")), QString());
    EXPECT_EQ(servicos::zip_listar(fixture("nao_existe.zip")), QString());
}

TEST(ZipLeitura, EntradaPorNome)
{
    const QString zip = fixture("sub_depois_srt_utf8.zip");

    const struct {
        const char* nome;
        QString entrada;
        QString contem;
    } casos[] = {
        {"barra invertida", u"pasta\\Filme.SRT"_s, u"Acção à noite ♪"_s},
        {"barra normal", u"pasta/Filme.SRT"_s, u"Acção à noite ♪"_s},
        {"ansi", u"outra.srt"_s, u"Coração já está"_s},
        {"caixa conta", u"pasta/filme.srt"_s, QString()},
        {"sem pasta", u"Filme.SRT"_s, QString()},
    };

    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        const QString texto = servicos::zip_ler_entrada(zip, c.entrada);
        if (c.contem.isEmpty())
            EXPECT_EQ(texto, QString());
        else
            EXPECT_TRUE(texto.contains(c.contem)) << texto.toStdString();
    }
    EXPECT_EQ(servicos::zip_ler_entrada(fixture("danificado.zip"), u"x"_s), QString());
}

TEST(ZipLeitura, PrimeiraSrt)
{
    EXPECT_TRUE(servicos::zip_ler_primeira_srt(fixture("sub_depois_srt_utf8.zip"))
                    .contains(u"Acção à noite"_s));
    EXPECT_TRUE(servicos::zip_ler_primeira_srt(fixture("srt_sem_ponto_ansi.zip"))
                    .contains(u"Coração já está"_s));
    EXPECT_EQ(servicos::zip_ler_primeira_srt(fixture("danificado.zip")), QString());
}

TEST(ZipLeitura, NomesComCaminhoNaoEscrevemNada)
{
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    const QString zip = pasta.filePath(u"a/nomes_com_caminho.zip"_s);
    ASSERT_TRUE(QDir().mkpath(pasta.filePath(u"a"_s)));
    ASSERT_TRUE(QFile::copy(fixture("nomes_com_caminho.zip"), zip));
    const QString temporaria = servicos::pasta_temporaria();
    const QStringList antes = QDir(temporaria).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);

    EXPECT_TRUE(servicos::zip_ler_entrada(zip, u"../fora.srt"_s).contains(u"Coração"_s));
    EXPECT_TRUE(servicos::zip_ler_entrada(zip, u"/etc/fora.srt"_s).contains(u"Coração"_s));
    EXPECT_TRUE(servicos::zip_ler_primeira_srt(zip).contains(u"Coração"_s));

    EXPECT_FALSE(QFileInfo::exists(pasta.filePath(u"fora.srt"_s)));
    EXPECT_FALSE(QFileInfo::exists(QDir(temporaria).filePath(u"../fora.srt"_s)));
    EXPECT_EQ(QDir(temporaria).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), antes);
}

TEST(ZipLeitura, NomeBaseDaEntrada)
{
    const struct {
        QString entrada;
        QString esperado;
    } casos[] = {
        {u"../x.srt"_s, u"x.srt"_s},
        {u"/etc/x.srt"_s, u"x.srt"_s},
        {u"a\\..\\x.srt"_s, u"x.srt"_s},
        {u"pasta/"_s, QString()},
        {u".."_s, QString()},
        {u"a/.."_s, QString()},
        {u"."_s, QString()},
        {QString(), QString()},
        {u"Filme.SRT"_s, u"Filme.SRT"_s},
    };

    for (const auto& c : casos) {
        SCOPED_TRACE(c.entrada.toStdString());
        EXPECT_EQ(servicos::nome_base_entrada(c.entrada), c.esperado);
    }
}

TEST(SenhaZip, VectoresFixos)
{
    servicos::ParametrosSenhaZip p;
    p.multiplicador = 31;
    p.deslocamento = 7;
    const QString letras = u"zyxwvutsrqponmlk"_s;
    for (int i = 0; i < 16; ++i)
        p.substituicao[static_cast<std::size_t>(i)] = letras[i].unicode();
    p.marcas = {u'q', u'r', u's', u't'};
    p.posicoes = {1, 10, 50, 84};
    EXPECT_EQ(
        servicos::derivar_senha_zip(u"ignorados_Acção.srt.lst"_s, p),
        u"q6v1y4r2zrczfndr3leubn0nao2zep2sbvez5u5kbz5s0y5ybsvfp8u7v5mey1zbu0was4r0rdm3q0k6u6xt"_s);
    EXPECT_EQ(
        servicos::derivar_senha_zip(QString(), p),
        u"q5n6o5renr8ubmdr1s0x1rbxds6x0l2s5x3w6lfpeu7o9rbkast4w0q5m8x4xar1v5v6r1ldtan3v5k8t1mt"_s);
    // The length times the multiplier wraps at 32 bits.
    p.multiplicador = 1 << 30;
    p.deslocamento = -5;
    EXPECT_EQ(
        servicos::derivar_senha_zip(u"xxx"_s, p),
        u"q0u5m2scwr1n0v3wfm7zeufm3raobq3obk7laqaw6t0mby2t2sv7u5t7u9merenas1v6mbmeqfp6s8s6m4wt"_s);
}

TEST(SenhaZip, ParametrosDaConstrucao)
{
    const servicos::ParametrosSenhaZip p = servicos::parametros_senha_zip();
    QString letras;
    for (const char16_t c : p.substituicao) {
        EXPECT_TRUE(c >= u'a' && c <= u'z');
        EXPECT_FALSE(letras.contains(QChar(c))) << "each digit needs its own letter";
        letras += QChar(c);
    }
    for (std::size_t i = 0; i < p.posicoes.size(); ++i)
        EXPECT_TRUE(p.posicoes[i] >= 1 && p.posicoes[i] <= 81 + static_cast<int>(i));

    const QString a = servicos::derivar_senha_zip(u"a.lst"_s);
    EXPECT_EQ(a.size(), 84);
    for (const QChar c : a)
        EXPECT_TRUE((c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'z'));
    EXPECT_EQ(servicos::derivar_senha_zip(u"a.lst"_s), a);
    EXPECT_NE(servicos::derivar_senha_zip(u"b.lst"_s), a);
    EXPECT_EQ(servicos::md5_texto(u"abc"_s), u"900150983cd24fb0d6963f7d28e17f72"_s);
    EXPECT_EQ(servicos::sha1_texto(u"abc"_s), u"a9993e364706816aba3e25717850c26c9cd0d89d"_s);
}

class Armazem : public ::testing::Test {
  protected:
    QTemporaryDir pasta;
    QString zip = pasta.filePath(u"erros.zip"_s);

    QString ler(const QString& entrada)
    {
        const auto r = servicos::zip_ler_texto_cifrado(zip, entrada);
        EXPECT_TRUE(r.ok()) << entrada.toStdString();
        return r.ok() ? r.valor() : u"<erro>"_s;
    }
};

TEST_F(Armazem, VariasEntradasSubstituirEAcrescentar)
{
    EXPECT_EQ(ler(u"a.lst"_s), QString()) << "no zip file";
    ASSERT_TRUE(servicos::zip_guardar_texto_cifrado(zip, u"a.lst"_s, u"um\r\n"_s));
    ASSERT_TRUE(servicos::zip_guardar_texto_cifrado(zip, u"b.lst"_s, u"dois\r\n"_s));
    EXPECT_EQ(ler(u"c.lst"_s), QString()) << "no entry";
    ASSERT_TRUE(servicos::zip_guardar_texto_cifrado(zip, u"a.lst"_s, u"três\r\n"_s));
    EXPECT_EQ(ler(u"a.lst"_s), u"três\r\n"_s);
    EXPECT_EQ(ler(u"b.lst"_s), u"dois\r\n"_s);

    for (const QString& linha : {u"001¦0003¦d''água"_s, u"002¦0001¦♪ lá"_s, u"003¦0009¦x"_s})
        ASSERT_TRUE(servicos::zip_acrescentar_linha_cifrada(zip, u"c.lst"_s, linha));
    EXPECT_EQ(ler(u"c.lst"_s), u"001¦0003¦d''água\r\n002¦0001¦♪ lá\r\n003¦0009¦x\r\n"_s);
    ASSERT_TRUE(servicos::zip_guardar_texto_cifrado(zip, u"vazio.lst"_s, QString()));
    EXPECT_EQ(ler(u"vazio.lst"_s), QString());
    EXPECT_TRUE(servicos::zip_acrescentar_linha_cifrada(zip, u"vazio.lst"_s, u"z"_s));
    EXPECT_EQ(ler(u"vazio.lst"_s), u"z\r\n"_s);

    ASSERT_TRUE(servicos::zip_juntar_linhas_cifradas(zip, u"b.lst"_s, {u"dois"_s, u"cinco"_s}));
    EXPECT_EQ(ler(u"b.lst"_s), u"dois\r\ncinco\r\n"_s);
    // Every entry is listed by the archive road too.
    const auto nomes = servicos::zip_listar_entradas(zip);
    ASSERT_TRUE(nomes.ok());
    EXPECT_EQ(*nomes, (QStringList{u"a.lst"_s, u"b.lst"_s, u"c.lst"_s, u"vazio.lst"_s}));
}

TEST_F(Armazem, EntradaCifradaComSenhaDoNome)
{
    ASSERT_TRUE(servicos::zip_guardar_texto_cifrado(zip, u"a.lst"_s, u"segredo"_s));
    const QByteArray bruto = bytes_de(zip);
    EXPECT_FALSE(bruto.contains("segredo"));
    // Another name's password does not open the entry.
    ASSERT_TRUE(servicos::zip_gravar_entrada(
        zip, u"errada.lst"_s, "qualquer", servicos::derivar_senha_zip(u"outro nome"_s).toLatin1()));
    const auto r = servicos::zip_ler_texto_cifrado(zip, u"errada.lst"_s);
    ASSERT_FALSE(r.ok());
    EXPECT_TRUE(r.erro().codigo == static_cast<int>(ErroZip::senha) ||
                r.erro().codigo == static_cast<int>(ErroZip::cifra));
    EXPECT_EQ(ler(u"a.lst"_s), u"segredo"_s);
}

TEST_F(Armazem, EntradaIlegivelNaoESubstituidaPorAcrescentar)
{
    const QString entrada = u"a.lst"_s;
    // Right password, content enciphered with another key: fails the cipher's check.
    ASSERT_TRUE(servicos::zip_gravar_entrada(zip, entrada, servicos::encryptar("velho", "outra"),
                                             servicos::derivar_senha_zip(entrada).toLatin1()));
    const QByteArray antes = bytes_de(zip);
    const auto r = servicos::zip_ler_texto_cifrado(zip, entrada);
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.erro().codigo, static_cast<int>(ErroZip::cifra));
    EXPECT_FALSE(servicos::zip_acrescentar_linha_cifrada(zip, entrada, u"novo"_s));
    EXPECT_FALSE(servicos::zip_juntar_linhas_cifradas(zip, entrada, {u"novo"_s}));
    EXPECT_EQ(bytes_de(zip), antes);
}

TEST_F(Armazem, ZipDanificadoFica)
{
    ASSERT_TRUE(QFile::copy(fixture("danificado.zip"), zip));
    const auto r = servicos::zip_ler_texto_cifrado(zip, u"a.lst"_s);
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.erro().codigo, static_cast<int>(ErroZip::abrir));
    EXPECT_FALSE(servicos::zip_acrescentar_linha_cifrada(zip, u"a.lst"_s, u"x"_s));
    EXPECT_FALSE(servicos::zip_guardar_texto_cifrado(zip, u"a.lst"_s, u"x"_s));
    EXPECT_EQ(bytes_de(zip), bytes_de(fixture("danificado.zip")));
}

// A store whose second entry has a damaged header: an append to the first entry either leaves
// the store listed whole and read by name, or is refused and leaves it as it was.
TEST_F(Armazem, AcrescentoNaoDeixaOArmazemIlegivel)
{
    ASSERT_TRUE(QFile::copy(fixture("zip_acrescentado_outra_perdida.zip"), zip));
    ASSERT_TRUE(QFile::setPermissions(zip, QFile::ReadOwner | QFile::WriteOwner));
    const QByteArray antes = bytes_de(zip);
    const QString entrada = u"a.lst"_s;
    const QString lido = ler(entrada);

    if (servicos::zip_acrescentar_linha_cifrada(zip, entrada, u"nova"_s)) {
        const auto nomes = servicos::zip_listar_entradas(zip);
        ASSERT_TRUE(nomes.ok()) << nomes.erro().codigo;
        EXPECT_EQ(nomes->size(), 2);
        EXPECT_EQ(ler(entrada), lido + u"nova\r\n"_s);
    }
    else {
        EXPECT_EQ(bytes_de(zip), antes);
        EXPECT_EQ(ler(entrada), lido);
    }
}

TEST_F(Armazem, EscritaFalhadaEDevolvida)
{
    const QString sem_pasta = pasta.filePath(u"nao/existe/erros.zip"_s);
    EXPECT_FALSE(servicos::zip_guardar_texto_cifrado(sem_pasta, u"a.lst"_s, u"x"_s));
    EXPECT_FALSE(servicos::zip_acrescentar_linha_cifrada(sem_pasta, u"a.lst"_s, u"x"_s));
}

TEST_F(Armazem, EscritoresEmSimultaneoNaoPerdemLinhas)
{
    constexpr int escritores = 4;
    constexpr int linhas = 8;
    std::vector<std::thread> fios;
    std::atomic<int> falhas = 0;
    for (int e = 0; e < escritores; ++e) {
        fios.emplace_back([&, e] {
            for (int l = 0; l < linhas; ++l) {
                if (!servicos::zip_acrescentar_linha_cifrada(zip, u"a.lst"_s,
                                                             u"%1-%2"_s.arg(e).arg(l)))
                    ++falhas;
            }
        });
    }
    for (auto& f : fios)
        f.join();
    EXPECT_EQ(falhas, 0);
    const QStringList lidas = servicos::dividir_linhas(ler(u"a.lst"_s));
    EXPECT_EQ(lidas.size(), escritores * linhas);
    for (int e = 0; e < escritores; ++e) {
        for (int l = 0; l < linhas; ++l)
            EXPECT_TRUE(lidas.contains(u"%1-%2"_s.arg(e).arg(l)));
    }
}

} // namespace
