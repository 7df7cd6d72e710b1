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

TEST(TextosPresentes, IgualAContainsEmTextosAleatorios)
{
    QRandomGenerator gerador(77);
    const QString letras = u"abcã -"_s;
    const auto aleatorio = [&](int tamanho) {
        QString t;
        for (int i = 0; i < tamanho; ++i) {
            t += letras[static_cast<qsizetype>(gerador.bounded(letras.size()))];
        }
        return t;
    };
    for (int volta = 0; volta < 50; ++volta) {
        const QString texto = aleatorio(200);
        std::vector<QString> casos;
        for (int i = 0; i < 60; ++i) {
            casos.push_back(aleatorio(gerador.bounded(1, 12)));
        }
        const std::vector<bool> presentes = textos_presentes(casos, texto);
        for (std::size_t i = 0; i < casos.size(); ++i) {
            ASSERT_EQ(presentes[i], QStringView(texto).contains(casos[i]))
                << qPrintable(casos[i]) << " in " << qPrintable(texto);
        }
    }
}

// Texts of one class of lengths only: the passes of the other anchor lengths are left out.
TEST(TextosPresentes, IgualAContainsComUmaSoClasseDeComprimentos)
{
    QRandomGenerator gerador(78);
    const QString letras = u"ab -"_s;
    const auto aleatorio = [&](int tamanho) {
        QString t;
        for (int i = 0; i < tamanho; ++i) {
            t += letras[static_cast<qsizetype>(gerador.bounded(letras.size()))];
        }
        return t;
    };
    const std::pair<int, int> classes[] = {{1, 1}, {2, 3}, {3, 3}, {4, 7}, {8, 12}};
    for (const auto& [menor, maior] : classes) {
        for (int volta = 0; volta < 20; ++volta) {
            const QString texto = aleatorio(120);
            std::vector<QString> casos;
            for (int i = 0; i < 30; ++i) {
                casos.push_back(aleatorio(gerador.bounded(menor, maior + 1)));
            }
            const std::vector<bool> presentes = textos_presentes(casos, texto);
            for (std::size_t i = 0; i < casos.size(); ++i) {
                ASSERT_EQ(presentes[i], QStringView(texto).contains(casos[i]))
                    << qPrintable(casos[i]) << " in " << qPrintable(texto);
            }
        }
    }
}

} // namespace
