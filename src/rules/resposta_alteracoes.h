#pragma once

// The answer to the question asked before unsaved changes would be dropped, shared by the
// subtitle editor and the user-database editor.

namespace regras {

enum class RespostaAlteracoes {
    guardar,   ///< save them, then go on
    descartar, ///< drop them and go on
    cancelar,  ///< keep them and stop what asked
};

/// Whether what asked may go on after `resposta`: saving first when asked to (false when the
/// save fails).
template <typename Guardar>
[[nodiscard]] bool pode_seguir(RespostaAlteracoes resposta, Guardar&& guardar)
{
    switch (resposta) {
    case RespostaAlteracoes::guardar:
        return guardar();
    case RespostaAlteracoes::descartar:
        return true;
    case RespostaAlteracoes::cancelar:
        break;
    }
    return false;
}

} // namespace regras
