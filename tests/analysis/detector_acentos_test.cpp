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
                  {"duas letras, um achado", u"òlà"_s, {{1, u"òlà"_s, u"ólá"_s}}},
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
