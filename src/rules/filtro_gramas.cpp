#include "rules/filtro_gramas.h"

#include <algorithm>

namespace regras {

FiltroGramas::FiltroGramas(const TextoDocumento& documento)
    : bits_((std::size_t{1} << bits_indice) / 64, 0)
{
    const QString& palavras = documento.texto_legenda;
    const QString& bruto = documento.texto_legenda_bruto;
    acrescentar(bruto, {});
    acrescentar(palavras, palavras.size() == bruto.size() ? QStringView(bruto) : QStringView());
}

void FiltroGramas::acrescentar(QStringView texto, QStringView ja_visto)
{
    const char16_t* unidades = texto.utf16();
    const qsizetype n = texto.size();
    // The first unit at or after i where texto differs from ja_visto (n when none): runs that
    // end before it are ja_visto's, already in the set.
    qsizetype diferenca = n;
    for (qsizetype i = n - 1; i >= 0; --i) {
        if (ja_visto.isEmpty() || ja_visto[i] != texto[i]) {
            diferenca = i;
        }
        const qsizetype fim = std::min(n, i + comprimento_grama);
        if (diferenca >= fim) {
            continue;
        }
        std::uint32_t chave = semente_grama;
        for (qsizetype j = i; j < fim; ++j) {
            chave = estender_grama(chave, unidades[j]);
            if (j >= diferenca) {
                const std::uint32_t b = indice(chave);
                bits_[b / 64] |= std::uint64_t{1} << (b % 64);
            }
        }
    }
}

} // namespace regras
