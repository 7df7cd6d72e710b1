#include "rules/marcas_europeias.h"

#include "tabelas/marcas_europeias.h"

#include <algorithm>

namespace regras {

namespace {

constexpr std::uint64_t base_fnv = 0xcbf29ce484222325u;
constexpr std::uint64_t primo_fnv = 0x100000001b3u;

} // namespace

std::uint64_t hash_marca(QStringView palavra)
{
    std::uint64_t h = base_fnv;
    for (const QChar c : palavra) {
        h ^= c.unicode();
        h *= primo_fnv;
    }
    return h;
}

bool e_marca_europeia(QStringView palavra)
{
    // The list holds hashes, sorted: nothing to decipher or copy per run.
    return std::binary_search(tabelas::marcas_europeias.begin(), tabelas::marcas_europeias.end(),
                              hash_marca(palavra));
}

} // namespace regras
