/*
 * Tests excepcao_contexto, which decides whether a flagged word at a 1-based position in a
 * subtitle line is excused by the words before or after it. Other tests cover the helpers that cut
 * those neighbouring words out and that look up which context words excuse each entry. The line's
 * case is ignored, but an entry's key is matched with its own case. Lookups of "Me diga" or "ME
 * DÁ" therefore find no entry.
 */
#include "rules/excepcao_contexto.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// One table row holding a trace name, the flagged word, the subtitle line and the expected
// verdict.
struct CasoContexto {
    const char* nome;
    QString palavra;
    QString linha;
    bool excepcao;
};

// The position is where the word first occurs in the line.
TEST(ExcepcaoContexto, Casos)
{
    // Rows cover words before (negation, "toda"), words after ("bono"), holiday dates, repeated
    // laughter, and comma or '|' as separators between the word and its context.
    const CasoContexto casos[] = {
        {"negacao antes do pronome", u"me diga"_s, u"Não me diga!"_s, true},
        {"advérbio antes do pronome", u"me liga"_s, u"Nunca me liga."_s, true},
        {"relativo antes do pronome", u"me dá"_s, u"Quem me dá isso?"_s, true},
        {"posicao 1 sem contexto anterior", u"me diga"_s, u"Me diga uma coisa."_s, false},
        {"contexto que nao desculpa", u"me diga"_s, u"Então me diga."_s, false},
        {"toda a gente", u"a gente vai"_s, u"Toda a gente vai à festa."_s, true},
        {"a gente sem toda", u"a gente vai"_s, u"A gente vai à festa."_s, false},
        {"nos depois de preposicao", u"nós tem"_s, u"Cada um de nós tem medo."_s, true},
        {"virgula colada a palavra", u"me diga"_s, u"Não, me diga."_s, true},
        {"barra entre linhas", u"me diga"_s, u"Não|me diga."_s, true},
        {"caixa da legenda nao conta", u"me diga"_s, u"NÃO ME DIGA"_s, true},
        {"acento maiusculo da palavra nao dobra", u"ME DÁ"_s, u"QUEM ME DÁ"_s, false},
        {"infinitivo pessoal", u"porem"_s, u"É melhor porem o casaco."_s, true},
        {"conjuncao sem acento", u"porem"_s, u"Eu quis, porem não pude."_s, false},
        {"adjectivo", u"celular"_s, u"Estuda biologia celular."_s, true},
        {"telefone", u"celular"_s, u"Perdi o celular."_s, false},
        {"frase seguinte", u"pro"_s, u"Trabalha pro bono"_s, true},
        {"frase seguinte com pontuacao final", u"pro"_s, u"Trabalha pro bono!»"_s, true},
        {"palavra no fim sem contexto seguinte", u"pro"_s, u"Vou pro"_s, false},
        {"detector de acentos", u"déjà"_s, u"Um déjà vu."_s, true},
        {"feriado", u"de Abril"_s, u"Viva o 25 de Abril!"_s, true},
        {"feriado com ordinal", u"de Maio"_s, u"No 1.º de Maio há desfile."_s, true},
        {"data que nao e feriado", u"de Abril"_s, u"Nasci a 3 de Abril."_s, false},
        {"riso antes", u"ha"_s, u"Ha, ha, ha!"_s, true},
        {"riso depois", u"ha"_s, u"Eu ri: ha ha!"_s, true},
        {"ha sozinho", u"ha"_s, u"Ha muito tempo."_s, false},
        {"palavra sem entrada", u"casa"_s, u"nunca casa"_s, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // indexOf is 0-based and returns -1 when absent, so adding 1 gives the 1-based position
        // with 0 for "not found". For example, "me diga" in "Não me diga!" is at index 4, giving
        // posicao 5.
        const qsizetype posicao = c.linha.indexOf(c.palavra, 0, Qt::CaseInsensitive) + 1;
        // Stops a mistyped row from passing with a meaningless position.
        ASSERT_GT(posicao, 0);
        EXPECT_EQ(regras::excepcao_contexto(c.palavra, c.linha, posicao), c.excepcao);
    }
}

TEST(ExcepcaoContexto, PalavrasAnteriores)
{
    // An empty piece between two spaces counts as one of the n words but isn't output. Asking for
    // more pieces than exist, as with n = 5, gives an empty string. A comma ends the context, so n
    // = 2 yields only "dois", and quotes around words are dropped.
    const struct {
        const char* nome;
        QString texto;
        qsizetype posicao;
        qsizetype n;
        QString esperado;
    } casos[] = {
        {"duas palavras", u"um dois tres x"_s, 14, 2, u"dois tres"_s},
        {"peca vazia conta", u"um  dois tres x"_s, 15, 3, u"dois tres"_s},
        {"todas", u"um  dois tres x"_s, 15, 4, u"um dois tres"_s},
        {"pecas a menos", u"um  dois tres x"_s, 15, 5, QString()},
        {"posicao 1", u"x"_s, 1, 1, QString()},
        {"aspas e virgulas partem o contexto", u"\"um\", 'dois', x"_s, 15, 2, u"dois"_s},
        {"aspas coladas", u"\"um dois\" x"_s, 11, 2, u"um dois"_s},
    };

    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(regras::palavras_anteriores(c.texto, c.posicao, c.n), c.esperado);
    }
}

TEST(ExcepcaoContexto, PalavrasSeguintes)
{
    // Trailing "»" is stripped from the last word.
    EXPECT_EQ(regras::palavras_seguintes(u"x faz de conta que»"_s, 2, 4), u"faz de conta que"_s);
    EXPECT_EQ(regras::palavras_seguintes(u"x  a b"_s, 2, 2), u"a b"_s);
    // The empty piece between the double spaces counts toward n, so only "a" is returned, unlike
    // the previous line.
    EXPECT_EQ(regras::palavras_seguintes(u"x a  b"_s, 2, 2), u"a"_s);
    // Fewer words than n after the position gives an empty string, not a partial result.
    EXPECT_EQ(regras::palavras_seguintes(u"x a"_s, 2, 2), QString());
    EXPECT_EQ(regras::palavras_seguintes(u"x"_s, 2, 1), QString());
    // Strips the whole run of trailing ?, ! and ».
    EXPECT_EQ(regras::tirar_pontuacao_final(u"claro?!»"_s), u"claro"_s);
    EXPECT_EQ(regras::numero_palavras(u"de conta que"_s), 3);
}

TEST(ExcepcaoContexto, CabecasEPalavraIsenta)
{
    // Keys are looked up with their own case: lowercase "me diga" has preceding context, "Me diga"
    // has none, and it has no following context.
    EXPECT_TRUE(regras::contexto_anterior(u"me diga"_s).contains(u"não"_s));
    EXPECT_EQ(regras::contexto_anterior(u"a gente vai"_s), QStringList{u"toda"_s});
    EXPECT_TRUE(regras::contexto_seguinte(u"pro"_s).contains(u"bono"_s));
    EXPECT_TRUE(regras::contexto_anterior(u"Me diga"_s).isEmpty());
    EXPECT_TRUE(regras::contexto_seguinte(u"me diga"_s).isEmpty());
    // The exemption list is case-sensitive, and an empty word is never exempt.
    EXPECT_TRUE(regras::palavra_isenta(u"OK"_s));
    EXPECT_FALSE(regras::palavra_isenta(u"ok"_s));
    EXPECT_FALSE(regras::palavra_isenta(QString()));
}

} // namespace
