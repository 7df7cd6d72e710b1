#pragma once
// The last results of a pure function of a word, kept by the calling thread: the same unknown
// word ("direcção") recurs through a film, and its variants cost many look-ups.

#include <QHashFunctions>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <array>
#include <cstddef>

namespace analise {

/// N slots (a power of two), one word and its result each; a word takes its hash's slot.
template <std::size_t N> class MemoriaPalavras {
    static_assert((N & (N - 1)) == 0);

  public:
    /// The result kept for the word, or null.
    [[nodiscard]] const QStringList* procurar(QStringView palavra) const
    {
        const std::size_t i = posicao(palavra);
        return ocupada_[i] && palavras_[i] == palavra ? &resultados_[i] : nullptr;
    }

    void guardar(QStringView palavra, const QStringList& resultado)
    {
        const std::size_t i = posicao(palavra);
        palavras_[i] = palavra.toString();
        resultados_[i] = resultado;
        ocupada_[i] = true;
    }

  private:
    [[nodiscard]] static std::size_t posicao(QStringView palavra)
    {
        return qHash(palavra) & (N - 1);
    }

    std::array<QString, N> palavras_{};
    std::array<QStringList, N> resultados_{};
    std::array<bool, N> ocupada_{};
};

} // namespace analise
