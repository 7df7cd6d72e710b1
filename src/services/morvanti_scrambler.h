#pragma once
// Built-in texts: enciphered in the program, decoded at each use.

#include <QString>
#include <QStringView>

namespace servicos {

/// Plain text of one enciphered built-in text; the empty text when it does not decipher.
[[nodiscard]] QString descodificar_literal(QStringView cifra);

/// Enciphered form of a plain built-in text (the build tool and tests use it).
[[nodiscard]] QString codificar_literal(QStringView texto);

} // namespace servicos
