#include "impressao_regras.h"
#include "rules/tabela_regras.h"
#include "services/funcoes_texto.h"
#include "services/normalizacao.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

using namespace regras;

// The document texts as the reader builds them: lower case, a space before each subtitle.
TextoDocumento documento(const QStringList& legendas)
{
    TextoDocumento doc;
    for (const QString& legenda : legendas) {
        const QString minusculas = servicos::minusculas_locale(legenda);
        doc.texto_legenda +=
            u' ' + servicos::limpar_pontuacao(minusculas, servicos::Pontuacao::limpar);
        doc.texto_legenda_bruto += u' ' + minusculas;
    }
    return doc;
}

QString aleatorio(QRandomGenerator& gerador, QStringView alfabeto, int minimo, int maximo)
{
    QString texto;
    const int n = minimo + static_cast<int>(gerador.bounded(maximo - minimo + 1));
    for (int i = 0; i < n; ++i) {
        texto += alfabeto[gerador.bounded(static_cast<int>(alfabeto.size()))];
    }
    return texto;
}

TEST(TabelaRegras, CasosDeAdmissao)
{
    const TextoDocumento doc = documento({u"Vou|descansar"_s, u"O comboio chegou, Maria."_s});
    TabelaRegras tabela(doc, {});
    tabela.adicionar_na_db(u""_s, u"t"_s, u"s"_s);             // empty: not even counted
    tabela.adicionar_na_db(u"Comboio"_s, u"t"_s, u"trem"_s);   // whole word, any case
    tabela.adicionar_na_db(u"descans"_s, u"t"_s, u""_s);       // only inside a longer word
    tabela.adicionar_na_db(u"vou descansar"_s, u"t"_s, u""_s); // across the line join
    tabela.adicionar_na_db(u"chegou,"_s, u"t"_s, u""_s);       // raw text keeps the comma
    tabela.adicionar_na_db(u"autocarro"_s, u"t"_s, u""_s);     // absent
    EXPECT_EQ(tabela.contador_adicionar_db(), 5);
    const QList<TlstLegendas> esperado = {{u"trem"_s, u"t"_s, u"Comboio"_s},
                                          {u""_s, u"t"_s, u"descans"_s},
                                          {u""_s, u"t"_s, u"vou descansar"_s},
                                          {u""_s, u"t"_s, u"chegou,"_s}};
    EXPECT_EQ(tabela.regras(), esperado);
    EXPECT_EQ(tabela.nr_regras(), 4);

    TabelaRegras todas(TextoDocumento{}, OpcaoTabela::aceitar_todas_regras);
    todas.adicionar_na_db(u"qualquer"_s, u"t"_s, u""_s);
    EXPECT_EQ(todas.nr_regras(), 1);
    TabelaRegras vazia(TextoDocumento{}, {});
    vazia.adicionar_na_db(u"qualquer"_s, u"t"_s, u""_s);
    EXPECT_EQ(vazia.nr_regras(), 0);
    vazia.limpar_db();
    EXPECT_EQ(vazia.contador_adicionar_db(), 0);
}

TEST(TabelaRegras, DuplicadosPorModo)
{
    const TextoDocumento doc = documento({u"comboio"_s});

    const struct {
        const char* nome;
        OpcoesTabela opcoes;
        qsizetype esperado;
    } casos[] = {
        {"normal", {}, 4},
        {"avancado", OpcaoTabela::modo_avancado, 3},
        {"avancado_dicionario", OpcaoTabela::modo_avancado | OpcaoTabela::modo_dicionario, 4},
    };

    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        for (const bool lote : {false, true}) {
            TabelaRegras tabela(doc, c.opcoes);
            const QList<TlstLegendas> ofertas = {{u"trem"_s, u"a"_s, u"comboio"_s},
                                                 {u"trem"_s, u"b"_s, u"comboio"_s},
                                                 {u"combóio"_s, u"a"_s, u"comboio"_s},
                                                 {u"Trem"_s, u"a"_s, u"comboio"_s}};
            if (lote) {
                tabela.adicionar_lote(ofertas);
            }
            else {
                for (const auto& o : ofertas) {
                    tabela.adicionar_na_db(o.erro, o.msg, o.sugestao);
                }
            }
            EXPECT_EQ(tabela.nr_regras(), c.esperado);
        }
    }
}

TEST(TabelaRegras, ParesMaiusculas)
{
    TabelaRegras tabela(documento({u"O fiIho"_s}), {});
    tabela.adicionar_par_maiusculas(u"fiiho"_s, u"filho"_s);
    tabela.adicionar_par_maiusculas(u"aiguém"_s, u"alguém"_s); // not in the document
    EXPECT_EQ(tabela.pares_maiusculas().erros, QStringList{u"fiiho"_s});
    EXPECT_EQ(tabela.pares_maiusculas().sugestao(u"FiIho"), u"filho"_s);
    EXPECT_EQ(tabela.pares_maiusculas().sugestao(u"casa"), QString());
    tabela.limpar_pares_maiusculas();
    EXPECT_EQ(tabela.pares_maiusculas().sugestao(u"fiiho"), QString());
}

// The pairs added at once are the ones added one by one, in order, in both modes.
TEST(TabelaRegras, ParesMaiusculasDeUmaVezIgualAUmAUm)
{
    const ParesMaiusculas pares{{u"fiiho"_s, u"aiguém"_s, u"O"_s, u"IHO"_s, u"fiiho"_s},
                                {u"filho"_s, u"alguém"_s, u"0"_s, u"lho"_s, u"filho"_s}};
    for (const OpcoesTabela opcoes :
         {OpcoesTabela(), OpcoesTabela(OpcaoTabela::aceitar_todas_regras)}) {
        TabelaRegras um_a_um(documento({u"O fiIho"_s, u"o filho"_s}), opcoes);
        for (qsizetype i = 0; i < pares.erros.size(); ++i) {
            um_a_um.adicionar_par_maiusculas(pares.erros[i], pares.sugestoes[i]);
        }
        TabelaRegras de_uma_vez(documento({u"O fiIho"_s, u"o filho"_s}), opcoes);
        de_uma_vez.adicionar_pares_maiusculas(pares);
        EXPECT_EQ(de_uma_vez.pares_maiusculas(), um_a_um.pares_maiusculas());
    }
}

// The indexed batch admission must equal the plain search, rule by rule, in every mode.
TEST(TabelaRegras, LoteIgualAOfertasUmaAUma)
{
    QRandomGenerator gerador(4321);
    const QString alfabeto_doc = u"abcÁá ,.|'"_s;
    const QString alfabeto_erro = u"abcÁá ,'"_s;
    for (int volta = 0; volta < 150; ++volta) {
        QStringList legendas;
        for (int i = 0, n = static_cast<int>(gerador.bounded(6)); i < n; ++i) {
            legendas.append(aleatorio(gerador, alfabeto_doc, 0, 12));
        }
        TextoDocumento doc = documento(legendas);
        if (volta % 3 == 0) { // forms the reader would not build: unaligned, or blanked apart
            doc.texto_legenda =
                volta % 2 == 0 ? doc.texto_legenda.mid(1) : aleatorio(gerador, alfabeto_doc, 0, 40);
        }
        QList<TlstLegendas> ofertas;
        for (int i = 0; i < 60; ++i) {
            ofertas.append(
                {aleatorio(gerador, u"xy", 0, 1), u"t"_s, aleatorio(gerador, alfabeto_erro, 0, 4)});
        }
        for (const OpcoesTabela opcoes : {OpcoesTabela(), OpcoesTabela(OpcaoTabela::modo_avancado),
                                          OpcoesTabela(OpcaoTabela::aceitar_todas_regras)}) {
            TabelaRegras simples(doc, opcoes);
            TabelaRegras lote(doc, opcoes);
            for (const auto& o : ofertas) {
                simples.adicionar_na_db(o.erro, o.msg, o.sugestao);
            }
            lote.adicionar_lote(ofertas.mid(0, 25));
            lote.adicionar_lote(ofertas.mid(25));
            ASSERT_EQ(lote.regras(), simples.regras()) << qPrintable(doc.texto_legenda_bruto);
            ASSERT_EQ(lote.contador_adicionar_db(), simples.contador_adicionar_db());
        }
    }
}

} // namespace
