#include "impressao_regras.h"
#include "rules/db_externa.h"
#include "services/ansi.h"
#include "services/codificacao_texto.h"
#include "services/morvanti_scrambler.h"
#include "textos/regras.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

using namespace regras;

const QString E = servicos::descodificar_literal(textos::txt_db_etiqueta_erro);
const QString T = servicos::descodificar_literal(textos::txt_db_etiqueta_tipo);
const QString S = servicos::descodificar_literal(textos::txt_db_etiqueta_sugestao);

QByteArray ler(const QString& ficheiro)
{
    QFile f(ficheiro);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void escrever(const QString& ficheiro, const QByteArray& bytes)
{
    QFile f(ficheiro);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

TEST(DbExterna, LeituraDosGrupos)
{
    const struct {
        const char* nome;
        QStringList linhas;
        QList<TlstLegendas> esperado;
    } casos[] = {
        {"um_grupo",
         {E + u"ola"_s, T + u"Tipo"_s, S + u"olá"_s},
         {{u"olá"_s, u"Tipo:"_s, u"ola"_s}}},
        {"linhas_a_mais",
         {E + u"ola"_s, T + u"Tipo:"_s, S + u"olá"_s, E + u"x"_s, T + u"y"_s},
         {{u"olá"_s, u"Tipo:"_s, u"ola"_s}}},
        {"primeiro_mau_saltado",
         {u"lixo"_s, T + u"t"_s, S + u"s"_s, E + u"b"_s, T + u"t"_s, S + u"s"_s},
         {{u"s"_s, u"t:"_s, u"b"_s}}},
        {"segundo_mau_acaba",
         {E + u"a"_s, T + u"t"_s, S + u"s"_s, u"sem marca"_s, T + u"t"_s, S + u"s"_s, E + u"c"_s,
          T + u"t"_s, S + u"s"_s},
         {{u"s"_s, u"t:"_s, u"a"_s}}},
        {"uma_linha", {E + u"a"_s}, {}},
        {"duas_linhas", {E + u"a"_s, T + u"t"_s}, {}},
        {"dois_pontos_interiores", {E + u"a"_s, T + u"x:y"_s, S}, {{u""_s, u"xy:"_s, u"a"_s}}},
        {"dois_pontos_no_fim", {E + u"a"_s, T + u"x:y:"_s, S}, {{u""_s, u"x:y:"_s, u"a"_s}}},
        {"tipo_vazio", {E + u"a"_s, T, S + u"s"_s}, {{u"s"_s, u":"_s, u"a"_s}}},
        {"sugestao_sem_igual",
         {E + u"a"_s, T + u"t:"_s, u"tudo isto"_s},
         {{u"tudo isto"_s, u"t:"_s, u"a"_s}}},
        {"valor_apos_primeiro_igual",
         {E + u"a=b"_s, T + u"t:"_s, S + u"c=d"_s},
         {{u"c=d"_s, u"t:"_s, u"a=b"_s}}},
    };

    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(regras_das_linhas(c.linhas), c.esperado);
    }
}

TEST(DbExterna, AcrescentarLerEDevolver)
{
    QTemporaryDir pasta;
    const QString raiz = pasta.path() + u'/';
    TabelaRegras tabela(TextoDocumento{u" ônibus  bus"_s, u" ônibus->bus"_s}, {});
    QList<TlstLegendas> adicionadas;
    const TlstLegendas nova{u"autocarro"_s, u"Troca:"_s, u"ônibus->bus"_s};
    ASSERT_TRUE(adicionar_db_externa(raiz, nova, adicionadas, tabela).ok());
    EXPECT_EQ(adicionadas, QList<TlstLegendas>{nova});
    EXPECT_EQ(tabela.regras(), QList<TlstLegendas>{nova});
    // A new file that Windows-1252 holds is written in it, CR LF after every line.
    EXPECT_EQ(ler(ficheiro_db(raiz)),
              servicos::para_ansi(E + u"ônibus->bus\r\n"_s + T + u"Troca:\r\n"_s + S +
                                  u"autocarro\r\n"_s));
    const auto relidas = ler_db_externa(raiz);
    ASSERT_TRUE(relidas.ok());
    EXPECT_EQ(*relidas, QList<TlstLegendas>{nova});

    // The second append re-offers the whole file to the table as it stands.
    ASSERT_TRUE(adicionar_db_externa(raiz, {u""_s, u"T:"_s, u"bus"_s}, adicionadas, tabela).ok());
    EXPECT_EQ(tabela.nr_regras(), 3);
}

TEST(DbExterna, AcrescentarDepoisDeUmFimEditadoAMao)
{
    const QString grupo = E + u"ola\r\n"_s + T + u"Tipo:\r\n"_s + S + u"olá\r\n"_s;
    const TlstLegendas antiga{u"olá"_s, u"Tipo:"_s, u"ola"_s};
    const TlstLegendas nova{u"autocarro"_s, u"Troca:"_s, u"ônibus"_s};

    const struct {
        const char* nome;
        QString inicial;
        QList<TlstLegendas> esperado;
    } casos[] = {
        {"linha vazia no fim", grupo + u"\r\n"_s, {antiga, nova}},
        {"uma linha solta", u"p"_s, {nova}},
        {"duas linhas soltas depois de um grupo", grupo + u"a\r\nb\r\n"_s, {antiga, nova}},
        {"grupo mau depois de um bom", grupo + u"x\r\ny\r\nz\r\n"_s + grupo, {antiga, nova}},
    };

    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        QTemporaryDir pasta;
        const QString raiz = pasta.path() + u'/';
        escrever(ficheiro_db(raiz), servicos::para_ansi(c.inicial));
        TabelaRegras tabela(TextoDocumento{}, OpcoesTabela(OpcaoTabela::aceitar_todas_regras));
        QList<TlstLegendas> adicionadas;
        ASSERT_TRUE(adicionar_db_externa(raiz, nova, adicionadas, tabela).ok());
        const auto relidas = ler_db_externa(raiz);
        ASSERT_TRUE(relidas.ok());
        EXPECT_EQ(*relidas, c.esperado);
    }
}

TEST(DbExterna, AnsiQueVoltariaComoUtf8VaiEmUtf8)
{
    // "Ã¡" in Windows-1252 is C3 A1, which reads back as UTF-8 "á".
    QTemporaryDir pasta;
    const QString raiz = pasta.path() + u'/';
    TabelaRegras tabela;
    QList<TlstLegendas> adicionadas;
    const TlstLegendas nova{u"x"_s, u"t:"_s, u"OlÃ¡"_s};
    ASSERT_TRUE(adicionar_db_externa(raiz, nova, adicionadas, tabela).ok());
    EXPECT_EQ(*ler_db_externa(raiz), QList<TlstLegendas>{nova});
}

TEST(DbExterna, TabelaPartilhadaNaoMuda)
{
    QTemporaryDir pasta;
    const QString raiz = pasta.path() + u'/';
    const auto em_uso = std::make_shared<const TabelaRegras>(
        TextoDocumento{}, OpcoesTabela(OpcaoTabela::aceitar_todas_regras));
    QList<TlstLegendas> adicionadas;
    const auto nova = adicionar_db_externa(raiz, {u"s"_s, u"t:"_s, u"e"_s}, adicionadas, em_uso);
    ASSERT_TRUE(nova.ok());
    EXPECT_EQ(em_uso->nr_regras(), 0);
    EXPECT_EQ((*nova)->nr_regras(), 1);
}

TEST(DbExterna, QuebrasDeLinhaRecusadas)
{
    QTemporaryDir pasta;
    const QString raiz = pasta.path() + u'/';
    TabelaRegras tabela;
    QList<TlstLegendas> adicionadas;
    for (const TlstLegendas& r :
         {TlstLegendas{u"s"_s, u"t"_s, u"a\nb"_s}, TlstLegendas{u"s"_s, u"t\r"_s, u"a"_s},
          TlstLegendas{u"s\r\n"_s, u"t"_s, u"a"_s}}) {
        const auto resultado = adicionar_db_externa(raiz, r, adicionadas, tabela);
        ASSERT_FALSE(resultado.ok());
        EXPECT_EQ(resultado.erro().codigo, erro_db_valor_com_quebra);
    }
    EXPECT_FALSE(QFile::exists(ficheiro_db(raiz)));
    EXPECT_TRUE(adicionadas.isEmpty());
    EXPECT_FALSE(guardar_regras_db(ficheiro_db(raiz), {{u"s"_s, u"t"_s, u"a\nb"_s}},
                                   servicos::Codificacao::ansi)
                     .ok());
    EXPECT_FALSE(QFile::exists(ficheiro_db(raiz)));
}

TEST(DbExterna, CodificacaoPreservada)
{
    const QByteArray bom = "\xEF\xBB\xBF";

    const struct {
        const char* nome;
        QByteArray inicial; ///< empty: no file
        QString erro_novo;
        QByteArray comeco_esperado;
        QString texto_esperado;
    } casos[] = {
        {"utf8_com_marca", bom + (E + u"ção\r\n"_s + T + u"t:\r\n"_s + S + u"\r\n"_s).toUtf8(),
         u"pão"_s, bom, E + u"ção"_s},
        {"utf8_sem_marca", (E + u"ção\r\n"_s + T + u"t:\r\n"_s + S + u"\r\n"_s).toUtf8(), u"pão"_s,
         bom, E + u"ção"_s},
        {"nova_fora_do_ansi", {}, u"Łódź"_s, bom, S + u"x"_s},
        {"ansi_com_texto_novo_fora_do_ansi",
         servicos::para_ansi(E + u"ção\r\n"_s + T + u"t:\r\n"_s + S + u"\r\n"_s), u"Łódź"_s, bom,
         E + u"ção"_s},
    };

    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        QTemporaryDir pasta;
        const QString raiz = pasta.path() + u'/';
        if (!c.inicial.isEmpty()) {
            escrever(ficheiro_db(raiz), c.inicial);
        }
        TabelaRegras tabela;
        QList<TlstLegendas> adicionadas;
        ASSERT_TRUE(
            adicionar_db_externa(raiz, {u"x"_s, u"t:"_s, c.erro_novo}, adicionadas, tabela).ok());
        const QByteArray bytes = ler(ficheiro_db(raiz));
        EXPECT_TRUE(bytes.startsWith(c.comeco_esperado));
        const QString texto = QString::fromUtf8(bytes.mid(bom.size()));
        EXPECT_TRUE(texto.contains(c.erro_novo));
        EXPECT_TRUE(texto.contains(c.texto_esperado));
    }
}

TEST(DbExterna, ProcurarDuplicados)
{
    TabelaRegras tabela(TextoDocumento{}, OpcaoTabela::aceitar_todas_regras);
    tabela.adicionar_na_db(u"trem"_s, u"t"_s, u"comboio"_s);
    const QString especial = servicos::descodificar_literal(textos::txt_sugestao_especial);

    const struct {
        QString palavras, palavras2;
        bool esperado;
    } casos[] = {
        {u"comboio"_s, u""_s, true},      // some rule suggests the word
        {u"COMBOIO"_s, u""_s, true},      // case does not matter on the arguments' side
        {u"comboio"_s, u"trem"_s, true},  // the exact reverse of the rule
        {u"trem"_s, u"comboio"_s, false}, // the same rule again does not count
        {u"trem"_s, especial, true},      {u"Trem"_s, especial.toUpper(), true},
        {u"autocarro"_s, u""_s, false},
    };

    for (const auto& c : casos) {
        SCOPED_TRACE(qPrintable(c.palavras + u'/' + c.palavras2));
        EXPECT_EQ(procurar_duplicados(tabela, c.palavras, c.palavras2), c.esperado);
    }
}

TEST(DbExterna, PalavraBoa)
{
    const struct {
        QString palavra;
        bool esperado;
    } casos[] = {
        {u"comboio"_s, true}, {u""_s, true},      {u" comboio"_s, false}, {u"comboio "_s, false},
        {u"fim."_s, false},   {u"e/ou"_s, false}, {u"«sim»"_s, false},    {u"guarda-chuva"_s, true},
        {u"d'água"_s, true},
    };

    for (const auto& c : casos) {
        SCOPED_TRACE(qPrintable(c.palavra));
        EXPECT_EQ(palavra_boa(c.palavra), c.esperado);
    }
}

} // namespace
