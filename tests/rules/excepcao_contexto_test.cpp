#include "rules/excepcao_contexto.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

struct CasoContexto {
    const char* nome;
    QString palavra;
    QString linha;
    bool excepcao;
};

// The position is where the word first occurs in the line.
TEST(ExcepcaoContexto, Casos)
{
    const CasoContexto casos[] = {
        {"frase anterior", u"vi"_s, u"Eu nunca vi nada assim."_s, true},
        {"sem contexto anterior", u"vi"_s, u"vi isso ontem"_s, false},
        {"contexto que nao desculpa", u"vi"_s, u"Eu ontem vi isso"_s, false},
        {"frase seguinte na posicao 1", u"Ma"_s, u"Ma deste ontem?"_s, true},
        {"frase anterior de ma", u"ma"_s, u"Quem ma deu?"_s, true},
        {"duas palavras antes", u"falar"_s, u"Precisamos de falar."_s, true},
        {"pontuacao entre as duas palavras", u"falar"_s, u"Precisamos, de falar."_s, false},
        {"contexto mais curto que a frase", u"falar"_s, u"De falar."_s, false},
        {"virgula colada a palavra", u"lho"_s, u"Não, lho digas."_s, true},
        {"barra entre linhas", u"vi"_s, u"Nunca|vi tal coisa."_s, true},
        {"caixa da legenda nao conta", u"vi"_s, u"NUNCA VI TAL"_s, true},
        {"acentos maiusculos do contexto dobrados", u"lho"_s, u"NÃO LHO DIGAS"_s, true},
        {"palavra no fim sem contexto seguinte", u"deixa"_s, u"Ele deixa"_s, false},
        {"contexto seguinte", u"deixa"_s, u"Deixa estar."_s, true},
        {"contexto seguinte com travessao final", u"deixa"_s, u"Deixa estar-"_s, true},
        {"frase seguinte longa", u"digo"_s, u"Digo sinceramente que sim."_s, true},
        {"mesma cabeca, frase anterior", u"digo"_s, u"Eu digo que sim."_s, true},
        {"frase de varias palavras depois", u"faz"_s, u"Faz de conta que não vi."_s, true},
        {"palavra sem entrada", u"casa"_s, u"nunca casa"_s, false},
        {"ás com acento minusculo", u"ás"_s, u"O ás de copas."_s, true},
        {"ás com acento maiusculo nao dobra", u"ÁS"_s, u"O ÁS DE COPAS."_s, false},
        {"a proposito", u"propósito"_s, u"A propósito, onde estás?"_s, true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        const qsizetype posicao = c.linha.indexOf(c.palavra, 0, Qt::CaseInsensitive) + 1;
        ASSERT_GT(posicao, 0);
        EXPECT_EQ(regras::excepcao_contexto(c.palavra, c.linha, posicao), c.excepcao);
    }
}

TEST(ExcepcaoContexto, PalavrasAnteriores)
{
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
    EXPECT_EQ(regras::palavras_seguintes(u"x faz de conta que»"_s, 2, 4), u"faz de conta que"_s);
    EXPECT_EQ(regras::palavras_seguintes(u"x  a b"_s, 2, 2), u"a b"_s);
    EXPECT_EQ(regras::palavras_seguintes(u"x a  b"_s, 2, 2), u"a"_s);
    EXPECT_EQ(regras::palavras_seguintes(u"x a"_s, 2, 2), QString());
    EXPECT_EQ(regras::palavras_seguintes(u"x"_s, 2, 1), QString());
    EXPECT_EQ(regras::tirar_pontuacao_final(u"claro?!»"_s), u"claro"_s);
    EXPECT_EQ(regras::numero_palavras(u"de conta que"_s), 3);
}

TEST(ExcepcaoContexto, CabecasPartilhadasEPalavraIsenta)
{
    for (const QString& cabeca : {u"ma"_s, u"digo"_s, u"mesma"_s, u"ti"_s, u"vou"_s}) {
        SCOPED_TRACE(cabeca.toStdString());
        EXPECT_FALSE(regras::contexto_anterior(cabeca).isEmpty());
        EXPECT_FALSE(regras::contexto_seguinte(cabeca).isEmpty());
    }
    EXPECT_TRUE(regras::contexto_anterior(u"Ma"_s).isEmpty());
    EXPECT_TRUE(regras::palavra_isenta(u"OK"_s));
    EXPECT_FALSE(regras::palavra_isenta(u"ok"_s));
    EXPECT_FALSE(regras::palavra_isenta(QString()));
}

} // namespace
