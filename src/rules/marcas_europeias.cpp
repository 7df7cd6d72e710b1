#include "rules/marcas_europeias.h"

#include "rules/chave_palavra.h"
#include "tabelas/marcas_brasileiras.h"
#include "tabelas/marcas_europeias.h"

#include <algorithm>

namespace regras {

bool e_marca_europeia(QStringView palavra)
{
    // The list holds hashes, sorted: nothing to decipher or copy per run.
    return std::binary_search(tabelas::marcas_europeias.begin(), tabelas::marcas_europeias.end(),
                              chave_palavra(palavra));
}

MarcaVariante marca_variante(QStringView palavra)
{
    const std::uint64_t chave = chave_palavra(palavra);
    if (std::binary_search(tabelas::marcas_europeias.begin(), tabelas::marcas_europeias.end(),
                           chave))
        return MarcaVariante::europeia;
    if (std::binary_search(tabelas::marcas_brasileiras.begin(), tabelas::marcas_brasileiras.end(),
                           chave))
        return MarcaVariante::brasileira;
    return MarcaVariante::nenhuma;
}

} // namespace regras
