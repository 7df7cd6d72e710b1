#include "analysis/ciclo_regras.h"
#include "analysis/filtros_ocorrencia.h"
#include "analysis/veredicto.h"
#include "relator_gravador.h"
#include "textos/analise.h"
#include "textos/regras.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

using analise::CorResultado;

using analise::teste::texto;

TEST(Veredicto, TabelaNosLimites)
{
    const struct {
        const char* nome;
        int a;
        int b;
        qint64 ocorrencias;
        const char16_t* veredicto;
        CorResultado cor;
    } casos[] = {
        {"nada encontrado", 0, 0, 0, textos::txt_veredicto_sem_ocorrencias, CorResultado::azul},
        {"ocorrencias sem contagem", 0, 0, 3, textos::txt_veredicto_com_ocorrencias,
         CorResultado::azul},
        {"sete de outro idioma", 7, 0, 7, textos::txt_veredicto_com_ocorrencias,
         CorResultado::azul},
        {"oito de outro idioma", 8, 0, 8, textos::txt_veredicto_idioma_diferente,
         CorResultado::vermelho},
        {"uma brasileira", 0, 1, 1, textos::txt_veredicto_europeu, CorResultado::azul},
        {"sete brasileiras", 0, 7, 7, textos::txt_veredicto_europeu, CorResultado::azul},
        {"oito brasileiras", 0, 8, 8, textos::txt_veredicto_brasileiro, CorResultado::vermelho},
        {"oito brasileiras e sete de outro idioma", 7, 8, 15, textos::txt_veredicto_brasileiro,
         CorResultado::vermelho},
        {"oito e oito", 8, 8, 16, textos::txt_veredicto_europeu, CorResultado::azul},
    };

    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        const analise::Veredicto v = analise::calcular_veredicto(c.a, c.b, c.ocorrencias);
        EXPECT_EQ(v.texto_resultado, u"Resultado: "_s + texto(c.veredicto));
        EXPECT_EQ(v.cor_resultado, c.cor);
    }
}

TEST(Veredicto, PalavraContadaUmaVezEntreOsDoisTipos)
{
    analise::ContagemVeredicto contagem;
    const QString brasileira = texto(textos::txt_tipo_palavra_brasileira);
    const QString idioma = texto(textos::txt_tipo_idioma_diferente);
    for (int i = 0; i < 10; ++i)
        analise::contar_palavras(contagem, u"ônibus"_s, brasileira);
    analise::contar_palavras(contagem, u"ônibus"_s, idioma);     // already counted
    analise::contar_palavras(contagem, u"Ônibus"_s, brasileira); // exact comparison
    analise::contar_palavras(contagem, u"weekend"_s, idioma);
    analise::contar_palavras(contagem, u"outra"_s, u"Erro comum: "_s);
    EXPECT_EQ(contagem.contagem_b, 2);
    EXPECT_EQ(contagem.contagem_a, 1);
}

TEST(Veredicto, TipoContadoSoComDoisPontosNoPenultimo)
{
    // The reported type of a counted rule must still equal the counted text.
    EXPECT_EQ(analise::tipo_reportado(texto(textos::txt_tipo_palavra_brasileira)),
              texto(textos::txt_tipo_palavra_brasileira));
    EXPECT_EQ(analise::tipo_reportado(u"Gerúndio"_s), u"Gerúndio "_s);
    EXPECT_EQ(analise::tipo_reportado(u":"_s), u": "_s);
    EXPECT_EQ(analise::tipo_reportado(QString()), u" "_s);
}

TEST(Veredicto, TempoDecorrido)
{
    const QString s = texto(textos::txt_segundos);

    const struct {
        qint64 ms;
        QString esperado;
    } casos[] = {
        {0, u"0 ms"_s},      {999, u"999 ms"_s},  {1000, u"1 "_s + s},
        {1499, u"1 "_s + s}, {1500, u"2 "_s + s}, {2500, u"2 "_s + s},
        {2501, u"3 "_s + s}, {3500, u"4 "_s + s}, {60000, u"60 "_s + s},
    };

    for (const auto& c : casos) {
        SCOPED_TRACE(c.ms);
        EXPECT_EQ(analise::texto_tempo_decorrido(c.ms), c.esperado);
    }
}

TEST(Veredicto, DifereSoMaiuscula)
{
    const struct {
        QString ocorrencia;
        QString sugestao;
        bool esperado;
    } casos[] = {
        {u"Casa"_s, u"casa"_s, true},  {u"casa"_s, u"casa"_s, false},
        {u"casa"_s, u"Casa"_s, false}, {u"CAsa"_s, u"casa"_s, false},
        {u"Casa"_s, u"cama"_s, false}, {u"Édito"_s, u"édito"_s, false}, // not ASCII
        {QString(), QString(), false}, {u"A"_s, u"a"_s, true},
    };

    for (const auto& c : casos) {
        SCOPED_TRACE(c.ocorrencia.toStdString() + " / " + c.sugestao.toStdString());
        EXPECT_EQ(analise::difere_so_maiuscula(c.ocorrencia, c.sugestao), c.esperado);
    }
}

} // namespace
