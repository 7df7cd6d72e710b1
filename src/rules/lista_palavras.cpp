#include "rules/lista_palavras.h"

#include "rules/chave_palavra.h"

#include <QString>
#include <algorithm>
#include <array>
#include <cstdint>

extern "C" {
extern const unsigned char vx_lista_palavras_inicio[];
extern const unsigned char vx_lista_palavras_baldes[];
extern const unsigned char vx_lista_palavras_compacta[];
}

namespace regras {

namespace {

constexpr int bits_balde = 16;
// The compact copy keeps, per key, the 11 bits after the bucket's and the five flags.
constexpr int bits_resto = 11;
constexpr std::uint16_t mascara_resto = (1U << bits_resto) - 1;

/// The sorted keys, and where each run of keys with the same top bits starts (2^bits_balde + 1
/// offsets, written with the list): a look-up reads a handful of keys, and nothing is built or
/// read whole at run time.
struct Indice {
    const std::uint64_t* chaves = reinterpret_cast<const std::uint64_t*>(vx_lista_palavras_inicio);
    const std::uint32_t* inicio_balde =
        reinterpret_cast<const std::uint32_t*>(vx_lista_palavras_baldes);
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
constexpr std::uint64_t marca_europeia = 16;
constexpr std::uint64_t marcas = 31;
constexpr int bits_marcas = 5;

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

PresencaAproximada presenca_aproximada(QStringView palavra)
{
    if (palavra.isEmpty())
        return {};
    const std::uint64_t chave = chave_palavra(palavra) << bits_marcas;
    const auto balde = static_cast<std::size_t>(chave >> (64 - bits_balde));
    const auto resto =
        static_cast<std::uint16_t>((chave >> (64 - bits_balde - bits_resto)) & mascara_resto);
    const auto* compacta = reinterpret_cast<const std::uint16_t*>(vx_lista_palavras_compacta);
    const Indice& ind = indice();
    const auto* inicio = compacta + ind.inicio_balde[balde];
    const auto* fim = compacta + ind.inicio_balde[balde + 1];
    // Sorted by the rest within a bucket, as the keys are.
    const auto* it = std::lower_bound(inicio, fim, resto, [](std::uint16_t v, std::uint16_t r) {
        return (v >> bits_marcas) < r;
    });
    if (it == fim || (*it >> bits_marcas) != resto)
        return {};
    return {(*it & marca_portugues) != 0, (*it & marca_ingles) != 0, (*it & marca_europeia) != 0};
}

} // namespace regras
