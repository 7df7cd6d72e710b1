#include "controlos/creditos.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

using controlos::LinhaCreditos;

LinhaCreditos linha(const QString& texto, bool n = false, bool i = false, bool s = false,
                    std::optional<QColor> cor = std::nullopt)
{
    return {texto, n, i, s, cor};
}

TEST(MarcacaoCreditos, CadaCodigoECombinacoes)
{
    const QString longa(20000, u'x');

    const struct {
        const char* nome;
        QString entrada;
        LinhaCreditos esperado;
    } casos[] = {
        {"sem codigos", u"Vendrolix"_s, linha(u"Vendrolix"_s)},
        {"vazia", u""_s, linha(u""_s)},
        {"e comercial escapado", u"A && B"_s, linha(u"A & B"_s)},
        {"codigo desconhecido cai com a letra", u"x&zy"_s, linha(u"xy"_s)},
        {"e comercial sozinho no fim", u"fim&"_s, linha(u"fim"_s)},
        {"so um e comercial", u"&"_s, linha(u""_s)},
        {"italico e sublinhado", u"&i&uTexto"_s, linha(u"Texto"_s, false, true, true)},
        {"negrito e sublinhado, em qualquer sitio", u"&uTex&bto"_s,
         linha(u"Texto"_s, true, false, true)},
        {"maiusculas", u"&B&I&UT"_s, linha(u"T"_s, true, true, true)},
        {"cor e negrito", u"&b&c255,255,0;Title"_s,
         linha(u"Title"_s, true, false, false, QColor(255, 255, 0))},
        {"cor ate ao fim da linha", u"Antes&c0,128,255"_s,
         linha(u"Antes"_s, false, false, false, QColor(0, 128, 255))},
        {"cor fora de 0 a 255 fica a da fonte", u"&c300,0,0;T"_s, linha(u"T"_s)},
        {"cor com dois numeros", u"&c1,2;T"_s, linha(u"T"_s)},
        {"cor com letras", u"&cabc,1,2;T"_s, linha(u"T"_s)},
        {"cor negativa", u"&c-1,2,3;T"_s, linha(u"T"_s)},
        {"cor vazia", u"&c;T"_s, linha(u"T"_s)},
        {"linha muito longa", longa + u"&b"_s, linha(longa, true)},
    };

    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(controlos::analisar_linha_creditos(c.entrada), c.esperado);
    }
}

TEST(CreditosDeslizantes, PassagemAnunciaCadaLinhaUmaVezPorOrdem)
{
    controlos::CreditosDeslizantes creditos;
    creditos.resize(200, 60);
    creditos.setCredits({u"&bUm"_s, u"Dois"_s, u"Tr&&ês"_s});
    QSignalSpy mostradas(&creditos, &controlos::CreditosDeslizantes::OnShowCredit);
    QSignalSpy fins(&creditos, &controlos::CreditosDeslizantes::AfterLastCredit);

    creditos.setAnimate(true);
    EXPECT_TRUE(creditos.timer_activo());
    const int inicio = creditos.TPos();
    EXPECT_GT(inicio, creditos.height());
    creditos.TimerFired();
    EXPECT_EQ(creditos.TPos(), inicio - 1); // one pixel up a step

    int passos = 0;
    while (fins.count() < 2 && passos < 10000) {
        creditos.TimerFired();
        ++passos;
    }
    ASSERT_EQ(fins.count(), 2);
    QStringList ordem;
    for (const auto& args : mostradas) {
        ordem.append(args.at(0).toString());
    }
    // Two whole passes; the restart then shows the first line at the bottom edge again.
    EXPECT_EQ(ordem, (QStringList{u"Um"_s, u"Dois"_s, u"Tr&ês"_s, u"Um"_s, u"Dois"_s, u"Tr&ês"_s,
                                  u"Um"_s}));
}

TEST(CreditosDeslizantes, SemLinhasAPassagemAcabaQuandoPassaDoTopo)
{
    controlos::CreditosDeslizantes creditos;
    creditos.resize(100, 20);
    QSignalSpy fins(&creditos, &controlos::CreditosDeslizantes::AfterLastCredit);
    creditos.setAnimate(true);
    int passos = 0;
    while (fins.isEmpty() && passos < 1000) {
        creditos.TimerFired();
        ++passos;
    }
    ASSERT_EQ(fins.count(), 1);
    EXPECT_EQ(creditos.TPos(), creditos.height()); // restarted at the bottom edge
}

TEST(CreditosDeslizantes, VisibilidadeParaOTemporizadorEIgualNaoRecomeca)
{
    controlos::CreditosDeslizantes creditos;
    creditos.setCredits({u"Um"_s});
    creditos.setAnimate(true);
    creditos.TimerFired();
    const int pos = creditos.TPos();
    creditos.setCreditsVisible(true); // the value it has: nothing restarts
    EXPECT_EQ(creditos.TPos(), pos);
    creditos.setCreditsVisible(false);
    EXPECT_FALSE(creditos.timer_activo());
    creditos.setCreditsVisible(true);
    EXPECT_TRUE(creditos.timer_activo());
    EXPECT_EQ(creditos.TPos(), creditos.height());
    creditos.setAnimate(false);
    EXPECT_FALSE(creditos.timer_activo());
}

} // namespace
