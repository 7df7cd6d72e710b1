#include "rules/marcas_europeias.h"

#include "services/morvanti_scrambler.h"
#include "tabelas/marcas_europeias.h"

namespace regras {

const QSet<QString>& marcas_europeias()
{
    static const QSet<QString> marcas = [] {
        QSet<QString> m;
        m.reserve(static_cast<qsizetype>(tabelas::marcas_europeias.size()));
        for (const char16_t* c : tabelas::marcas_europeias)
            m.insert(servicos::descodificar_literal(c));
        return m;
    }();
    return marcas;
}

} // namespace regras
