#pragma once
// Helpers shared by the source files of the editor presenter.

#include "analysis/editor_legendas.h"

#include <QString>

namespace analise {

/// Every part of the pane.
inline constexpr Mudancas tudo = Mudanca::erros | Mudanca::seleccao_erro | Mudanca::legendas |
                                 Mudanca::seleccao_legenda | Mudanca::painel;

} // namespace analise
