#include "referencias/referencias.h"
#include "services/funcoes_texto.h"
#include "services/morvanti_scrambler.h"
#include "services/normalizacao.h"
#include "textos/servicos.h"

#include <QRandomGenerator>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

using namespace servicos;

QString d(const char16_t* cifra)
{
    return descodificar_literal(cifra);
}

TEST(Normalizacao, LimparPontuacaoCasos)
{
    const struct {
        const char* nome;
        QString entrada;
        Pontuacao pontuacao;
        OrigemTexto origem;
        QString esperado;
    } casos[] = {
        {"limpar", u"Olá, «tu»!"_s, Pontuacao::limpar, OrigemTexto::ansi, u"Olá   tu  "_s},
        {"manter", u"Olá, «tu»!"_s, Pontuacao::manter, OrigemTexto::ansi, u"Olá,  tu !"_s},
        {"manter_ansi_interrogacao", u"Sim? Não."_s, Pontuacao::manter, OrigemTexto::ansi,
         u"Sim? Não."_s},
        {"manter_utf8_sem_interrogacao", u"Sim? Não."_s, Pontuacao::manter, OrigemTexto::utf8,
         u"Sim  Não."_s},
        {"sinais", u"a\"b\tc|d[e]f‘g;h)i(j¡k/l"_s, Pontuacao::manter, OrigemTexto::ansi,
         u"a b c d e f g h i j k l"_s},
        {"vazio", QString(), Pontuacao::limpar, OrigemTexto::ansi, QString()},
    };

    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(limpar_pontuacao(c.entrada, c.pontuacao, c.origem), c.esperado);
    }
}

TEST(Normalizacao, LimparPontuacaoExcepto)
{
    EXPECT_EQ(limpar_pontuacao_excepto(u"a.b,c", u"."), u"a.b c"_s);
    EXPECT_EQ(limpar_pontuacao_excepto(u"\"x\" (y)!", u"!"), u" x   y !"_s);
    // It leaves "[", "]" and "/" alone.
    EXPECT_EQ(limpar_pontuacao_excepto(u"[a/b]", u""), u"[a/b]"_s);
    EXPECT_EQ(substituir_interrogacao(u"?a?"), u" a "_s);
}

// Positions found in a form are positions in the subtitle: every token, pair and mark must keep
// the text's length, in both blanking routines and with any neighbours.
TEST(Normalizacao, TokensMantemComprimento)
{
    const char16_t* pares[][2] = {
        {textos::txt_sinal_01, textos::txt_troca_a}, {textos::txt_sinal_02, textos::txt_troca_b},
        {textos::txt_sinal_03, textos::txt_troca_a}, {textos::txt_sinal_04, textos::txt_troca_b},
        {textos::txt_sinal_05, textos::txt_troca_a}, {textos::txt_sinal_06, textos::txt_troca_b},
        {textos::txt_sinal_07, textos::txt_troca_b}, {textos::txt_sinal_08, textos::txt_troca_c},
        {textos::txt_sinal_09, textos::txt_troca_a}, {textos::txt_sinal_10, textos::txt_troca_d},
        {textos::txt_sinal_11, textos::txt_troca_d}, {textos::txt_sinal_12, textos::txt_troca_d},
        {textos::txt_sinal_13, textos::txt_troca_c}};
    QStringList tokens;
    for (const auto& par : pares) {
        ASSERT_FALSE(d(par[0]).isEmpty());
        EXPECT_EQ(d(par[0]).size(), d(par[1]).size()) << qPrintable(d(par[0]));
        tokens << d(par[0]);
    }
    for (const char16_t* marca :
         {textos::txt_marca_1, textos::txt_marca_2, textos::txt_marca_3, textos::txt_marca_4}) {
        ASSERT_FALSE(d(marca).isEmpty());
        tokens << d(marca);
    }
    tokens << u"\""_s << u","_s << u"?"_s << u"!"_s << u"\t"_s << u"|"_s << u":"_s << u"."_s
           << u"["_s << u"]"_s << u"‘"_s << u"«"_s << u"»"_s << u";"_s << u")"_s << u"("_s << u"¡"_s
           << u"/"_s << u"'"_s;
    for (const QString& token : tokens) {
        SCOPED_TRACE(qPrintable(token));
        const QString texto = u"Ab"_s + token + u"cd "_s + token + token + u" ÉF"_s;
        for (const auto pontuacao : {Pontuacao::limpar, Pontuacao::manter}) {
            for (const auto origem : {OrigemTexto::ansi, OrigemTexto::utf8}) {
                EXPECT_EQ(limpar_pontuacao(texto, pontuacao, origem).size(), texto.size());
                const FormasPesquisa f = formas_pesquisa(texto, origem);
                EXPECT_EQ(f.a.size(), texto.size() + 2);
                EXPECT_EQ(f.b.size(), texto.size() + 2);
                EXPECT_EQ(f.c.size(), texto.size() + 2);
            }
        }
        EXPECT_EQ(limpar_pontuacao_excepto(texto, u"").size(), texto.size());
        EXPECT_EQ(limpar_pontuacao_excepto(texto, u".,!").size(), texto.size());
    }
}

// Random text made of every sign, the tokens' pieces in both cases and a few letters, so tokens
// occur whole, cut and side by side.
QStringList pecas_limpeza()
{
    QStringList pecas = {u"a"_s,  u"É"_s,  u" "_s, u"'"_s,  u"-"_s, u"nH"_s, u"B"_s,
                         u"R>"_s, u"\\"_s, u"<"_s, u"\""_s, u","_s, u"?"_s,  u"!"_s,
                         u"\t"_s, u"|"_s,  u":"_s, u"."_s,  u"["_s, u"]"_s,  u"‘"_s,
                         u"«"_s,  u"»"_s,  u";"_s, u")"_s,  u"("_s, u"¡"_s,  u"/"_s};
    for (const char16_t* token :
         {textos::txt_sinal_01, textos::txt_sinal_02, textos::txt_sinal_03, textos::txt_sinal_04,
          textos::txt_sinal_05, textos::txt_sinal_06, textos::txt_sinal_07, textos::txt_sinal_08,
          textos::txt_sinal_09, textos::txt_sinal_10, textos::txt_sinal_11, textos::txt_sinal_12,
          textos::txt_sinal_13, textos::txt_marca_1, textos::txt_marca_2, textos::txt_marca_3,
          textos::txt_marca_4}) {
        pecas << d(token) << d(token).toUpper();
    }
    return pecas;
}

QString texto_de_pecas(QRandomGenerator& gerador, const QStringList& pecas)
{
    QString texto;
    for (int i = 0, n = static_cast<int>(gerador.bounded(12)); i < n; ++i) {
        texto += pecas[static_cast<qsizetype>(gerador.bounded(pecas.size()))];
    }
    return texto;
}

// The fast cleaning equals the step-by-step one.
TEST(Normalizacao, LimparPontuacaoIgualAReferencia)
{
    const QStringList pecas = pecas_limpeza();
    QRandomGenerator gerador(77);
    for (int volta = 0; volta < 3000; ++volta) {
        const QString texto = texto_de_pecas(gerador, pecas);
        for (const auto pontuacao : {Pontuacao::limpar, Pontuacao::manter}) {
            for (const auto origem : {OrigemTexto::ansi, OrigemTexto::utf8}) {
                ASSERT_EQ(limpar_pontuacao(texto, pontuacao, origem),
                          limpar_pontuacao_referencia(texto, pontuacao, origem))
                    << qPrintable(texto);
            }
        }
    }
}

// A text that OrigensLimpeza rules out never holds the searched text once cleaned, as it is or
// lowered first, whatever the options; and the test does rule texts out.
TEST(Normalizacao, OrigensLimpezaNuncaExcluemUmAchado)
{
    const QStringList pecas = pecas_limpeza();
    QRandomGenerator gerador(24);
    for (const QString& procura : {u"--"_s, u"-"_s, u"'"_s, u"a-"_s, u"  "_s, u"b"_s}) {
        const OrigensLimpeza origens(procura);
        int excluidos = 0;
        for (int volta = 0; volta < 2000; ++volta) {
            const QString texto = texto_de_pecas(gerador, pecas);
            if (origens.pode_conter(texto)) {
                continue;
            }
            ++excluidos;
            for (const QString& entrada : {texto, minusculas_locale(texto)}) {
                for (const auto pontuacao : {Pontuacao::limpar, Pontuacao::manter}) {
                    for (const auto origem : {OrigemTexto::ansi, OrigemTexto::utf8}) {
                        ASSERT_FALSE(limpar_pontuacao(entrada, pontuacao, origem).contains(procura))
                            << qPrintable(procura) << " em " << qPrintable(texto);
                    }
                }
            }
        }
        EXPECT_GT(excluidos, 0) << qPrintable(procura);
    }
}

// The three forms, which clean a text once, equal the forms made from the step-by-step cleaning
// with each punctuation option.
TEST(Normalizacao, FormasDePesquisaIguaisAsDaReferencia)
{
    const QStringList pecas = pecas_limpeza();
    QRandomGenerator gerador(78);
    for (int volta = 0; volta < 3000; ++volta) {
        const QString texto = texto_de_pecas(gerador, pecas);
        for (const auto origem : {OrigemTexto::ansi, OrigemTexto::utf8}) {
            const QString limpo = limpar_pontuacao_referencia(texto, Pontuacao::limpar, origem);
            const QString mantido = limpar_pontuacao_referencia(texto, Pontuacao::manter, origem);
            FormasPesquisa esperadas{u' ' + minusculas_locale(limpo) + u' ', u' ' + limpo + u' ',
                                     u' ' + minusculas_locale(mantido) + u' '};
            esperadas.a.replace(u'\'', u' ');
            ASSERT_EQ(formas_pesquisa(texto, origem), esperadas) << qPrintable(texto);
        }
    }
}

TEST(Normalizacao, FormasDePesquisa)
{
    const QString texto = u"Não, d'Ávila?|Sim."_s;
    const FormasPesquisa ansi = formas_pesquisa(texto, OrigemTexto::ansi);
    EXPECT_EQ(ansi.a, u" não  d ávila  sim  "_s);
    EXPECT_EQ(ansi.b, u" Não  d'Ávila  Sim  "_s);
    EXPECT_EQ(ansi.c, u" não, d'ávila? sim. "_s);
    // A word found in a form sits at the same 1-based position in the subtitle.
    EXPECT_EQ(ansi.a.indexOf(u" sim "_s), texto.indexOf(u"Sim"_s));
    EXPECT_FALSE(formas_pesquisa(texto, OrigemTexto::utf8).c.contains(u'?'));
}

TEST(Normalizacao, FiltrosDeOcorrencias)
{
    const QString ocorrencia = d(textos::txt_excluido_ocorrencia);
    const QString sugestao = d(textos::txt_excluido_sugestao);
    EXPECT_TRUE(par_excluido(ocorrencia, sugestao));
    EXPECT_FALSE(par_excluido(ocorrencia.toUpper(), sugestao));
    EXPECT_FALSE(par_excluido(ocorrencia, sugestao + u'x'));

    const struct {
        QString ocorrencia, sugestao;
        bool esperado;
    } casos[] = {
        {u"NÃO"_s, u"não"_s, true},
        {u"Não"_s, u"não"_s, false},
        {u"SITUAÇÃO"_s, u"situação"_s, true},
        {u"IRMÃO"_s, u"irmão"_s, true},
        {u"ÃO"_s, u"ão"_s, true},      // a piece of a listed word is enough
        {u"CASA"_s, u"casa"_s, false}, // not in the list
        {u""_s, u""_s, false},         // an empty suggestion matches no word
    };

    for (const auto& c : casos) {
        SCOPED_TRACE(qPrintable(c.ocorrencia + u'/' + c.sugestao));
        EXPECT_EQ(e_variante_maiusculas(c.ocorrencia, c.sugestao), c.esperado);
    }
}

TEST(Normalizacao, EspacarTravessoes)
{
    const struct {
        QString entrada, esperado;
    } casos[] = {
        {u"-Olá|-Adeus"_s, u"- Olá|- Adeus"_s},
        {u"para-|-mente"_s, u"para-|-mente"_s},
        {u"-|-x"_s, u"- |- x"_s},
        {u"- Já|-Sim"_s, u"- Já|- Sim"_s},
        {u"a|"_s, u"a|"_s},
        {u""_s, u""_s},
    };

    for (const auto& c : casos) {
        SCOPED_TRACE(qPrintable(c.entrada));
        EXPECT_EQ(espacar_travessoes(c.entrada), c.esperado);
    }
}

TEST(Normalizacao, ParametrosUrl)
{
    EXPECT_EQ(codificar_parametros_url(u"pão & vinho=1/2?"),
              u"p%C3%A3o%20%26%20vinho%3D1%2F2%3F"_s);
    EXPECT_EQ(codificar_parametros_url(u"a-b_c.d~"), u"a-b_c.d~"_s);
    // The apostrophe, the backslash and "+" carry no meaning of their own in RFC 3986's query.
    EXPECT_EQ(codificar_parametros_url(u"'\\+!*()"), u"%27%5C%2B%21%2A%28%29"_s);
    // One character outside the basic plane: one 4-byte sequence, not two 3-byte halves.
    EXPECT_EQ(codificar_parametros_url(u"olá 😀"), u"ol%C3%A1%20%F0%9F%98%80"_s);
    // Lone halves have no UTF-8 form: U+FFFD each, and the text after them stays.
    const QChar sozinhos[] = {QChar(0xD83D), u'x', QChar(0xDE00)};
    EXPECT_EQ(codificar_parametros_url(QStringView(sozinhos, 3)), u"%EF%BF%BDx%EF%BF%BD"_s);
}

} // namespace
