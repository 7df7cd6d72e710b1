#pragma once
// Every short run of characters of a document, as a set of their keys: a rule whose error lacks
// one of its keyed runs in the document cannot be admitted, so it is left without deciphering.
// And the search, by the same rolled keys, of which errors occur in the document.

#include "rules/gramas.h"
#include "rules/texto_documento.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

namespace regras {

class FiltroGramas {
  public:
    /// The runs of comprimento_grama_curto and comprimento_grama units of both document texts.
    explicit FiltroGramas(const TextoDocumento& documento);

    /// False when a run keyed in `chaves` is surely absent: no text holding those runs occurs in
    /// the document. True may still be a miss (keys share bits).
    [[nodiscard]] bool pode_conter(const std::array<std::uint32_t, chaves_por_regra>& chaves) const
    {
        return std::all_of(chaves.begin(), chaves.end(),
                           [this](std::uint32_t c) { return tem(c); });
    }

  private:
    static constexpr int bits_indice = 20;

    [[nodiscard]] static std::uint32_t indice(std::uint32_t chave)
    {
        return (chave * 0x9E3779B1u) >> (32 - bits_indice);
    }

    [[nodiscard]] bool tem(std::uint32_t chave) const
    {
        if (chave == sem_chave) {
            return true;
        }
        const std::uint32_t i = indice(chave);
        return (bits_[i / 64] >> (i % 64) & 1u) != 0;
    }

    /// Adds the runs of texto that are not also runs of ja_visto at the same place (ja_visto
    /// empty, or as long as texto).
    void acrescentar(QStringView texto, QStringView ja_visto);

    void marcar(std::uint32_t chave)
    {
        const std::uint32_t i = indice(chave);
        bits_[i / 64] |= std::uint64_t{1} << (i % 64);
    }

    std::vector<std::uint64_t> bits_;
};

/// Per text, whether it occurs in `texto` (an empty text occurs in every text), found by its
/// first run's key rolled along `texto` and then compared whole.
[[nodiscard]] std::vector<bool> textos_presentes(const std::vector<QString>& textos,
                                                 QStringView texto);

} // namespace regras
