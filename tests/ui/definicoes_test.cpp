#include "definicoes/definicoes.h"
#include "services/ansi.h"
#include "services/ficheiro_ini.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

using ui::Caixa;
using ui::Definicoes;

void escrever(const QString& caminho, const QByteArray& bytes)
{
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

QByteArray ler(const QString& caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString chave_de(qsizetype indice_escrita)
{
    return ui::chaves_escritas().at(indice_escrita);
}

TEST(Definicoes, SemFicheiroDaOsValoresPorOmissaoENadaEscreve)
{
    QTemporaryDir pasta;
    const QString ini = pasta.filePath(u"vendrolix.ini"_s);
    Definicoes antes;
    antes.correccao_automatica = false;
    const Definicoes d = ui::ler_ini(ini, antes);
    EXPECT_EQ(d.perfil, 0);
    EXPECT_TRUE(d.correccao_automatica);
    EXPECT_FALSE(d.avancar_apos_corrigir);
    EXPECT_TRUE(d.caixas[Caixa::chkPalavrasBrasileiras]); // default "sim"
    EXPECT_FALSE(d.caixas[Caixa::cbPalavrasGerundio]);    // default "não"
    EXPECT_FALSE(d.caixas[Caixa::chkDicionario]);
    EXPECT_TRUE(d.ignorar_chavetas);
    EXPECT_TRUE(d.perguntar_guardar); // default "sim"
    EXPECT_TRUE(d.pasta_backup.isEmpty());
    EXPECT_FALSE(QFile::exists(ini));
}

TEST(Definicoes, EscritaNovaSegueAOrdemE36Chaves)
{
    QTemporaryDir pasta;
    const QString ini = pasta.filePath(u"vendrolix.ini"_s);
    ASSERT_TRUE(ui::guardar_ini(ini, Definicoes{}).ok());
    const QStringList linhas = servicos::de_ansi(ler(ini)).split(u"\r\n"_s, Qt::SkipEmptyParts);
    ASSERT_EQ(linhas.size(), 37);
    EXPECT_EQ(linhas.at(0), u"[Vendrolix by Morvanti]"_s);
    const QStringList chaves = ui::chaves_escritas();
    ASSERT_EQ(chaves.size(), 36);
    for (qsizetype i = 0; i < chaves.size(); ++i) {
        EXPECT_EQ(linhas.at(i + 1).section(u'=', 0, 0), chaves.at(i)) << i;
    }
    EXPECT_EQ(linhas.at(2 + 1), chave_de(2) + u"=0"_s);
    EXPECT_TRUE(linhas.contains(u"AO=não"_s));
    EXPECT_TRUE(ler(ini).contains("n\xE3o")); // Windows-1252
}

TEST(Definicoes, FicheiroCompletoLidoEChavesSoDeLeituraMantidas)
{
    QTemporaryDir pasta;
    const QString ini = pasta.filePath(u"vendrolix.ini"_s);
    ASSERT_TRUE(ui::guardar_ini(ini, Definicoes{}).ok());
    servicos::FicheiroIni f = servicos::FicheiroIni::abrir(ini);
    const QString s = ui::seccao_definicoes();
    f.escrever(s, chave_de(2), u"3"_s);
    f.escrever(s, u"AO"_s, u"sim"_s);
    f.escrever(s, chave_de(4), u"Sim"_s); // chkPalavrasBrasileiras: only "sim" is true
    f.escrever(s, u"modo_avancado"_s, u"sim"_s);
    f.escrever(s, u"modo_dicionario"_s, u"sim"_s);
    f.escrever(s, u"modo_traducao"_s, u"2"_s);
    f.escrever(s, u"pasta_das_copias_de_seguranca"_s, u"/tmp/cópias"_s);
    ASSERT_TRUE(f.guardar().ok());

    const Definicoes d = ui::ler_ini(ini);
    EXPECT_EQ(d.perfil, 3);
    EXPECT_TRUE(d.caixas[Caixa::chkAO]);
    EXPECT_FALSE(d.caixas[Caixa::chkPalavrasBrasileiras]);
    EXPECT_TRUE(d.modo_avancado);
    EXPECT_TRUE(d.caixas[Caixa::chkDicionario]);
    EXPECT_EQ(d.modo_traducao, 2);
    EXPECT_EQ(d.pasta_backup, u"/tmp/cópias"_s);

    // A write keeps the keys the program only reads.
    ASSERT_TRUE(ui::guardar_ini(ini, d).ok());
    const servicos::FicheiroIni depois = servicos::FicheiroIni::abrir(ini);
    EXPECT_EQ(depois.ler(s, u"modo_avancado"_s, {}), u"sim"_s);
    EXPECT_EQ(depois.ler(s, u"modo_traducao"_s, {}), u"2"_s);
    EXPECT_EQ(depois.ler(s, u"AO"_s, {}), u"sim"_s);
}

TEST(Definicoes, SemModoAvancadoODicionarioFicaDesmarcado)
{
    QTemporaryDir pasta;
    const QString ini = pasta.filePath(u"vendrolix.ini"_s);
    escrever(ini, "[Vendrolix by Morvanti]\r\nmodo_avancado=Sim\r\nmodo_dicionario=sim\r\n");
    const Definicoes d = ui::ler_ini(ini);
    EXPECT_FALSE(d.modo_avancado);
    EXPECT_FALSE(d.caixas[Caixa::chkDicionario]);
}

TEST(Definicoes, FicheiroDanificado)
{
    struct Caso {
        const char* nome;
        QByteArray bytes;
        int perfil;
    };

    const Caso casos[] = {
        {"lixo binário", QByteArray("\x00\xFF\x13[Vendrolix", 10), 0},
        {"perfil não numérico", "[Vendrolix by Morvanti]\nperfil_analise=abc\n", 0},
        {"perfil fora da lista", "[vendrolix BY morvanti]\n perfil_analise = 9 \n", 9},
        {"outra secção", "[Outra]\nperfil_analise=2\n", 0},
        {"linhas sem igual", "[Vendrolix by Morvanti]\nperfil_analise\n;x=1\n", 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        QTemporaryDir pasta;
        const QString ini = pasta.filePath(u"vendrolix.ini"_s);
        escrever(ini, c.bytes);
        const Definicoes d = ui::ler_ini(ini);
        EXPECT_EQ(d.perfil, c.perfil);
        EXPECT_TRUE(d.caixas[Caixa::chkPalavrasBrasileiras]);
        EXPECT_TRUE(ui::guardar_ini(ini, d).ok());
        EXPECT_EQ(ui::ler_ini(ini).perfil, c.perfil);
    }
}

TEST(Definicoes, FicheiroIlegivelNaoEApagadoPelaEscrita)
{
    QTemporaryDir pasta;
    const QString ini = pasta.filePath(u"vendrolix.ini"_s);
    ASSERT_TRUE(QDir().mkpath(ini)); // a folder where the file should be
    EXPECT_EQ(ui::ler_ini(ini).perfil, 0);
    EXPECT_FALSE(ui::guardar_ini(ini, Definicoes{}).ok());
    EXPECT_TRUE(QFileInfo(ini).isDir());
}

TEST(FicheiroIni, EscreverSubstituiOuAcrescentaNaSeccao)
{
    QTemporaryDir pasta;
    const QString ini = pasta.filePath(u"a.ini"_s);
    escrever(ini, "; nota\r\n[A]\r\nx=1\r\n\r\n[B]\r\ny=2\r\n");
    servicos::FicheiroIni f = servicos::FicheiroIni::abrir(ini);
    f.escrever(u"a", u"X", u"3"_s);
    f.escrever(u"A", u"z", u"4"_s);
    f.escrever(u"C", u"w", u"\"5\""_s);
    ASSERT_TRUE(f.guardar().ok());
    // A value in quotes is quoted once more, so that it reads back whole.
    EXPECT_EQ(ler(ini), QByteArray("; nota\r\n[A]\r\nX=3\r\nz=4\r\n\r\n[B]\r\ny=2\r\n[C]\r\nw="
                                   "\"\"5\"\"\r\n"));
    EXPECT_EQ(servicos::FicheiroIni::abrir(ini).ler(u"c", u"W", {}), u"\"5\""_s);
}

} // namespace
