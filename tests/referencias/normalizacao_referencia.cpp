// The punctuation blanking done one step at a time, each token deciphered where it is used.

#include "referencias/referencias.h"
#include "services/funcoes_texto.h"
#include "services/morvanti_scrambler.h"
#include "textos/servicos.h"

#include <array>
#include <initializer_list>

namespace servicos {

namespace {

struct ParTroca {
    const char16_t* sinal;
    const char16_t* troca;
};

// Token pairs by pair number (1-based): token and its replacement of the same length.
constexpr std::array<ParTroca, 13> pares = {{
    {textos::txt_sinal_01, textos::txt_troca_a},
    {textos::txt_sinal_02, textos::txt_troca_b},
    {textos::txt_sinal_03, textos::txt_troca_a},
    {textos::txt_sinal_04, textos::txt_troca_b},
    {textos::txt_sinal_05, textos::txt_troca_a},
    {textos::txt_sinal_06, textos::txt_troca_b},
    {textos::txt_sinal_07, textos::txt_troca_b},
    {textos::txt_sinal_08, textos::txt_troca_c},
    {textos::txt_sinal_09, textos::txt_troca_a},
    {textos::txt_sinal_10, textos::txt_troca_d},
    {textos::txt_sinal_11, textos::txt_troca_d},
    {textos::txt_sinal_12, textos::txt_troca_d},
    {textos::txt_sinal_13, textos::txt_troca_c},
}};

constexpr std::array<const char16_t*, 4> marcas = {textos::txt_marca_1, textos::txt_marca_2,
                                                   textos::txt_marca_3, textos::txt_marca_4};

void aplicar_pares(QString& texto, std::initializer_list<int> numeros)
{
    for (const int n : numeros) {
        const ParTroca& par = pares[static_cast<std::size_t>(n - 1)];
        const QString sinal = descodificar_literal(par.sinal);
        if (pode_ocorrer(texto, sinal)) {
            texto = substituir(texto, sinal, descodificar_literal(par.troca));
        }
    }
}

void em_branco(QString& texto, std::initializer_list<char16_t> sinais)
{
    for (const char16_t c : sinais) {
        texto.replace(QChar(c), u' ');
    }
}

} // namespace

QString limpar_pontuacao_referencia(QStringView texto, Pontuacao pontuacao, OrigemTexto origem)
{
    QString t = texto.toString();
    em_branco(t, {u'"'});
    if (pontuacao == Pontuacao::limpar) {
        em_branco(t, {u',', u'?', u'!'});
    }
    em_branco(t, {u'\t', u'|'});
    aplicar_pares(t, {1, 2, 3, 4, 5, 6});
    if (pontuacao == Pontuacao::limpar) {
        em_branco(t, {u':', u'.'});
    }
    em_branco(t, {u'[', u']', u'\u2018', u'\u00ab', u'\u00bb'});
    if (origem == OrigemTexto::utf8) {
        em_branco(t, {u'?'}); // substituir_interrogacao, in place
    }
    em_branco(t, {u';', u')', u'('});
    aplicar_pares(t, {7, 8, 9});
    em_branco(t, {u'\u00a1'});
    aplicar_pares(t, {10, 11, 12, 13});
    em_branco(t, {u'/'});
    for (const char16_t* marca : marcas) {
        const QString token = descodificar_literal(marca);
        if (pode_ocorrer(t, token)) {
            t = substituir(t, token, QString(token.size(), u' '));
        }
    }
    return t;
}

} // namespace servicos
