#include "analysis/ciclo_regras.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

using analise::OcorrenciaRegra;
using regras::TlstLegendas;

QList<TlstLegendas> regras_de(const QStringList& erros)
{
    QList<TlstLegendas> r;
    for (const QString& e : erros)
        r.append({u"sug"_s, u"Tipo: "_s, e});
    return r;
}

std::vector<OcorrenciaRegra> literais(const QList<TlstLegendas>& r, const QString& texto,
                                      servicos::OrigemTexto origem = servicos::OrigemTexto::ansi)
{
    return analise::ocorrencias_literais(r, servicos::formas_pesquisa(texto, origem));
}

std::vector<OcorrenciaRegra> indexadas(const QList<TlstLegendas>& r, const QString& texto,
                                       servicos::OrigemTexto origem = servicos::OrigemTexto::ansi)
{
    return analise::IndiceRegras(r).ocorrencias(servicos::formas_pesquisa(texto, origem));
}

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

    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        const QList<TlstLegendas> r = regras_de(c.erros);
        EXPECT_EQ(literais(r, c.texto, c.origem), c.esperado);
        EXPECT_EQ(indexadas(r, c.texto, c.origem), c.esperado);
    }
}

// The automaton must give exactly the occurrences of the plain loop, in the same order.
TEST(CicloRegras, AutomatoIgualAoCicloLiteralEmDocumentosAleatorios)
{
    const QStringList palavras = {u"o"_s,      u"a"_s,    u"trem"_s, u"Trem"_s, u"ônibus"_s,
                                  u"Ônibus"_s, u"você"_s, u"é"_s,    u"casa"_s, u"casamento"_s,
                                  u"d'água"_s, u"quê"_s,  u"sim"_s,  u"não"_s};
    const QStringList separadores = {u" "_s,  u" "_s,  u" "_s,  u", "_s, u"? "_s, u"|"_s,
                                     u"! "_s, u". "_s, u"  "_s, u" «"_s, u"» "_s, u"-"_s};
    QRandomGenerator gerador(20261214);
    const auto escolher = [&](const QStringList& lista) {
        return lista.at(gerador.bounded(static_cast<int>(lista.size())));
    };

    int com_ocorrencias = 0;
    for (int documento = 0; documento < 200; ++documento) {
        QStringList erros;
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
        const QList<TlstLegendas> r = regras_de(erros);
        const analise::IndiceRegras indice(r);
        for (int legenda = 0; legenda < 20; ++legenda) {
            QString texto;
            const int n_palavras = gerador.bounded(12);
            for (int i = 0; i < n_palavras; ++i)
                texto += escolher(palavras) + escolher(separadores);
            for (const auto origem : {servicos::OrigemTexto::ansi, servicos::OrigemTexto::utf8}) {
                const auto formas = servicos::formas_pesquisa(texto, origem);
                const auto esperado = analise::ocorrencias_literais(r, formas);
                ASSERT_EQ(indice.ocorrencias(formas), esperado)
                    << texto.toStdString() << " / " << erros.join(u'#').toStdString();
                com_ocorrencias += esperado.empty() ? 0 : 1;
            }
        }
    }
    EXPECT_GT(com_ocorrencias, 1000); // the documents do exercise the loop
}

} // namespace
