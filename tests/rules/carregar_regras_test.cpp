/*
 * Tests carregar_regras: which built-in tables and user-database rules it loads for each set of
 * categories, mode and option, in what order, and whether its document filter admits the same
 * rules as a plain TabelaRegras::adicionar_lote over the whole offers. Before each test the
 * fixture writes a one-rule user database and a word file for the automatic translation into a
 * temporary program folder. The helper tabelas builds the expected lists by offering built-in
 * tables in the listed order. Most tests load with aceitar_todas_regras, so an empty document
 * filters nothing. The filter tests clear that option and compare the result with a reference
 * table fed the same offers.
 */
#include "impressao_regras.h"
#include "rules/carregar_regras.h"
#include "rules/db_externa.h"
#include "rules/tabelas_embutidas.h"
#include "services/codificacao_texto.h"
#include "services/funcoes_texto.h"
#include "services/morvanti_scrambler.h"
#include "textos/regras.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

using namespace regras;
using T = TabelaEmbutida;

// Appends the rows of each table in the listed order, so an expected list follows the order
// carregar_regras must produce.
QList<TlstLegendas> tabelas(std::initializer_list<TabelaEmbutida> lista, RegrasAvancadas avancadas)
{
    QList<TlstLegendas> regras;
    for (const TabelaEmbutida t : lista) {
        oferecer_tabela(t, avancadas, regras);
    }
    return regras;
}

class CarregarRegras : public ::testing::Test {
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(pasta.isValid());
        // The trailing '/' is needed because file names are appended to raiz directly.
        raiz = pasta.path() + u'/';
        // One rule in the user database, one word file of the automatic translation.
        ASSERT_TRUE(
            guardar_regras_db(ficheiro_db(raiz), {regra_db}, servicos::Codificacao::ansi).ok());
        QFile palavras(raiz + servicos::descodificar_literal(textos::txt_ficheiro_traducao_1));
        ASSERT_TRUE(palavras.open(QIODevice::WriteOnly));
        // The empty middle line checks that blank lines of the word file are skipped.
        palavras.write("olaa\r\n\r\nfica bem\r\n");
    }

    // aceitar_todas_regras is always added, so loads against an empty document keep every rule;
    // the filter tests clear it afterwards.
    EntradaCarga entrada(Categorias categorias, OpcoesCarga opcoes = {}) const
    {
        EntradaCarga e;
        e.categorias = categorias;
        e.opcoes = opcoes | OpcaoCarga::aceitar_todas_regras;
        e.pasta_programa = raiz;
        return e;
    }

    QTemporaryDir pasta;
    QString raiz;
    const TlstLegendas regra_db{u"sugestão"_s, u"Meu tipo:"_s, u"erro meu"_s};
};

TEST_F(CarregarRegras, NadaMarcadoDaTabelaVazia)
{
    // With no category and an empty document the table is empty, yet the error keys are still to
    // be cleared.
    const ResultadoCarga r = carregar_regras(entrada({}), {});
    EXPECT_EQ(r.tabela->nr_regras(), 0);
    EXPECT_TRUE(r.limpar_chaves_erros);
}

TEST_F(CarregarRegras, OrdemDasCategorias)
{
    // The expected lists pin the order: category tables first, then the user rule, then the
    // advanced table; without db_externa the user rule is absent.
    const struct {
        const char* nome;
        Categorias categorias;
        OpcoesCarga opcoes;
        QList<TlstLegendas> esperado;
    } casos[] = {
        {"por_omissao",
         categorias_por_omissao(),
         {},
         tabelas({T::converter_sintaxe, T::const_frase, T::palavras_brasileiras,
                  T::palavras_gerundio, T::pode_ser_br, T::erros_ocr, T::erros_ocr_b,
                  T::erros_ocr_c, T::confusao_com, T::erros_comuns_b, T::erros_comuns_c,
                  T::erros_comuns, T::erros_comuns_d, T::idioma_diferente, T::falta_acentuacao_b,
                  T::falta_acentuacao, T::falta_acentuacao_c, T::falta_acentuacao_d},
                 RegrasAvancadas::omitir) +
             QList<TlstLegendas>{regra_db}},
        {"calao_3pessoa_ao",
         Categoria::calao | Categoria::utilizacao_3pessoa | Categoria::acordo_ortografico,
         {},
         tabelas({T::calao, T::utilizacao_3pessoa, T::ao, T::ao_b, T::ao_c},
                 RegrasAvancadas::omitir)},
        {"avancado", Categoria::calao | Categoria::db_externa, OpcaoCarga::modo_avancado,
         tabelas({T::calao}, RegrasAvancadas::incluir) + QList<TlstLegendas>{regra_db} +
             tabelas({T::avancadas}, RegrasAvancadas::incluir)},
    };

    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(carregar_regras(entrada(c.categorias, c.opcoes), {}).tabela->regras(),
                  c.esperado);
    }
}

TEST_F(CarregarRegras, TraducaoAutomatica)
{
    const QString tipo = servicos::descodificar_literal(textos::txt_tipo_traducao_automatica);
    // The word-file lines come with an empty suggestion and the decoded automatic-translation
    // type.
    const auto r = carregar_regras(entrada(Categoria::traducao_auto), {});
    // The word file's lines first (the empty one is ignored), then the built-in words.
    const QList<TlstLegendas> esperado =
        QList<TlstLegendas>{{u""_s, tipo, u"olaa"_s}, {u""_s, tipo, u"fica bem"_s}} +
        tabelas({T::tradu_auto}, RegrasAvancadas::omitir);
    EXPECT_EQ(r.tabela->regras(), esperado);
    // After the two file words, positions 3 and 4 are the second and third rows of tradu_auto.
    EXPECT_EQ(r.tabela->regras().at(3).erro, u"--"_s);
    EXPECT_EQ(r.tabela->regras().at(4).erro, u"—"_s);
}

TEST_F(CarregarRegras, SilenciosoSoPalavrasBrasileiras)
{
    // Silent mode loads only the Brazilian-words table, whatever categories were asked for.
    const auto r = carregar_regras(
        entrada(Categoria::db_externa | Categoria::calao, OpcaoCarga::modo_silencioso), {});
    EXPECT_EQ(r.tabela->regras(), tabelas({T::palavras_brasileiras}, RegrasAvancadas::omitir));
}

TEST_F(CarregarRegras, ReanaliseSoAsPalavrasAdicionadas)
{
    EntradaCarga e = entrada(categorias_por_omissao(), OpcaoCarga::reanalisar);
    // An error holding "->" stays whole: the list keeps triples.
    e.lista_palavras_add = {{u"a->b"_s, u"Tipo->x:"_s, u"seta->"_s}, {u""_s, u"t"_s, u""_s}};
    // Reanalysis loads only the added words, drops the entry with an empty error, and leaves the
    // error keys in place.
    const auto r = carregar_regras(e, {});
    EXPECT_EQ(r.tabela->regras(), QList<TlstLegendas>{e.lista_palavras_add.first()});
    EXPECT_FALSE(r.limpar_chaves_erros);
}

TEST_F(CarregarRegras, SoDbExternaLeABaseMesmoDesmarcada)
{
    EntradaCarga e = entrada(Categoria::palavras_brasileiras | Categoria::acordo_ortografico);
    e.modo = ModoCarga::so_db_externa;
    // This mode reads the user database even though db_externa is not set; the Brazilian words are
    // not loaded, but the agreement tables are.
    const auto r = carregar_regras(e, {});
    EXPECT_EQ(r.tabela->regras(), QList<TlstLegendas>{regra_db} +
                                      tabelas({T::ao, T::ao_b, T::ao_c}, RegrasAvancadas::omitir));
}

TEST_F(CarregarRegras, ParesMaiusculasComOcr)
{
    // The OCR category brings the 7 uppercase pairs, and no category brings none.
    const auto r = carregar_regras(entrada(Categoria::erros_ocr), {});
    EXPECT_EQ(r.tabela->pares_maiusculas().erros.size(), pares_maiusculas_ocr().size());
    EXPECT_EQ(pares_maiusculas_ocr().size(), 7);
    EXPECT_TRUE(carregar_regras(entrada({}), {}).tabela->pares_maiusculas().erros.isEmpty());
}

TEST_F(CarregarRegras, FiltroDoDocumento)
{
    EntradaCarga e = entrada(Categoria::db_externa);
    // Clearing the options also clears aceitar_todas_regras, so the document filters: " o erro
    // meu" holds the error "erro meu", while " o erro" lacks "meu" and admits nothing.
    e.opcoes = {};
    EXPECT_EQ(carregar_regras(e, {u" o erro meu"_s, u" o erro meu"_s}).tabela->regras(),
              QList<TlstLegendas>{regra_db});
    EXPECT_EQ(carregar_regras(e, {u" o erro"_s, u" o erro"_s}).tabela->nr_regras(), 0);
}

// Built-in rows are deciphered whole only once admitted: the table equals the plain filter's
// over the whole offers, with the duplicate test of the advanced mode too.
TEST_F(CarregarRegras, AdmissaoIgualADasOfertasInteiras)
{
    const QList<TlstLegendas> completas = tabelas({T::calao}, RegrasAvancadas::incluir) +
                                          QList<TlstLegendas>{regra_db} +
                                          tabelas({T::avancadas}, RegrasAvancadas::incluir);
    // The fixed seed makes the 20 documents repeatable. On odd rounds the raw text loses the last
    // character of each error (for example "erro meu" becomes "erro me"), so the two texts of the
    // document disagree.
    QRandomGenerator gerador(2024);
    for (int volta = 0; volta < 20; ++volta) {
        TextoDocumento doc;
        for (int i = 0; i < 30; ++i) {
            const QString erro = servicos::minusculas_locale(
                completas[static_cast<qsizetype>(gerador.bounded(completas.size()))].erro);
            doc.texto_legenda += u' ' + erro;
            doc.texto_legenda_bruto += u' ' + erro.left(erro.size() - volta % 2);
        }
        EntradaCarga e =
            entrada(Categoria::calao | Categoria::db_externa, OpcaoCarga::modo_avancado);
        e.opcoes.setFlag(OpcaoCarga::aceitar_todas_regras, false);
        // The reference is fed the whole offers in advanced mode; the load must match both its
        // rules and its count of offers.
        TabelaRegras referencia(doc, OpcaoTabela::modo_avancado);
        referencia.adicionar_lote(completas);
        const auto r = carregar_regras(e, doc);
        ASSERT_EQ(r.tabela->regras(), referencia.regras()) << qPrintable(doc.texto_legenda);
        ASSERT_GT(r.tabela->nr_regras(), 0);
        ASSERT_EQ(r.tabela->contador_adicionar_db(), referencia.contador_adicionar_db());
    }
}

// Rows whose error cannot occur in the document are refused by its runs before deciphering:
// over every table, documents holding errors whole, cut short, inside longer words or in capitals
// admit the same rules, and count the same offers, as the plain filter over every offer.
TEST_F(CarregarRegras, FiltroDeGramasIgualAoFiltroSimples)
{
    const EntradaCarga todas = entrada(Categorias::fromInt(0x7fff));
    // Loaded with every rule accepted and an empty document, this gives the full offer list in
    // load order.
    const QList<TlstLegendas> completas = carregar_regras(todas, {}).tabela->regras();
    QRandomGenerator gerador(4096);
    for (int volta = 0; volta < 12; ++volta) {
        TextoDocumento doc;
        for (int i = 0; i < 40; ++i) {
            QString erro = servicos::minusculas_locale(
                completas[static_cast<qsizetype>(gerador.bounded(completas.size()))].erro);
            // bounded(4) picks a form: 0 cuts the last character, 1 puts the error inside a longer
            // word, 2 puts it in capitals, 3 leaves it whole.
            switch (gerador.bounded(4)) {
            case 0:
                erro.chop(1);
                break;
            case 1:
                erro = u'x' + erro + u's';
                break;
            case 2:
                erro = erro.toUpper();
                break;
            default:
                break;
            }
            // The word form blanks punctuation in place, as the reader does.
            QString palavras = erro;
            for (QChar& c : palavras) {
                if (c.isPunct()) {
                    c = u' ';
                }
            }
            doc.texto_legenda += u' ' + palavras;
            doc.texto_legenda_bruto += u' ' + erro;
        }
        EntradaCarga e = todas;
        e.opcoes.setFlag(OpcaoCarga::aceitar_todas_regras, false);
        // The reference has no advanced option, like the load it is compared with.
        TabelaRegras referencia(doc, {});
        referencia.adicionar_lote(completas);
        const auto r = carregar_regras(e, doc);
        ASSERT_EQ(r.tabela->regras(), referencia.regras()) << qPrintable(doc.texto_legenda);
        // Requiring more than 20 rules keeps a filter that refuses almost everything from passing
        // by matching an almost empty reference.
        ASSERT_GT(r.tabela->nr_regras(), 20);
        ASSERT_EQ(r.tabela->contador_adicionar_db(), referencia.contador_adicionar_db());
    }
}

} // namespace
