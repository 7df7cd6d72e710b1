#include "rules/numeros_unidades.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

struct CasoNumero {
    QString palavra;
    bool com_unidade;
    bool misturado;
};

TEST(NumerosUnidades, NumeroComUnidadeENumeroMisturado)
{
    const CasoNumero casos[] = {
        {u""_s, true, true},          {u"123"_s, true, true},
        {u"%"_s, true, true},                                // a lone mark: the rest is empty
        {u"nº"_s, true, true},        {u"kg"_s, true, true}, // a bare suffix
        {u"€"_s, true, true},         {u"5kg"_s, true, true},
        {u"12h30"_s, true, true},     {u"1/2"_s, true, true},
        {u"$5"_s, true, true},        {u"5$"_s, true, true},
        {u"1,5"_s, true, true},       {u"50%"_s, true, true},
        {u"50%/2"_s, false, false}, // marks are never removed together
        {u"1.000,5kg"_s, true, true}, {u"5KM"_s, true, true},
        {u"3rd"_s, true, true},       {u"2ND"_s, true, true},
        {u"4th"_s, true, true},       {u"20ºc"_s, true, true},
        {u"1º"_s, true, true},        {u"1.5"_s, false, false}, // a point without a suffix
        {u"£5"_s, false, false},      {u"5£"_s, false, true},
        {u"2ª"_s, false, true},       {u"3H"_s, true, true}, // removal of "h" ignores case
        {u"-"_s, false, true},        {u"&"_s, false, true},
        {u"Cº"_s, false, true},       {u"+"_s, false, true},
        {u"casa"_s, false, false},    {u"5x"_s, false, false},
    };
    for (const CasoNumero& c : casos) {
        SCOPED_TRACE(c.palavra.toStdString());
        EXPECT_EQ(regras::numero_com_unidade(c.palavra), c.com_unidade);
        EXPECT_EQ(regras::numero_misturado_aceite(c.palavra), c.misturado);
    }
}

struct CasoAbreviatura {
    QString palavra;
    QString seguinte;
    bool aceite;
};

TEST(NumerosUnidades, AbreviaturaPonto)
{
    const CasoAbreviatura casos[] = {
        {u"Dr"_s, u"."_s, true},  {u"dr"_s, u"."_s, false}, // exact compare
        {u"Dr"_s, u","_s, false}, {u"Dr"_s, u""_s, false},  {u"SR"_s, u"."_s, true},
        {u"Sra"_s, u"."_s, true}, {u"N"_s, u"."_s, true},   {u"°C"_s, u""_s, true},
        {u"m²"_s, u" "_s, true},  {u"Mr"_s, u" "_s, false}, {u"casa"_s, u"."_s, false},
    };
    for (const CasoAbreviatura& c : casos) {
        SCOPED_TRACE((c.palavra + u'|' + c.seguinte).toStdString());
        EXPECT_EQ(regras::abreviatura_ponto(c.palavra, c.seguinte), c.aceite);
    }
}

TEST(NumerosUnidades, MarcasNasPontasDaPalavra)
{
    struct Caso {
        QString palavra;
        qsizetype posicao;
        QString depois;
        qsizetype posicao_depois;
    };

    const Caso casos[] = {
        {u"--'/x"_s, 7, u"x"_s, 11},
        {u"-"_s, 0, u""_s, 1},
        {u"º/casa"_s, 3, u"casa"_s, 5},
        {u"a-b"_s, 2, u"a-b"_s, 2},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.palavra.toStdString());
        QString p = c.palavra;
        qsizetype q = c.posicao;
        regras::tirar_marcas_inicio(q, p);
        EXPECT_EQ(p, c.depois);
        EXPECT_EQ(q, c.posicao_depois);
    }
    for (const auto& [antes, depois] :
         {std::pair{u"ola''"_s, u"ola"_s}, std::pair{u"d'ali"_s, u"d'ali"_s},
          std::pair{u"'''"_s, u""_s}}) {
        QString p = antes;
        regras::tirar_apostrofo_fim(p);
        EXPECT_EQ(p, depois);
    }
}

} // namespace
