#pragma once
// Moving a file into a folder without ever replacing a file already there.

#include "services/resultado.h"

#include <QString>

namespace servicos {

/// Codes of the Erro values of mover_para_pasta (Erro::codigo).
enum class ErroMover : int {
    pasta = 201,  ///< the folder is missing and cannot be made, or is a link (refused)
    existe = 202, ///< a file of that name is already in the folder
    mover = 203,  ///< the move failed (file in use, no permission); the file stays
};

/// Moves the file into `pasta` (made when missing) under its own name, by a rename: never a
/// copy. Whatever has that name in the folder (a file, a folder, a link even one leading
/// nowhere) is never replaced nor written through, even one that appears during the move; a
/// folder that is itself a link is refused. The new path or the error, whose message says why.
[[nodiscard]] Resultado<QString> mover_para_pasta(const QString& ficheiro, const QString& pasta);

} // namespace servicos
