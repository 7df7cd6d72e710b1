#pragma once
// Text encodings of files: the UTF-8 test, decoding by byte-order mark or Windows-1252, and
// saving text in a chosen encoding with CR LF line ends.

#include "services/resultado.h"

#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <optional>

namespace servicos {

/// Encoding a text file was read in, so it can be saved back the same way.
enum class Codificacao {
    ansi,    ///< Windows-1252, no byte-order mark
    utf8,    ///< UTF-8; saved with EF BB BF
    utf16le, ///< UTF-16 little-endian with FF FE
    utf16be, ///< UTF-16 big-endian with FE FF
};

/// Name used by guardar_texto: "ansi" for Codificacao::ansi, else "utf8", "utf16le", "utf16be".
[[nodiscard]] QString nome_codificacao(Codificacao codificacao);

/// A decoded text (lines joined with CR LF) and the encoding it was found in.
struct TextoLido {
    QString texto;
    Codificacao codificacao = Codificacao::ansi;

    bool operator==(const TextoLido&) const = default;
};

/// The UTF-8 test on bytes: one of the 50 marker sequences (BOM, common accented letters,
/// E2 80, E2 99 AA, 99) occurs, or the bytes are valid UTF-8 with a multi-byte sequence.
[[nodiscard]] bool dados_sao_utf8(QByteArrayView dados);

/// Length of the valid UTF-8 sequence at byte i (no overlong form, surrogate or code point above
/// U+10FFFF), with its code point in `ponto`; 0 when the byte there starts none.
[[nodiscard]] qsizetype sequencia_utf8(QByteArrayView dados, qsizetype i, char32_t& ponto);

/// True when the bytes are valid UTF-8 (strict: no overlongs, surrogates or cut sequences).
[[nodiscard]] bool utf8_valido(QByteArrayView dados);

/// Decodes by byte-order mark (UTF-8, UTF-16 LE/BE, dropped), else as Windows-1252; lines
/// re-joined with CR LF.
[[nodiscard]] TextoLido descodificar_ansi(QByteArrayView dados);

/// Strict UTF-8 (a leading BOM dropped), lines re-joined with CR LF; nullopt when invalid.
[[nodiscard]] std::optional<QString> descodificar_utf8(QByteArrayView dados);

/// The UTF-8 test on a whole file; false when missing, empty or above the read cap.
[[nodiscard]] bool ficheiro_e_utf8(const QString& ficheiro);

/// Whole file through descodificar_ansi, or why it could not be read (ErroFicheiro).
[[nodiscard]] Resultado<TextoLido> ler_texto(const QString& ficheiro);

/// Whole file through descodificar_ansi; "" on any error.
[[nodiscard]] QString ler_texto_ansi(const QString& ficheiro);

/// As ler_texto_ansi, also telling the encoding the byte-order mark chose (ansi when none).
[[nodiscard]] TextoLido ler_texto_ansi_detectado(const QString& ficheiro);

/// Whole file as strict UTF-8; "" on any error or invalid byte.
[[nodiscard]] QString ler_texto_utf8(const QString& ficheiro);

/// guardar_texto_ansi when `codificacao` is exactly "ansi", else guardar_texto_utf8.
[[nodiscard]] bool guardar_texto(const QString& ficheiro, QStringView texto,
                                 QStringView codificacao);

/// Lines with CR LF in Windows-1252, no BOM, unmappable characters as "?"; atomic; false on error.
[[nodiscard]] bool guardar_texto_ansi(const QString& ficheiro, QStringView texto);

/// Lines with CR LF in UTF-8 after EF BB BF; atomic; false on error.
[[nodiscard]] bool guardar_texto_utf8(const QString& ficheiro, QStringView texto);

/// What a save in Windows-1252 does with characters it cannot hold.
enum class PerdasAnsi {
    aceitar, ///< written as "?"
    recusar, ///< nothing written, ErroFicheiro::perdas_ansi
};

/// The text with CR LF line breaks in `codificacao` (BOM for UTF-8/16), unmappable characters
/// as "?" in Windows-1252: the bytes guardar_texto_codificado writes.
[[nodiscard]] QByteArray bytes_texto(QStringView texto, Codificacao codificacao);

/// Lines with CR LF in `codificacao` (BOM for UTF-8/16), atomic; the bytes written or the error.
[[nodiscard]] Resultado<qint64> guardar_texto_codificado(const QString& ficheiro, QStringView texto,
                                                         Codificacao codificacao,
                                                         PerdasAnsi perdas = PerdasAnsi::recusar);

/// Appends the line in Windows-1252 and CR LF, creating the file when missing.
[[nodiscard]] Resultado<qint64> acrescentar_linha_ficheiro(const QString& ficheiro,
                                                           QStringView linha);

} // namespace servicos
