// Wrongly accented words.

#include "analysis/detectores.h"
#include "analysis/listas_detectores.h"
#include "relator_gravador.h"

#include <QSet>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace analise::teste {
namespace {

TEST(Acentos, CasosDaTabela)
{
    verificar(procurar_acentos,
              {
                  {"a com grave", u"Vou à praia"_s, {}},
                  {"as com grave", u"Vou às sete"_s, {}},
                  {"aquele", u"Fui àquele sítio"_s, {}},
                  {"e grave", u"Um pè"_s, {{4, u"pè"_s, u"pé"_s}}},
                  {"a com trema", u"O cäo"_s, {{3, u"cäo"_s, u"cão"_s}}},
                  {"o com trema", u"pöe"_s, {{1, u"pöe"_s, u"põe"_s}}},
                  {"duas letras, um achado", u"òlà"_s, {{1, u"òlà"_s, u"olá"_s}}},
                  {"u grave sem troca", u"xù"_s, {{1, u"xù"_s, u""_s}}},
                  {"maiusculas", u"PÈ"_s, {{1, u"pè"_s, u"pé"_s}}},
                  {"lista de excepcoes", u"Pai Noël"_s, {}},
                  {"parte de palavra da lista", u"Möbius"_s, {}},
                  {"vazio", u""_s, {}},
                  {"a com grave apos parentese", u"(à noite)"_s, {}},
                  {"as apos aspas angulares", u"«Às vezes»"_s, {}},
                  {"a apos aspas curvas", u"\u201cà noite\u201d"_s, {}},
                  {"entre parenteses", u"(à)"_s, {}},
                  {"parentese antes de erro", u"Um (pè)"_s, {{5, u"pè"_s, u"pé"_s}}},
              });
}

// A word with an acute, a circumflex or a tilde that no list holds, and that another accent
// (or none) makes a known word; the grave accent's suggestion is the known word too.
TEST(Acentos, AcentoQueFazUmaPalavraConhecida)
{
    verificar(
        procurar_acentos,
        {
            {"agudo a mais", u"Fecha a bóca."_s, {{9, u"bóca"_s, u"boca"_s}}},
            {"circunflexo a mais", u"Que jêito!"_s, {{5, u"jêito"_s, u"jeito"_s}}},
            {"agudo por circunflexo", u"Vé esta."_s, {{1, u"Vé"_s, u"Vê"_s}}},
            {"palavra curta", u"Anda câ."_s, {{6, u"câ"_s, u"cá"_s}}},
            {"sílaba final", u"Estâs bem?"_s, {{1, u"Estâs"_s, u"Estás"_s}}},
            {"til por agudo", u"O botáo."_s, {{3, u"botáo"_s, u"botão"_s}}},
            {"acento noutra vogal",
             u"Mensagens Instântaneas"_s,
             {{11, u"Instântaneas"_s, u"Instantâneas"_s}}},
            {"sílaba que não leva acento",
             u"O algorítmo."_s,
             {{3, u"algorítmo"_s, u"algoritmo"_s}}},
            {"verbo antes de pronome", u"Tirêm-me daqui!"_s, {{1, u"Tirêm"_s, u"Tirem"_s}}},
            {"nome", u"Vi a Amêlia."_s, {{6, u"Amêlia"_s, u"Amélia"_s}}},
            {"em maiúsculas", u"FECHA A BÓCA"_s, {{9, u"BÓCA"_s, u"BOCA"_s}}},
            {"infinitivo sem r fica de fora", u"Ninguém pára."_s, {{9, u"pára"_s, u"para"_s}}},
            {"grave: a palavra da lista", u"Que rapàz."_s, {{5, u"rapàz"_s, u"rapaz"_s}}},
            {"grave: nenhuma palavra", u"Um pòx."_s, {{4, u"pòx"_s, u"póx"_s}}},
            {"palavras da lista", u"Até já, avó. Põe-no lá."_s, {}},
            {"verbo antes de -lo", u"Ele fê-lo e trá-la."_s, {}},
            {"plural que pede o acento", u"Os píxeis e os pixéis."_s, {}},
            {"nome estrangeiro", u"O Ramón e a Sofía."_s, {}},
            {"alcunha a meio da frase", u"Olá, Tó! Vi o Tó e o|Tó."_s, {}},
            {"alcunha no início da frase", u"Tó, anda. Tó!"_s, {}},
            {"agudo a mais numa palavra curta", u"Falo dé ti."_s, {{6, u"dé"_s, u"dê, de"_s}}},
            {"início de frase depois de ponto", u"Sim. Vé esta."_s, {{6, u"Vé"_s, u"Vê"_s}}},
            {"ponto já apagado", u"Sim  Vé esta "_s, {{6, u"Vé"_s, u"Vê"_s}}},
            {"início de frase noutra linha", u"Sim.|Vé esta."_s, {{6, u"Vé"_s, u"Vê"_s}}},
            {"início de frase depois de travessão",
             u"- Vé esta!|- Vé!"_s,
             {{3, u"Vé"_s, u"Vê"_s}, {14, u"Vé"_s, u"Vê"_s}}},
            {"nome de instituição",
             u"O Ministêrio fechou."_s,
             {{3, u"Ministêrio"_s, u"Ministério"_s}}},
            {"sem palavra conhecida", u"Um xptó."_s, {}},
        });
}

TEST(Acentos, ListasComOTamanhoCerto)
{
    QStringList graves;
    whitelist_acentosA(graves);
    ASSERT_EQ(graves.size(), 14);
    EXPECT_EQ(graves[5], u"à"_s);
    EXPECT_EQ(graves[6], u"às"_s);
    QStringList acentos;
    whitelist_acentos(acentos);
    EXPECT_EQ(acentos.size(), 21);
    QStringList verbos;
    preencher_lista_verbos(verbos);
    EXPECT_EQ(verbos.size(), 969);
    EXPECT_EQ(QSet<QString>(verbos.begin(), verbos.end()).size(), 969);
    EXPECT_EQ(lista_excepcoes_maiusculas().size(), 167);
    EXPECT_EQ(lista_exclusoes_hifen().size(), 27);
    // The 53, and the forms of "contactar" and of words like it.
    EXPECT_EQ(lista_excepcoes_profundas().size(), 82);
}

} // namespace
} // namespace analise::teste
