#include "services/automato_textos.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>
#include <map>

using namespace Qt::Literals::StringLiterals;

namespace {

QString aleatorio(QRandomGenerator& gerador, QStringView alfabeto, int minimo, int maximo)
{
    QString texto;
    const int n = minimo + static_cast<int>(gerador.bounded(maximo - minimo + 1));
    for (int i = 0; i < n; ++i) {
        texto += alfabeto[gerador.bounded(static_cast<int>(alfabeto.size()))];
    }
    return texto;
}

// Every occurrence that procurar reports for the patterns against plain search.
void conferir(const QString& texto, const std::vector<QString>& padroes)
{
    const servicos::AutomatoTextos automato(padroes);
    std::multimap<int, qsizetype> achados;
    automato.procurar(texto, [&](int id, qsizetype inicio) { achados.emplace(id, inicio); });
    for (std::size_t i = 0; i < padroes.size(); ++i) {
        const QString& p = padroes[i];
        // procurar reports each distinct non-empty text under its first id, every occurrence.
        const auto primeiro = std::find(padroes.begin(), padroes.end(), p) - padroes.begin();
        if (p.isEmpty() || static_cast<std::size_t>(primeiro) != i) {
            continue;
        }
        std::vector<qsizetype> esperados;
        for (qsizetype k = texto.indexOf(p); k >= 0; k = texto.indexOf(p, k + 1)) {
            esperados.push_back(k);
        }
        std::vector<qsizetype> obtidos;
        const auto [de, ate] = achados.equal_range(static_cast<int>(i));
        for (auto it = de; it != ate; ++it) {
            obtidos.push_back(it->second);
        }
        std::sort(obtidos.begin(), obtidos.end());
        ASSERT_EQ(obtidos, esperados) << qPrintable(texto) << " / " << qPrintable(p);
    }
}

// Random texts and patterns, empty and repeated ones included, against plain search.
TEST(AutomatoTextos, IgualAPesquisaSimples)
{
    QRandomGenerator gerador(1234);
    // One unit past the root's table; the longer alphabet gives nodes with many edges.
    for (const QString& alfabeto : {u"abáA -\u2019"_s, u"abcdefghijklá -\u2019\u2018"_s}) {
        for (int volta = 0; volta < 300; ++volta) {
            const QString texto = aleatorio(gerador, alfabeto, 0, 40);
            std::vector<QString> padroes;
            for (int i = 0; i < 30; ++i) {
                padroes.push_back(aleatorio(gerador, alfabeto, 0, 4));
            }
            conferir(texto, padroes);
        }
    }
}

// Patterns that all begin with one unit, as the rules' search texts do: the root has one edge.
TEST(AutomatoTextos, PadroesComOMesmoInicio)
{
    QRandomGenerator gerador(4321);
    for (const QString& inicio : {u" "_s, u"\u2019"_s, u"  "_s}) {
        for (int volta = 0; volta < 300; ++volta) {
            const QString texto = aleatorio(gerador, u"ab -\u2019", 0, 40);
            std::vector<QString> padroes;
            for (int i = 0; i < 20; ++i) {
                padroes.push_back(inicio + aleatorio(gerador, u"ab -\u2019", 0, 3));
            }
            conferir(texto, padroes);
        }
    }
}

} // namespace
