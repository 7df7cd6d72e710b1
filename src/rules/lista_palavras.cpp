#include "rules/lista_palavras.h"

#include "rules/chave_palavra.h"

#include <QString>
#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

extern "C" {
extern const unsigned char vx_lista_palavras_inicio[];
extern const unsigned char vx_lista_palavras_fim[];
}

namespace regras {

namespace {

constexpr int bits_balde = 16;

/// The sorted keys, and where each run of keys with the same top bits starts: a look-up
/// searches a handful of keys instead of the whole list.
struct Indice {
    const std::uint64_t* chaves = nullptr;
    std::vector<std::uint32_t> inicio_balde; ///< 2^bits_balde + 1 offsets

    Indice()
    {
        chaves = reinterpret_cast<const std::uint64_t*>(vx_lista_palavras_inicio);
        const auto n = static_cast<std::size_t>(vx_lista_palavras_fim - vx_lista_palavras_inicio) /
                       sizeof(std::uint64_t);
        inicio_balde.assign((std::size_t{1} << bits_balde) + 1, static_cast<std::uint32_t>(n));
        for (std::size_t i = n; i-- > 0;)
            inicio_balde[chaves[i] >> (64 - bits_balde)] = static_cast<std::uint32_t>(i);
        // An empty bucket starts where the next one does.
        for (std::size_t b = inicio_balde.size() - 1; b-- > 0;)
            inicio_balde[b] = std::min(inicio_balde[b], inicio_balde[b + 1]);
    }
};

const Indice& indice()
{
    static const Indice i;
    return i;
}

// The flags of a key's low bits.
constexpr std::uint64_t marca_comum = 1;
constexpr std::uint64_t marca_portugues = 2;
constexpr std::uint64_t marca_ingles = 4;
constexpr std::uint64_t marca_frequente = 8;
constexpr std::uint64_t marcas = 15;
constexpr int bits_marcas = 4;

/// The flags of the keys looked up last, by the key's low bits: words repeat, and the list is
/// far larger than the processor's caches. Each thread has its own.
struct Memoria {
    static constexpr std::size_t tamanho = 4096;
    std::array<std::uint64_t, tamanho> chaves{}; ///< 0: empty (a key of 0 is never kept)
    std::array<std::uint8_t, tamanho> marcas{};
};

std::uint64_t procurar(std::uint64_t chave);

/// The flags of the word's key, 0 when no list holds it.
std::uint64_t marcas_da_palavra(QStringView palavra)
{
    if (palavra.isEmpty())
        return 0;
    const std::uint64_t chave = chave_palavra(palavra) << bits_marcas;
    thread_local Memoria memoria;
    const std::size_t i = (chave >> bits_marcas) & (Memoria::tamanho - 1);
    if (chave != 0 && memoria.chaves[i] == chave)
        return memoria.marcas[i];
    const std::uint64_t m = procurar(chave);
    memoria.chaves[i] = chave;
    memoria.marcas[i] = static_cast<std::uint8_t>(m);
    return m;
}

std::uint64_t procurar(std::uint64_t chave)
{
    const Indice& ind = indice();
    const std::size_t balde = chave >> (64 - bits_balde);
    const auto* inicio = ind.chaves + ind.inicio_balde[balde];
    const auto* fim = ind.chaves + ind.inicio_balde[balde + 1];
    const auto* it = std::lower_bound(inicio, fim, chave);
    if (it == fim || (*it & ~marcas) != chave)
        return 0;
    return *it & marcas;
}

} // namespace

Presenca presenca_na_lista(QStringView palavra)
{
    const std::uint64_t m = marcas_da_palavra(palavra);
    if ((m & marca_portugues) == 0)
        return Presenca::ausente;
    return (m & marca_comum) != 0 ? Presenca::comum : Presenca::nome;
}

bool palavra_inglesa(QStringView palavra)
{
    return (marcas_da_palavra(palavra) & marca_ingles) != 0;
}

bool palavra_frequente(QStringView palavra)
{
    return (marcas_da_palavra(palavra) & marca_frequente) != 0;
}

} // namespace regras
