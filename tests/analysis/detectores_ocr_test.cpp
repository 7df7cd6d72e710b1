// OCR marks, quotes, isolated letters, inner capitals and translation marks.

#include "analysis/detectores.h"
#include "relator_gravador.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace analise::teste {
namespace {

const QString aspas = u"\""_s;

TEST(Apostrofes, CasosDaTabela)
{
    verificar(corrigir_apostrofes,
              {
                  {"dois pares", u"Isto é ''bom''"_s, {{8, u"''"_s, aspas}, {13, u"''"_s, aspas}}},
                  {"grave e agudo como escritos",
                   u"Isto é `\u00B4bom''"_s,
                   {{8, u"`\u00B4"_s, aspas}, {13, u"''"_s, aspas}}},
                  {"tres seguidos", u"'''"_s, {{1, u"''"_s, aspas}}},
                  {"um so", u"d'água"_s, {}},
                  {"vazio", u""_s, {}},
              });
}

TEST(PontosFinais, CasosDaTabela)
{
    verificar(
        detectar_pontos_finais,
        {
            {"ponto", u"Olá ."_s, {{4, u" ."_s, u"."_s}}},
            {"depois de hifen", u"- ."_s, {}},
            {"virgula", u"Sim , não"_s, {{4, u" ,"_s, u","_s}}},
            {"no inicio do texto", u" ."_s, {{1, u" ."_s, u"."_s}}},
            {"exclamacao e interrogacao",
             u"Parabéns ! Sim ?"_s,
             {{9, u" !"_s, u"!"_s}, {15, u" ?"_s, u"?"_s}}},
            {"dois pontos depois de hífen",
             u"E lembrem-se : nada disso ; ouviram?"_s,
             {{13, u" :"_s, u":"_s}, {26, u" ;"_s, u";"_s}}},
            {"dois pontos de programa",
             u"Gnumeric : filtro. %s : %s. x := 1. hora :12. Forçar versão :|Sim"_s,
             {}},
            {"dois pontos no fim de uma fala",
             u"Acho. O teu pai dizia sempre :|- Ela perguntou :"_s,
             {{29, u" :"_s, u":"_s}, {47, u" :"_s, u":"_s}}},
            {"rótulo no fim da linha", u"Marcados para remoção completa :|Nome do volume :"_s, {}},
            {"vazio", u""_s, {}},
        });
}

TEST(TraducaoAuto, CasosDaTabela)
{
    verificar(detectar_traducao_auto, {
                                          {"so virgula", u","_s, {{1, u","_s, u""_s}}},
                                          {"virgula inicial", u",sim"_s, {{1, u","_s, u""_s}}},
                                          {"espaco antes da virgula", u" ,sim"_s, {}},
                                          {"marca", u"Olá </ i>"_s, {{5, u"</ i>"_s, u""_s}}},
                                          {"marca depois de hifen", u"-</ i>"_s, {}},
                                          {"vazio", u""_s, {}},
                                      });
}

TEST(ErrosOCR, CasosDaTabela)
{
    verificar(
        detectar_OCR_erros,
        {
            {"interrogacao e ponto", u"Sim?."_s, {{4, u"?."_s, u"?"_s}}},
            {"exclamacao e pontos", u"Sim!.."_s, {{4, u"!.."_s, u"!"_s}}},
            {"exclamacao e virgula", u"Não!,"_s, {{4, u"!,"_s, u""_s}}},
            {"interrogacao invertida", u"\u00BFqué"_s, {{1, u"\u00BF"_s, u""_s}}},
            {"tres hifens", u"a---b"_s, {{2, u"--"_s, u"-"_s}, {3, u"--"_s, u"-"_s}}},
            // A run that repeats at once is found twice.
            {"sequencia repetida", u"Sim?.?."_s, {{4, u"?."_s, u"?"_s}, {6, u"?."_s, u"?"_s}}},
            {"reticencias", u"Sim?..."_s, {}},
            {"travessao", u"Olá—sim"_s, {{4, u"—"_s, u"-"_s}}},
            {"pontos espacados", u"Bem. . ."_s, {{4, u". . ."_s, u"..."_s}}},
            {"ponto e dois pontos", u"Hora.:"_s, {{5, u".:"_s, u":"_s}}},
            {"fim do texto", u"?"_s, {}},
            {"vazio", u""_s, {}},
            // A lone "0" where a line or a sentence starts is the letter "O".
            {"zero por o",
             u"0 quê?|- 0 carro. 0 João"_s,
             {{1, u"0"_s, u"O"_s}, {10, u"0"_s, u"O"_s}, {19, u"0"_s, u"O"_s}}},
            {"zero de resultado ou medida",
             u"0 a 0.|0 graus. Foi 0 golos|Ganhámos 3-0 ontem"_s,
             {}},
        });
}

TEST(AspasRepetidas, CasosDaTabela)
{
    verificar(detectar_aspas_repetidas, {
                                            {"duas", u"\"\"Olá"_s, {{1, u"\"\""_s, aspas}}},
                                            {"tres", u"a\"\"\"b"_s, {{2, u"\"\"\""_s, aspas}}},
                                            {"uma", u"\"Olá\""_s, {}},
                                        });
}

TEST(LetrasIsoladas, CasosDaTabela)
{
    verificar(
        detectar_letras_isoladas,
        {
            {"vogal a fica", u"a b c"_s, {{3, u"b"_s, u""_s}, {5, u"c"_s, u""_s}}},
            {"d com ponto", u"o d. e"_s, {}},
            {"d isolado", u"x d y"_s, {{3, u"d"_s, u""_s}, {1, u"x"_s, u""_s}, {5, u"y"_s, u""_s}}},
            {"maiuscula e virgula", u"Sim, K, não"_s, {{6, u"k"_s, u""_s}}},
            {"iniciais", u"\"J.T.\" e E.U.A."_s, {}},
            {"letra com ponto sozinha", u"Fica T. Vai"_s, {{6, u"t"_s, u""_s}}},
            {"vazio", u""_s, {}},
        });
}

TEST(MaiusculasNoMeio, CasosDaTabela)
{
    verificar(detectar_letras_maiusculas_meio,
              {
                  {"maiuscula no meio", u"Em LisBoa"_s, {{4, u"LisBoa"_s, u"lisboa"_s}}},
                  {"excepcao", u"Vou ao McDonald's"_s, {}},
                  {"composto", u"Guarda-Chuva"_s, {}},
                  {"composto de tres", u"Trás-os-Montes"_s, {}},
                  {"composto com maiuscula no meio",
                   u"Trás-os-MonTes"_s,
                   {{1, u"Trás-os-MonTes"_s, u"trás-os-montes"_s}}},
                  {"nome", u"Lisboa"_s, {}},
                  {"sigla", u"ONU"_s, {}},
                  {"minusculas", u"iphone"_s, {}},
                  {"marca apagada", u"www.OpenSubtitles.org"_s, {}},
                  {"acentos", u"ÉvorA"_s, {{1, u"ÉvorA"_s, u"évora"_s}}},
                  {"espacos duplos", u"a  bC"_s, {{4, u"bC"_s, u"bc"_s}}},
                  {"vazio", u""_s, {}},
              });
}

TEST(MaiusculasNoMeio, ParDaTabelaDeRegras)
{
    const OpcoesAnalise opcoes;
    ParesMaiusculas pares;
    pares.erros = {u"lisboa"_s};
    pares.sugestoes = {u"Lisboa"_s};
    RelatorGravador relator;
    detectar_letras_maiusculas_meio({u"LisBoa"_s, 1, opcoes, pares}, relator);
    EXPECT_EQ(relator.achados(), (QList<Achado>{{1, u"LisBoa"_s, u"Lisboa"_s}}));
}

} // namespace
} // namespace analise::teste
