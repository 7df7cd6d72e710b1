// The other-errors pass over the whole document.

#include "analysis/detectores.h"
#include "relator_gravador.h"
#include "services/normalizacao.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace analise::teste {
namespace {

QList<Achado> outros(const QStringList& legendas, const OpcoesAnalise& opcoes)
{
    RelatorGravador relator;
    procurar_outros_erros({legendas, opcoes}, relator);
    return relator.achados();
}

TEST(OutrosErros, CasosDaTabela)
{
    OpcoesAnalise normal;
    OpcoesAnalise profundo;
    profundo.modo_profundo = true;

    struct {
        const char* nome;
        QStringList legendas;
        const OpcoesAnalise& opcoes;
        QList<Achado> esperado;
    } const casos[] = {
        // Reported twice; the merge of the list folds the two rows.
        {"trema", {u"Über"_s}, normal, {{1, u"über"_s, u"uber"_s}, {1, u"über"_s, u""_s}}},
        {"trema na lista", {u"Müller"_s}, normal, {}},
        {"pronome antes do verbo",
         {u"Eu me lembro"_s},
         profundo,
         {{4, u"me lembro"_s, u"lembro-me"_s}}},
        {"nao e verbo", {u"Eu me mesa"_s}, profundo, {}},
        {"lista de paragem", {u"Ele te o deu"_s}, profundo, {}},
        {"se antes de verbo da lista",
         {u"Ela se senta"_s},
         profundo,
         {{5, u"se senta"_s, u"senta-se"_s}}},
        // The conjunction "se" comes before words the verb list does not hold.
        {"se conjuncao", {u"Ela se xpto"_s, u"Se houvesse tempo"_s}, profundo, {}},
        {"proclise europeia",
         {u"Não me lembro"_s, u"Já te disse"_s, u"O que se passa?"_s, u"Quem te deu isso?"_s,
          u"Para te ver"_s, u"Nunca lhe disse"_s},
         profundo,
         {}},
        // The word that draws the pronoun may stand further back in the clause.
        {"proclise com sujeito entre",
         {u"Como é que ela se senta?"_s, u"Sei que o Rui se senta ali."_s,
          u"Não sei se ela se senta"_s},
         profundo,
         {}},
        {"virgula fecha a oracao",
         {u"Quando chegou, ela se senta"_s},
         profundo,
         {{20, u"se senta"_s, u"senta-se"_s}}},
        {"ao no fim da palavra",
         {u"Vi a aorta, o caos e o extraordinario"_s, u"Entao nao"_s},
         profundo,
         {{1, u"entao"_s, u""_s}, {7, u"nao"_s, u""_s}}},
        {"se calhar", {u"Ele se calhar vem"_s}, profundo, {}},
        // A condition opening a question or a sentence that goes on after a comma.
        {"se condicional",
         {u"E se ela nunca existiu?|E se foi tudo armado?"_s, u"Se foi ele, paga."_s,
          u"- Mas se senta?"_s},
         profundo,
         {}},
        {"se depois do sujeito numa pergunta",
         {u"Ela se senta?"_s},
         profundo,
         {{5, u"se senta"_s, u"senta-se"_s}}},
        {"pronome no fim", {u"Diz-me me."_s}, profundo, {}},
        {"so no modo profundo", {u"Eu me lembro"_s}, normal, {}},
        {"ct no modo profundo", {u"O actual facto"_s}, profundo, {{3, u"actual"_s, u""_s}}},
        {"ct de verbo que o mantem", {u"Já contactámos a família."_s}, profundo, {}},
        {"vazio", {u""_s}, profundo, {}},
    };

    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(outros(c.legendas, c.opcoes), c.esperado);
    }
}

TEST(OutrosErros, CaracteresQueALimpezaDeixa)
{
    // The punctuation blanking must leave "¿" and "…" for this pass to find.
    const OpcoesAnalise opcoes;
    EXPECT_EQ(outros({u"¿Qué"_s}, opcoes), (QList<Achado>{{1, u"¿qué"_s, u""_s}}));
    EXPECT_EQ(outros({u"Sim\u2026"_s}, opcoes), (QList<Achado>{{4, u"\u2026"_s, u"..."_s}}));
}

TEST(OutrosErros, TraducaoAutoSoListaHifensDuplos)
{
    OpcoesAnalise opcoes;
    opcoes.chkTraduAuto = true;
    opcoes.chkOutrosErros = false;
    EXPECT_EQ(outros({u"Olá -- adeus"_s, u"Über"_s}, opcoes), (QList<Achado>{{6, u"-"_s, u""_s}}));
}

TEST(OutrosErros, OutrosErrosDesligado)
{
    OpcoesAnalise opcoes;
    opcoes.chkOutrosErros = false;
    EXPECT_TRUE(outros({u"Über"_s}, opcoes).isEmpty());
}

TEST(OutrosErros, IsencaoPassaAoGatilhoSeguinte)
{
    const OpcoesAnalise opcoes;
    // Alone, "ä" meets an empty exemption list.
    EXPECT_FALSE(outros({u"götterdämmerung"_s}, opcoes).isEmpty());
    // After "ü" put the accent whitelist in force, the "ä" hit is exempted too.
    EXPECT_TRUE(outros({u"müller"_s, u"götterdämmerung"_s}, opcoes).isEmpty());
}

TEST(OutrosErros, LinhaComZerosESemEstadoEntreChamadas)
{
    const OpcoesAnalise opcoes;
    RelatorGravador relator;
    QStringList legendas(12, u"x"_s);
    legendas[10] = u"Über"_s;
    procurar_outros_erros({legendas, opcoes}, relator);
    ASSERT_FALSE(relator.registos.isEmpty());
    EXPECT_EQ(relator.registos[0].linha, 11);
    RelatorGravador outro;
    procurar_outros_erros({legendas, opcoes}, outro);
    EXPECT_EQ(outro.achados(), relator.achados());
}

TEST(PermiteFormaHifen, Exclusoes)
{
    EXPECT_FALSE(permite_forma_hifen(u"calhar-se"_s));
    EXPECT_FALSE(permite_forma_hifen(u"Calhar-Se"_s));
    EXPECT_TRUE(permite_forma_hifen(u"lembra-se"_s));
}

} // namespace
} // namespace analise::teste
