#include "rules/filtro_gramas.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

using regras::textos_presentes;

// The search equals QStringView::contains for texts of every anchor length, at the ends of the
// text, sharing first runs, repeated, and longer than the text.
TEST(TextosPresentes, IgualAContains)
{
    const QString texto = u" o trem chegou à estação às oito, e a estação ficou cheia"_s;
    const std::vector<QString> casos = {u""_s,
                                        u"o"_s,
                                        u"z"_s,
                                        u" o"_s,
                                        u"às"_s,
                                        u"oit"_s,
                                        u"oito"_s,
                                        u"oita"_s,
                                        u"estação"_s,
                                        u"estaçõ"_s,
                                        u"estação "_s,
                                        u"estação às"_s,
                                        u"estação às oito, e a estação ficou cheia!"_s,
                                        u"cheia"_s,
                                        u"cheia "_s,
                                        u" o trem c"_s,
                                        u"trem"_s,
                                        u"trem"_s,
                                        u"estações"_s,
                                        u"à estação"_s,
                                        u"ficou cheia"_s};
    const std::vector<bool> presentes = textos_presentes(casos, texto);
    for (std::size_t i = 0; i < casos.size(); ++i) {
        EXPECT_EQ(presentes[i], QStringView(texto).contains(casos[i])) << qPrintable(casos[i]);
    }
}

// One random text of `tamanho` units of `letras` and `casos` random texts of menor..maior units:
// the search equals QStringView::contains for each.
void comparar_com_contains(QRandomGenerator& gerador, const QString& letras, int tamanho, int casos,
                           int menor, int maior)
{
    const auto aleatorio = [&](int n) {
        QString t;
        for (int i = 0; i < n; ++i) {
            t += letras[static_cast<qsizetype>(gerador.bounded(letras.size()))];
        }
        return t;
    };
    const QString texto = aleatorio(tamanho);
    std::vector<QString> procurados;
    for (int i = 0; i < casos; ++i) {
        procurados.push_back(aleatorio(gerador.bounded(menor, maior + 1)));
    }
    const std::vector<bool> presentes = textos_presentes(procurados, texto);
    for (std::size_t i = 0; i < procurados.size(); ++i) {
        ASSERT_EQ(presentes[i], QStringView(texto).contains(procurados[i]))
            << qPrintable(procurados[i]) << " in " << qPrintable(texto);
    }
}

TEST(TextosPresentes, IgualAContainsEmTextosAleatorios)
{
    QRandomGenerator gerador(77);
    for (int volta = 0; volta < 50; ++volta) {
        comparar_com_contains(gerador, u"abcã -"_s, 200, 60, 1, 11);
    }
}

// Texts of one class of lengths only: the passes of the other anchor lengths are left out.
TEST(TextosPresentes, IgualAContainsComUmaSoClasseDeComprimentos)
{
    QRandomGenerator gerador(78);
    const std::pair<int, int> classes[] = {{1, 1}, {2, 3}, {3, 3}, {4, 7}, {8, 12}};
    for (const auto& [menor, maior] : classes) {
        for (int volta = 0; volta < 20; ++volta) {
            comparar_com_contains(gerador, u"ab -"_s, 120, 30, menor, maior);
        }
    }
}

} // namespace
