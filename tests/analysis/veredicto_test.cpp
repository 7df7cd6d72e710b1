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

// Counts and lengths at the edges of each verdict: one Brazilian marker never decides; a
// short text with a few markers is Brazilian; a long one needs more, and European markers
// weigh against them.
TEST(Veredicto, TabelaNosLimites)
{
    const struct {
        const char* nome;
        analise::EvidenciaVeredicto e;
        const char16_t* veredicto;
        CorResultado cor;
    } casos[] = {
        {"nada encontrado",
         {0, 0, 0, 800, 0},
         textos::txt_veredicto_sem_ocorrencias,
         CorResultado::azul},
        {"ocorrencias sem contagem",
         {0, 0, 0, 800, 3},
         textos::txt_veredicto_com_ocorrencias,
         CorResultado::azul},
        {"sete de outro idioma",
         {7, 0, 0, 800, 7},
         textos::txt_veredicto_com_ocorrencias,
         CorResultado::azul},
        {"oito de outro idioma",
         {8, 0, 0, 800, 8},
         textos::txt_veredicto_idioma_diferente,
         CorResultado::vermelho},
        {"uma brasileira", {0, 1, 0, 100, 1}, textos::txt_veredicto_europeu, CorResultado::azul},
        {"duas brasileiras em 800 palavras",
         {0, 2, 0, 800, 2},
         textos::txt_veredicto_brasileiro,
         CorResultado::vermelho},
        {"duas brasileiras e uma europeia",
         {0, 2, 1, 800, 2},
         textos::txt_veredicto_europeu,
         CorResultado::azul},
        {"quatro brasileiras e uma europeia",
         {0, 4, 1, 800, 4},
         textos::txt_veredicto_brasileiro,
         CorResultado::vermelho},
        {"oito brasileiras e sete de outro idioma",
         {7, 8, 0, 800, 15},
         textos::txt_veredicto_brasileiro,
         CorResultado::vermelho},
        {"oito e oito", {8, 8, 0, 800, 16}, textos::txt_veredicto_europeu, CorResultado::azul},
        {"filme europeu com oito deslizes",
         {0, 8, 20, 10000, 8},
         textos::txt_veredicto_europeu,
         CorResultado::azul},
        {"filme com tres brasileiras",
         {0, 3, 0, 10000, 3},
         textos::txt_veredicto_europeu,
         CorResultado::azul},
        {"filme brasileiro",
         {0, 40, 2, 10000, 300},
         textos::txt_veredicto_brasileiro,
         CorResultado::vermelho},
    };

    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        const analise::Veredicto v = analise::calcular_veredicto(c.e);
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
    analise::contar_palavras(contagem, u"ônibus"_s, idioma); // already counted
    analise::contar_palavras(contagem, u"weekend"_s, idioma);
    analise::contar_palavras(contagem, u"weekend"_s, brasileira); // counted as the other type
    analise::contar_palavras(contagem, u"outra"_s, u"Erro comum: "_s);
    EXPECT_EQ(contagem.contagem_b, 1);
    EXPECT_EQ(contagem.contagem_a, 1);
}

// One marker counts once however many rows or forms report it: overlapping phrases with one
// head word, a plural, a feminine, a capital, a verb's forms.
TEST(Veredicto, UmaMarcaContaUmaVez)
{
    const QString brasileira = texto(textos::txt_tipo_palavra_brasileira);

    const struct {
        const char* nome;
        QStringList achados;
        int esperado;
    } casos[] = {
        {"frases de um nome", {u"o controle"_s, u"controle de"_s, u"de controle"_s}, 1},
        {"frase e a mesma mais longa", {u"tem certeza"_s, u"tem certeza que"_s}, 1},
        {"plural e feminino", {u"usuário"_s, u"usuários"_s, u"usuária"_s}, 1},
        {"maiuscula", {u"ônibus"_s, u"Ônibus"_s}, 1},
        {"formas de um verbo", {u"registro"_s, u"registrar"_s, u"registrado"_s}, 1},
        {"progressivos de um verbo", {u"estou jantando"_s, u"estava jantando"_s}, 1},
        {"duas palavras", {u"ônibus"_s, u"geladeira"_s}, 2},
    };

    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        analise::ContagemVeredicto contagem;
        for (const QString& a : c.achados)
            analise::contar_palavras(contagem, a, brasileira);
        EXPECT_EQ(contagem.contagem_b, c.esperado);
    }
}

// Of the gerund findings only the progressive (estar, andar, ficar, continuar, viver + gerund)
// is Brazilian: European Portuguese writes adverbial gerunds.
TEST(Veredicto, GerundioSoContaNoProgressivo)
{
    const QString gerundio = texto(textos::txt_tipo_gerundio);

    const struct {
        QString achado;
        int esperado;
    } casos[] = {
        {u"estou jantando"_s, 1},      {u"anda dizendo"_s, 1},         {u"fica olhando"_s, 1},
        {u"continua chovendo"_s, 1},   {u"vive reclamando"_s, 1},      {u"excluindo"_s, 0},
        {u"carregando no botão"_s, 0}, {u"removendo os pacotes"_s, 0}, {u"estou"_s, 0},
    };

    for (const auto& c : casos) {
        SCOPED_TRACE(c.achado.toStdString());
        analise::ContagemVeredicto contagem;
        analise::contar_palavras(contagem, c.achado, gerundio);
        EXPECT_EQ(contagem.contagem_b, c.esperado);
    }
}

// The words of the text and the European markers among them, each lexeme once.
TEST(Veredicto, PalavrasEMarcasEuropeias)
{
    const struct {
        const char* nome;
        QString forma_a;
        qint64 palavras;
        int europeias;
    } casos[] = {
        {"sem marcas", u"o gato dorme"_s, 3, 0},
        {"ficheiro e o plural", u"abre o ficheiro  os ficheiros"_s, 5, 1},
        {"estar a e infinitivo", u"estás a brincar comigo"_s, 4, 1},
        {"estar a sem infinitivo", u"está a dois passos"_s, 4, 0},
        {"a e infinitivo sem estar", u"vou a correr"_s, 3, 0},
        {"palavra com hifen", u"o pequeno-almoço"_s, 2, 1},
        {"vazia", QString(), 0, 0},
    };

    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        analise::ContagemVeredicto contagem;
        analise::contar_texto(contagem, c.forma_a);
        EXPECT_EQ(contagem.palavras, c.palavras);
        EXPECT_EQ(contagem.europeias, c.europeias);
    }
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
