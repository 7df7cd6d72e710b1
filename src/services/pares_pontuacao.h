#pragma once
// The punctuation tokens of the analysis text forms: the numbered token pairs (each token and
// its replacement of the same length) and the marks blanked whole, shared by the cleaning and
// its step-by-step reference version.

#include "services/funcoes_texto.h"
#include "services/morvanti_scrambler.h"
#include "textos/servicos.h"

#include <QString>
#include <array>
#include <initializer_list>

namespace servicos::pares_pontuacao {

struct ParTroca {
    const char16_t* sinal;
    const char16_t* troca;
};

/// Token pairs by pair number (1-based).
inline constexpr std::array<ParTroca, 13> pares = {{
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

inline constexpr std::array<const char16_t*, 4> marcas = {textos::txt_marca_1, textos::txt_marca_2,
                                                          textos::txt_marca_3, textos::txt_marca_4};

/// The pairs of these numbers, in this order, each token replaced wherever it occurs.
inline void aplicar_pares(QString& texto, std::initializer_list<int> numeros)
{
    for (const int n : numeros) {
        const ParTroca& par = pares[static_cast<std::size_t>(n - 1)];
        const QString sinal = descodificar_literal(par.sinal);
        if (pode_ocorrer(texto, sinal)) {
            texto = substituir(texto, sinal, descodificar_literal(par.troca));
        }
    }
}

/// The signs have no case, so a plain in-place replace is substituir's result.
inline void em_branco(QString& texto, std::initializer_list<char16_t> sinais)
{
    for (const char16_t c : sinais) {
        texto.replace(QChar(c), u' ');
    }
}

} // namespace servicos::pares_pontuacao
