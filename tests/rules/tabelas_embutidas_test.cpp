#include "catalogo_textos.h"
#include "impressao_regras.h"
#include "rules/tabelas_embutidas.h"
#include "services/morvanti_scrambler.h"
#include "tabelas_regras.h"
#include "tipos_catalogo.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

using namespace regras;

const QString pasta_tabelas = QStringLiteral(VX_FONTE) + u"/src/rules/tabelas/"_s;

using regras::teste::tipos_catalogo;

// Every built-in table deciphers back to its source file, row by row.
TEST(TabelasEmbutidas, DecifradasIguaisAFonte)
{
    const QHash<QString, QString> tipos = tipos_catalogo();
    const QStringList nomes = {u"regras_converter_sintaxe"_s,
                               u"regras_const_frase"_s,
                               u"regras_palavras_brasileiras"_s,
                               u"regras_palavras_gerundio"_s,
                               u"regras_pode_ser_br"_s,
                               u"regras_erros_ocr"_s,
                               u"regras_erros_ocr_b"_s,
                               u"regras_erros_ocr_c"_s,
                               u"regras_confusao_com"_s,
                               u"regras_erros_comuns_b"_s,
                               u"regras_erros_comuns_c"_s,
                               u"regras_erros_comuns"_s,
                               u"regras_erros_comuns_d"_s,
                               u"regras_calao"_s,
                               u"regras_utilizacao_3pessoa"_s,
                               u"regras_idioma_diferente"_s,
                               u"regras_falta_acentuacao_b"_s,
                               u"regras_falta_acentuacao"_s,
                               u"regras_falta_acentuacao_c"_s,
                               u"regras_falta_acentuacao_d"_s,
                               u"regras_tradu_auto"_s,
                               u"regras_avancadas"_s,
                               u"regras_ao"_s,
                               u"regras_ao_b"_s,
                               u"regras_ao_c"_s};
    const QList<TabelaEmbutida> todas = todas_tabelas_embutidas();
    ASSERT_EQ(todas.size(), nomes.size());
    for (qsizetype i = 0; i < nomes.size(); ++i) {
        SCOPED_TRACE(qPrintable(nomes[i]));
        const auto fonte = ferramentas::ler_tabela(pasta_tabelas + nomes[i] + u".tsv"_s, tipos);
        ASSERT_TRUE(fonte.erro.isEmpty()) << qPrintable(fonte.erro);
        QList<TlstLegendas> esperado_todas;
        QList<TlstLegendas> esperado_normal;
        for (const auto& r : fonte.regras) {
            const TlstLegendas regra{r.sugestao, tipos[r.tipo], r.erro};
            esperado_todas.append(regra);
            if (!r.so_avancado) {
                esperado_normal.append(regra);
            }
        }
        QList<TlstLegendas> todas_regras;
        oferecer_tabela(todas[i], RegrasAvancadas::incluir, todas_regras);
        EXPECT_EQ(todas_regras, esperado_todas);
        QList<TlstLegendas> normais;
        oferecer_tabela(todas[i], RegrasAvancadas::omitir, normais);
        EXPECT_EQ(normais, esperado_normal);
    }
    const auto pares =
        ferramentas::ler_tabela(pasta_tabelas + u"pares_maiusculas_ocr.tsv"_s, tipos);
    ASSERT_TRUE(pares.erro.isEmpty());
    ASSERT_EQ(pares.regras.size(), pares_maiusculas_ocr().size());
    for (qsizetype i = 0; i < pares.regras.size(); ++i) {
        EXPECT_EQ(pares_maiusculas_ocr()[i],
                  (ParMaiusculas{pares.regras[i].erro, pares.regras[i].sugestao}));
    }
}

TEST(TabelasEmbutidas, ErrosQueNuncaCorrespondem)
{
    const struct {
        QString erro;
        bool aceite;
    } casos[] = {
        {u"comboio"_s, true},     {u"d'água"_s, true}, // forms B and C keep "'"
        {u"Nova Iorque"_s, true},                      // capitals: form B
        {u"está bem?"_s, true},                        // form C keeps "?" in lower case
        {u"Está bem?"_s, false},                       // capitals and "?": B blanks it, C lowers it
        {u"«sim»"_s, false},      {u"e/ou"_s, false},  {u"a;b"_s, false},  {u"x|y"_s, false},
        {u"don’t"_s, false}, // a token pair changes it
        {u" sim"_s, false},       {u"sim "_s, false},  {u"a  b"_s, false}, {u""_s, false},
        {u"a\tb"_s, false},       {u"Łódź"_s, false},  {u"a''b"_s, false},
    };

    for (const auto& c : casos) {
        SCOPED_TRACE(qPrintable(c.erro));
        EXPECT_EQ(!ferramentas::motivo_sem_correspondencia(c.erro).has_value(), c.aceite);
    }
}

TEST(TabelasEmbutidas, TiposDoVeredicto)
{
    QHash<QString, QString> tipos = tipos_catalogo();
    EXPECT_FALSE(ferramentas::motivo_tipos_invalidos(tipos).has_value());
    auto com = [&](const QString& nome, const QString& valor) {
        QHash<QString, QString> t = tipos;
        t.insert(nome, valor);
        return ferramentas::motivo_tipos_invalidos(t).has_value();
    };
    EXPECT_TRUE(com(u"txt_tipo_palavra_brasileira"_s, u"Palavra brasileira "_s));
    EXPECT_TRUE(com(u"txt_tipo_idioma_diferente"_s, u"Outro idioma:"_s));
    // A type shown with its added space would be counted as a Brazilian word.
    EXPECT_TRUE(com(u"txt_tipo_outro"_s, tipos[u"txt_tipo_palavra_brasileira"_s].chopped(1)));
    EXPECT_FALSE(com(u"txt_tipo_outro"_s, u"Outro:"_s));
}

TEST(TabelasEmbutidas, LinhasMalFormadasRecusadas)
{
    QTemporaryDir pasta;
    const QHash<QString, QString> tipos = tipos_catalogo();

    const struct {
        const char* nome;
        QByteArray conteudo;
        bool aceite;
    } casos[] = {
        {"boa", "# x\n\nerro\tsug\ttxt_tipo_geral\nerro2\t\ttxt_tipo_geral\ta\n", true},
        {"tipo_desconhecido", "erro\tsug\ttxt_tipo_nenhum\n", false},
        {"campos_a_menos", "erro\tsug\n", false},
        {"quarto_campo", "erro\tsug\ttxt_tipo_geral\tb\n", false},
        {"sugestao_com_espaco_final", "erro\tsug \ttxt_tipo_geral\n", false},
        {"erro_impossivel", "(erro)\tsug\ttxt_tipo_geral\n", false},
        {"sugestao_longa", "erro\t" + QByteArray(150, 'x') + "\ttxt_tipo_geral\n", true},
    };

    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        const QString ficheiro = pasta.path() + u"/regras_teste.tsv"_s;
        QFile f(ficheiro);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(c.conteudo);
        f.close();
        EXPECT_EQ(ferramentas::ler_tabela(ficheiro, tipos).erro.isEmpty(), c.aceite);
    }
}

// Suggestions longer than the catalogue's largest text take more cipher blocks, not a cut.
TEST(TabelasEmbutidas, SugestoesLongasDecifram)
{
    const QString longa = QString(150, u'a') + u"ção"_s;
    EXPECT_EQ(servicos::descodificar_literal(servicos::codificar_literal(longa)), longa);
}

} // namespace
