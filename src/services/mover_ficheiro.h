#pragma once
// Moving a file into a folder without ever replacing a file already there.

#include "services/resultado.h"

#include <QString>

namespace servicos {

/// Codes of the Erro values of mover_para_pasta (Erro::codigo).
enum class ErroMover : int {
    pasta = 201,  ///< the folder is missing and cannot be made
    existe = 202, ///< a file of that name is already in the folder
    mover = 203,  ///< the move failed (file in use, no permission); the file stays
};

/// Moves the file into `pasta` (made when missing) under its own name. A file of that name in
/// the folder is never replaced, even one that appears during the move. The new path or the
/// error.
[[nodiscard]] Resultado<QString> mover_para_pasta(const QString& ficheiro, const QString& pasta);

} // namespace servicos
