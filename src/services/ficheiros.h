#pragma once
// Files, encodings, program folders, resources, launchers, and the text and list operations of
// the loading path. Stateless free functions, safe on any thread unless noted.

#include "services/resultado.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <exception>
#include <optional>

namespace servicos {

// ---- Errors -------------------------------------------------------------------------------

/// Codes of the Erro values given by this file's routines (Erro::codigo).
enum class ErroFicheiro : int {
    abrir = 1,            ///< missing or unreadable file, or a folder that cannot be made
    ler = 2,              ///< read failed midway
    demasiado_grande = 3, ///< above the size cap
    escrever = 4,         ///< write or commit failed (the old file is kept whole)
    perdas_ansi = 5,      ///< the text has characters Windows-1252 cannot hold; nothing written
    recurso = 6,          ///< no such built-in resource
    executar = 7,         ///< the program could not be started
};

/// The Erro::codigo value of `e`.
[[nodiscard]] constexpr int codigo(ErroFicheiro e)
{
    return static_cast<int>(e);
}

// ---- Raw bytes ----------------------------------------------------------------------------

/// Default cap of whole-file reads (text files, the UTF-8 test).
inline constexpr qint64 limite_leitura_bytes = qint64{64} * 1024 * 1024;

/// The whole file; fails when missing, unreadable or larger than `limite` bytes. Allocates what
/// the file holds, not the cap.
[[nodiscard]] Resultado<QByteArray> ler_ficheiro(const QString& ficheiro,
                                                 qint64 limite = limite_leitura_bytes);

/// The first `tamanho_bloco` bytes of the file (fewer when it is shorter); fails when missing.
[[nodiscard]] Resultado<QByteArray> ler_bloco_ficheiro(const QString& ficheiro,
                                                       qint64 tamanho_bloco);

/// Replaces the file atomically with `dados`; fails leaving the old file whole.
[[nodiscard]] Resultado<qint64> guardar_ficheiro(const QString& ficheiro, QByteArrayView dados);

// ---- Encodings ----------------------------------------------------------------------------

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

/// True when the bytes are valid UTF-8 (strict: no overlongs, surrogates or cut sequences).
[[nodiscard]] bool utf8_valido(QByteArrayView dados);

/// Decodes by byte-order mark (UTF-8, UTF-16 LE/BE, dropped), else as Windows-1252; lines
/// re-joined with CR LF.
[[nodiscard]] TextoLido descodificar_ansi(QByteArrayView dados);

/// Strict UTF-8 (a leading BOM dropped), lines re-joined with CR LF; nullopt when invalid.
[[nodiscard]] std::optional<QString> descodificar_utf8(QByteArrayView dados);

/// The UTF-8 test on a whole file; false when missing, empty or above the read cap.
[[nodiscard]] bool ficheiro_e_utf8(const QString& ficheiro);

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

/// Lines with CR LF in `codificacao` (BOM for UTF-8/16), atomic; the bytes written or the error.
[[nodiscard]] Resultado<qint64> guardar_texto_codificado(const QString& ficheiro, QStringView texto,
                                                         Codificacao codificacao,
                                                         PerdasAnsi perdas = PerdasAnsi::recusar);

/// Appends the line in Windows-1252 and CR LF, creating the file when missing.
[[nodiscard]] Resultado<qint64> acrescentar_linha_ficheiro(const QString& ficheiro,
                                                           QStringView linha);

// ---- Text form of a list ------------------------------------------------------------------

/// Lines of a text broken at CR LF, CR CR LF, lone LF or lone CR; a final break adds no empty
/// line; "" gives no lines.
[[nodiscard]] QStringList dividir_linhas(QStringView texto);

/// Every line followed by CR LF; no lines gives "".
[[nodiscard]] QString texto_das_linhas(const QStringList& linhas);

// ---- Folders, sizes, resources ------------------------------------------------------------

/// Folder of the executable (or the one set by definir_pasta_programa), ending in "/".
[[nodiscard]] QString pasta_programa();

/// Points pasta_programa elsewhere for this process (tests); "" restores the executable's folder.
void definir_pasta_programa(const QString& pasta);

/// The user's private folder under the system temp folder (mode 0700, made when missing),
/// ending in "/"; "" when no such folder can be had.
[[nodiscard]] QString pasta_temporaria();

/// Size in bytes; -1 when the file is missing or not a regular file.
[[nodiscard]] qint64 tamanho_ficheiro(const QString& ficheiro);

/// Size text for the user from decimal digits: "KB" up to 6 digits (at least 1KB), "MB" with two
/// decimals for 7-9, "GB" for 10 or more; decimal separator of QLocale(); "" when not a number.
[[nodiscard]] QString tamanho_legivel(QStringView tamanho);

/// Deletes the file when it exists; every failure ignored.
void apagar_ficheiro(const QString& ficheiro);

/// When `ficheiro` does not exist, writes the Qt resource `nome_recurso` (":/path" or a name
/// under ":/", matched without regard to case) to it. True when written, false when the file
/// already existed; ErroFicheiro::recurso when there is no such resource, ErroFicheiro::escrever
/// when the write fails.
[[nodiscard]] Resultado<bool> extrair_recurso(const QString& nome_recurso, const QString& ficheiro);

// ---- Launchers (user-interface thread) ----------------------------------------------------

/// Starts an executable file with the arguments, in its own folder, and returns at once; any
/// other file or URL is opened with xdg-open (arguments ignored). The process id or the error.
[[nodiscard]] Resultado<qint64> executar_ficheiro(const QString& ficheiro,
                                                  const QStringList& parametros);

/// As executar_ficheiro but waits for the process, dispatching events every 50 ms; its exit code.
[[nodiscard]] Resultado<int> executar_e_esperar(const QString& ficheiro,
                                                const QStringList& parametros);

// ---- Settings words -----------------------------------------------------------------------

/// True only for exactly "sim".
[[nodiscard]] bool texto_para_bool(QStringView texto);

/// "sim" or "não".
[[nodiscard]] QString bool_para_texto(bool valor);

// ---- Text and list operations of the loading path -----------------------------------------

/// Replace-all without regard to case (per-unit QChar upper case, so "É" matches "é"), left to
/// right, no overlaps, the replacement not searched again; an empty `de` changes nothing.
[[nodiscard]] QString substituir(QStringView texto, QStringView de, QStringView para);

/// False only when substituir finds no `de` in `texto` (a cheap test, no copy).
[[nodiscard]] bool pode_ocorrer(QStringView texto, QStringView de);

/// Pieces of `texto` between the separators: "a|b|" gives a, b, ""; "" gives one empty piece.
/// An empty separator gives the whole text as the only piece.
[[nodiscard]] QStringList separar_texto(QStringView texto, QStringView separador);

/// What remover_entre_marcas does with a span.
enum class ModoMarcas {
    remover = 1, ///< delete it
    espacos = 2, ///< replace it by as many spaces (positions after it stay valid)
};

/// Each span from the first `abre` to the next `fecha` removed or blanked, repeated until an
/// opening or closing marker is missing ("a<b>c<d", espacos, gives "a   c<d").
[[nodiscard]] QString remover_entre_marcas(QStringView texto, QStringView abre, QStringView fecha,
                                           ModoMarcas modo);

/// `texto` repeated `n` times; "" when `n` <= 0.
[[nodiscard]] QString repetir_texto(qsizetype n, QStringView texto);

/// "\r\n".
[[nodiscard]] QString nova_linha();

/// Non-empty and a run of "0123456789" (one digit 0-9; "45" passes, "54" does not).
[[nodiscard]] bool e_digito(QStringView texto);

/// 1-based position of the last non-overlapping occurrence of `sub`; 0 when none or `sub` empty.
[[nodiscard]] qsizetype ultima_posicao(QStringView sub, QStringView texto);

/// Index of the first item from `inicio` (negative counts as 0) containing `texto`
/// (case-sensitive); -1 when none, past the end, or for an empty `texto`.
[[nodiscard]] qsizetype procurar_na_lista(QStringView texto, const QStringList& lista,
                                          qsizetype inicio);

/// Thrown by forcar_erro to abandon a load; prefer returning a failure where you can.
class CargaAbandonada : public std::exception {
  public:
    const char* what() const noexcept override { return "carga abandonada"; }
};

/// Throws CargaAbandonada.
[[noreturn]] void forcar_erro();

} // namespace servicos
