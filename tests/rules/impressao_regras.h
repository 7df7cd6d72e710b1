#pragma once
// Readable rules in test failure messages.

#include "rules/tabela_regras.h"

#include <ostream>

namespace regras {

inline void PrintTo(const TlstLegendas& r, std::ostream* os)
{
    *os << '{' << r.erro.toStdString() << " | " << r.msg.toStdString() << " | "
        << r.sugestao.toStdString() << '}';
}

} // namespace regras
