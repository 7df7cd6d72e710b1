// Number words written wrongly: the forms the grammar gives and the slips that reach them.

#include "analysis/numerais_escritos.h"
#include "rules/lista_palavras.h"

#include <QString>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

TEST(Numerais, FormasDaGramaticaSaoPalavrasDaLista)
{
    // The lists lack some plurals of the ordinals and most ordinals of the hundreds, rare
    // words; every other form is one of their words.
    const QStringList& formas = analise::formas_numerais();
    for (const QString& f : formas) {
        if (!f.contains(u"entésim"_s) && !f.endsWith(u"imos"_s) && !f.endsWith(u"imas"_s)) {
            EXPECT_TRUE(regras::palavra_comum(f)) << f.toStdString();
        }
    }
    for (const QString& f : {u"duzentas"_s, u"quinhentos"_s, u"novecentas"_s, u"dezassete"_s,
                             u"milhões"_s, u"vigésimas"_s, u"milésimo"_s, u"terceiras"_s})
        EXPECT_TRUE(formas.contains(f)) << f.toStdString();
}

TEST(Numerais, UmDeslize)
{
    struct Caso {
        const char* nome;
        QString palavra;
        QStringList esperado;
    };

    const Caso casos[] = {
        {"z por s no fim", u"trez"_s, {u"três"_s}},
        {"s por z", u"quinse"_s, {u"quinze"_s}},
        {"s por c no início", u"sinco"_s, {u"cinco"_s}},
        {"u por o no fim", u"quatru"_s, {u"quatro"_s}},
        {"i por e átono", u"dizoito"_s, {u"dezoito"_s}},
        {"letra dobrada", u"noventta"_s, {u"noventa"_s}},
        {"letra dobrada, palavra curta", u"doiss"_s, {u"dois"_s}},
        {"letra a menos", u"dezaseis"_s, {u"dezasseis"_s}},
        {"letras trocadas", u"catroze"_s, {u"catorze"_s}},
        {"ss por ç", u"dezaçete"_s, {u"dezassete"_s}},
        {"ss por c", u"quatrossentos"_s, {u"quatrocentos"_s}},
        {"co por qu", u"cincoenta"_s, {u"cinquenta"_s}},
        {"centena feminina", u"dusentas"_s, {u"duzentas"_s}},
        {"ordinal", u"terseiras"_s, {u"terceiras"_s}},
        {"ordinal sem acento e com troca", u"vijesimo"_s, {u"vigésimo"_s}},
        {"maiúscula", u"Doiz"_s, {u"dois"_s}},
        {"só o acento", u"tres"_s, {}},
        {"só o acento, outro", u"déz"_s, {}},
        {"palavra curta: letra qualquer", u"dex"_s, {}},
        {"palavra curta: letra a mais", u"mili"_s, {}},
        {"duas trocas", u"onda"_s, {}},
        {"menos de três letras", u"uu"_s, {}},
        {"longe de todas", u"cadeira"_s, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(analise::numerais_proximos(c.palavra), c.esperado);
    }
}

} // namespace
