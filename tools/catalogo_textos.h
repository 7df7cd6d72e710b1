#pragma once
// Reads and checks a catalogue of built-in texts (the build tool and the tests share it), and
// the output helpers of the two build tools.
//
// Lines (UTF-8): name TAB size TAB value. Size is an exact length ("5") or a range ("8-23").
// In the value "\s" is a space, "\t" a tab and "\\" a backslash, so leading and trailing
// blanks survive editors. Lines starting with "#" and blank lines are skipped.

#include <QList>
#include <QString>
#include <optional>

namespace ferramentas {

struct TextoFonte {
    QString nome;
    QString valor;
};

struct Catalogo {
    QList<TextoFonte> textos;
    QString erro; ///< "file:line: reason" of the first fault; empty when the catalogue is sound
};

[[nodiscard]] Catalogo ler_catalogo(const QString& ficheiro);

/// Why a text cannot be built in: a character outside Windows-1252 or a run of apostrophes;
/// nullopt when it can.
[[nodiscard]] std::optional<QString> motivo_texto_embutido(const QString& texto);

/// The enciphered text; nullopt when the cipher does not decipher back to the text.
[[nodiscard]] std::optional<QString> cifra_verificada(const QString& texto);

/// A cipher text as a C++ literal u"..." ("?" escaped against trigraphs).
[[nodiscard]] QString literal_cifra(const QString& cifra);

/// cifra_verificada's text as a literal.
[[nodiscard]] std::optional<QString> literal_cifrado(const QString& texto);

/// Writes a generated file atomically, making its folder; false on failure.
[[nodiscard]] bool escrever_gerado(const QString& ficheiro, const QString& conteudo);

} // namespace ferramentas
