/*
 * Checks that the rule index finds exactly the occurrences that the plain loop over the rule table
 * finds. Each test builds table rows from error strings and turns the subtitle text into its
 * search forms with formas_pesquisa, for an ANSI or a UTF-8 origin. It then compares both
 * ocorrencias_literais and IndiceRegras::ocorrencias with the expected pairs of row index and
 * 1-based position. Fixed cases cover whole words, case, punctuation, overlaps, table order and
 * line breaks, and rows of the Brazilian type also match as parts of hyphenated compounds. A
 * seeded random run compares the two methods on thousands of texts.
 */
#include "analysis/ciclo_regras.h"
#include "services/morvanti_scrambler.h"
#include "textos/regras.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

using analise::OcorrenciaRegra;
using regras::TlstLegendas;

// Plain rows with a fixed suggestion and a type other than the Brazilian one, so they match whole
// words only.
QList<TlstLegendas> regras_de(const QStringList& erros)
{
    QList<TlstLegendas> r;
    for (const QString& e : erros)
        r.append({u"sug"_s, u"Tipo: "_s, e});
    return r;
}

QString tipo_brasileiro()
{
    return servicos::descodificar_literal(textos::txt_tipo_palavra_brasileira);
}

// Brazilian rows: their one-word errors are also sought as compound parts.
QList<TlstLegendas> brasileiras(const QStringList& erros)
{
    QList<TlstLegendas> r;
    for (const QString& e : erros)
        r.append({u"sug"_s, tipo_brasileiro(), e});
    return r;
}

// The loop over the table, fed the search forms of the text; the origin defaults to ANSI.
std::vector<OcorrenciaRegra> literais(const QList<TlstLegendas>& r, const QString& texto,
                                      servicos::OrigemTexto origem = servicos::OrigemTexto::ansi)
{
    return analise::ocorrencias_literais(r, servicos::formas_pesquisa(texto, origem));
}

// The same search through a freshly built index, so both paths get identical search forms.
std::vector<OcorrenciaRegra> indexadas(const QList<TlstLegendas>& r, const QString& texto,
                                       servicos::OrigemTexto origem = servicos::OrigemTexto::ansi)
{
    return analise::IndiceRegras(r).ocorrencias(servicos::formas_pesquisa(texto, origem));
}

// Each expected pair is {row index, 1-based position}: in "O trem e o trem." row 0 hits at 3 and
// 12. The cases show several rules. A lowercase row also matches a capitalised word, and a
// trailing question mark matches only in text of ANSI origin. Overlapping hits are all kept, and
// results are ordered by row, then by position. A prefix of a longer word does not match, and a
// '|' line break stands for a space.
TEST(CicloRegras, CasosDoCiclo)
{
    const struct {
        const char* nome;
        QStringList erros;
        QString texto;
        servicos::OrigemTexto origem;
        std::vector<OcorrenciaRegra> esperado;
    } casos[] = {
        {"duas vezes na legenda",
         {u"trem"_s},
         u"O trem e o trem.|Sim"_s,
         servicos::OrigemTexto::ansi,
         {{0, 3}, {0, 12}}},
        {"seguido de virgula",
         {u"trem"_s},
         u"O trem, sim"_s,
         servicos::OrigemTexto::ansi,
         {{0, 3}}},
        {"maiusculas so na forma B",
         {u"Trem"_s, u"trem"_s},
         u"Trem azul"_s,
         servicos::OrigemTexto::ansi,
         {{0, 1}, {1, 1}}},
        {"interrogacao so na forma C",
         {u"quê?"_s},
         u"O quê? Sim"_s,
         servicos::OrigemTexto::ansi,
         {{0, 3}}},
        {"interrogacao em UTF-8 nao",
         {u"quê?"_s},
         u"O quê? Sim"_s,
         servicos::OrigemTexto::utf8,
         {}},
        {"sobrepostas", {u"a a"_s}, u"a a a"_s, servicos::OrigemTexto::ansi, {{0, 1}, {0, 3}}},
        {"ordem da tabela",
         {u"sim"_s, u"o"_s, u"sim"_s},
         u"o sim"_s,
         servicos::OrigemTexto::ansi,
         {{0, 3}, {1, 1}, {2, 3}}},
        {"so prefixo", {u"casa"_s}, u"casamento"_s, servicos::OrigemTexto::ansi, {}},
        {"entre linhas", {u"bom dia"_s}, u"Bom|dia"_s, servicos::OrigemTexto::ansi, {{0, 1}}},
    };

    // Both methods must meet every case, so a case that fails for only one of them points at that
    // method.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        const QList<TlstLegendas> r = regras_de(c.erros);
        EXPECT_EQ(literais(r, c.texto, c.origem), c.esperado);
        EXPECT_EQ(indexadas(r, c.texto, c.origem), c.esperado);
    }
}

// Positions count from 1, so in "Um auto-caminhão." the part starts at 9. A whole-word hit of a
// row comes before its compound-part hit, as in {{0, 23}, {0, 3}}. No part is reported before a
// pronoun, after recém, after a leading dash, across a line break or as the middle of three parts.
TEST(CicloRegras, PalavraBrasileiraNasPartesDeUmComposto)
{
    const struct {
        const char* nome;
        QString texto;
        std::vector<OcorrenciaRegra> esperado;
    } casos[] = {
        {"primeira parte", u"O caminhão-cisterna virou."_s, {{0, 3}}},
        {"primeira parte com maiuscula", u"Caminhão-cisterna à porta."_s, {{0, 1}}},
        {"ultima parte", u"Um auto-caminhão."_s, {{0, 9}}},
        {"palavra e parte, a palavra primeiro",
         u"O caminhão-tanque e o caminhão"_s,
         {{0, 23}, {0, 3}}},
        {"antes de um pronome", u"Caminhão-o ali."_s, {}},
        {"verbo com pronome", u"Vou registrar-me. Registrar-se-á."_s, {}},
        {"depois de recém", u"Um recém-registrado."_s, {}},
        {"travessao sem palavra antes", u"-caminhão?|-Sim."_s, {}},
        {"hifen no fim da linha", u"O caminhão-|cisterna"_s, {}},
        {"parte do meio", u"Um ex-caminhão-cisterna"_s, {}},
    };

    const QList<TlstLegendas> r = brasileiras({u"caminhão"_s, u"registrar"_s});
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(literais(r, c.texto), c.esperado);
        EXPECT_EQ(indexadas(r, c.texto), c.esperado);
    }
    // Other tables, and Brazilian rows of more than one word, keep to whole words.
    EXPECT_TRUE(indexadas(regras_de({u"caminhão"_s}), u"O caminhão-cisterna"_s).empty());
    // A Brazilian row of two words keeps to whole words, so the compound gives nothing here
    // either.
    EXPECT_TRUE(indexadas(brasileiras({u"o caminhão"_s}), u"O caminhão-cisterna"_s).empty());
}

// The automaton must give exactly the occurrences of the plain loop, in the same order.
TEST(CicloRegras, AutomatoIgualAoCicloLiteralEmDocumentosAleatorios)
{
    const QStringList palavras = {u"o"_s,      u"a"_s,    u"trem"_s, u"Trem"_s, u"ônibus"_s,
                                  u"Ônibus"_s, u"você"_s, u"é"_s,    u"casa"_s, u"casamento"_s,
                                  u"d'água"_s, u"quê"_s,  u"sim"_s,  u"não"_s};
    const QStringList separadores = {u" "_s,  u" "_s,  u" "_s,  u", "_s, u"? "_s, u"|"_s,
                                     u"! "_s, u". "_s, u"  "_s, u" «"_s, u"» "_s, u"-"_s};
    // The fixed seed makes every run draw the same documents, so any mismatch can be reproduced.
    QRandomGenerator gerador(20261214);
    const auto escolher = [&](const QStringList& lista) {
        return lista.at(gerador.bounded(static_cast<int>(lista.size())));
    };

    int com_ocorrencias = 0;
    for (int documento = 0; documento < 200; ++documento) {
        QStringList erros;
        // Between 1 and 30 rows per document. Of the four equally likely values of extra, one adds
        // a second word and one adds a trailing punctuation mark.
        const int n_regras = 1 + gerador.bounded(30);
        for (int i = 0; i < n_regras; ++i) {
            QString erro = escolher(palavras);
            const int extra = gerador.bounded(4);
            if (extra == 1)
                erro += u' ' + escolher(palavras);
            else if (extra == 2)
                erro += escolher({u"?"_s, u","_s, u"!"_s});
            erros << erro;
        }
        // Every other document's rules are Brazilian: their words are compound parts too.
        const QList<TlstLegendas> r = documento % 2 == 0 ? regras_de(erros) : brasileiras(erros);
        // Built once per table and queried for every subtitle of that document, under both
        // origins.
        const analise::IndiceRegras indice(r);
        for (int legenda = 0; legenda < 20; ++legenda) {
            QString texto;
            // Between 0 and 11 words, each followed by a random separator, so an empty text also
            // occurs.
            const int n_palavras = gerador.bounded(12);
            for (int i = 0; i < n_palavras; ++i)
                texto += escolher(palavras) + escolher(separadores);
            for (const auto origem : {servicos::OrigemTexto::ansi, servicos::OrigemTexto::utf8}) {
                const auto formas = servicos::formas_pesquisa(texto, origem);
                const auto esperado = analise::ocorrencias_literais(r, formas);
                // ASSERT stops the test at the first mismatch and prints the text and the rules
                // joined by '#'.
                ASSERT_EQ(indice.ocorrencias(formas), esperado)
                    << texto.toStdString() << " / " << erros.join(u'#').toStdString();
                com_ocorrencias += esperado.empty() ? 0 : 1;
            }
        }
    }
    // 200 documents × 20 texts × 2 origins give 8,000 comparisons. More than 1,000 of them must
    // expect a hit, so that agreement is not shown mostly on empty results.
    EXPECT_GT(com_ocorrencias, 1000); // the documents do exercise the loop
}

} // namespace
