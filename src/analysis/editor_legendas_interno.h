#pragma once
// Helpers shared by the source files of the editor presenter.

#include "analysis/editor_legendas.h"

#include <QString>

namespace analise {

/// Every part of the pane, both lists new.
inline constexpr Mudancas tudo = Mudanca::erros | Mudanca::seleccao_erro | Mudanca::legendas |
                                 Mudanca::seleccao_legenda | Mudanca::painel;

/// Both selections and the panel; rows changed in place go with them (notificar).
inline constexpr Mudancas seleccoes_e_painel =
    Mudanca::seleccao_erro | Mudanca::seleccao_legenda | Mudanca::painel;

} // namespace analise
