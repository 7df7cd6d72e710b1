#pragma once
// Translator signatures: the credit lines that tell whether a subtitle file comes from a
// Brazilian ("br"), a European ("pt") or a third kind of source.

#include <QString>
#include <QStringList>

namespace regras {

/// The three signature tables in search order: Brazilian, European, third kind.
struct TabelasAssinaturas {
    QStringList br;
    QStringList pt;
    QStringList outro;
};

/// The built-in tables, decoded.
[[nodiscard]] TabelasAssinaturas tabelas_assinaturas();

/// The tag of the third kind (txt_tag_terceiro).
[[nodiscard]] QString tag_terceiro();

/// The file's text for a search: UTF-8 when the UTF-8 test says so and the bytes decode, else
/// Windows-1252; "" when the file cannot be read.
[[nodiscard]] QString ler_texto_para_procura(const QString& ficheiro);

/// The tag of the first table with an entry in `texto`: "br", "pt", tag_terceiro(), or "".
/// The text is lowered in A-Z only and its no-break spaces become spaces; entries are plain
/// substrings (a line break in the file is CR LF).
[[nodiscard]] QString procurar_assinatura(const QString& texto, const TabelasAssinaturas& tabelas);

/// The tag of a subtitle file by the built-in tables; "" when none or unreadable. Works on a
/// rule table of its own, never on an examination's.
[[nodiscard]] QString analisa_tradutores_db(const QString& legenda);

/// Colour of the signature verdict in the result panel.
enum class CorTradutor {
    preto,
    azul,
    vermelho,
    vermelho_escuro,
};

/// What mostrar_tradutor shows; an empty text stands for the panel's "nothing detected".
struct VeredictoTradutor {
    QString texto;
    CorTradutor cor = CorTradutor::preto;

    bool operator==(const VeredictoTradutor&) const = default;
};

[[nodiscard]] VeredictoTradutor veredicto_tradutor(const QString& tag);

} // namespace regras
