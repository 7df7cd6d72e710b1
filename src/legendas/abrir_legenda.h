#pragma once
// Opening a subtitle file: size, encoding, normalisation, format test and the reader.

#include "legendas/documento.h"
#include "services/codificacao_texto.h"
#include "services/resultado.h"

#include <QByteArrayView>
#include <QString>
#include <QStringList>

namespace analise {

/// Largest subtitle file accepted outside the advanced mode, in bytes.
inline constexpr qint64 limite_tamanho_legenda_bytes = 260'000;

/// How a file is opened.
struct OpcoesAbertura {
    bool modo_avancado = false; ///< no size limit; layout checks on SubRip entries
};

/// Codes of the Erro values of a load (Erro::codigo).
enum class ErroAbertura : int {
    inexistente = 2101,      ///< no path or no such file; nothing to show (mensagem is "")
    vazio = 2102,            ///< 0 bytes
    grande = 2103,           ///< over limite_tamanho_legenda_bytes outside the advanced mode
    ilegivel = 2104,         ///< the file could not be read
    binario = 2105,          ///< not a text file
    formato_errado = 2106,   ///< the content is the other subtitle format than the extension says
    formato_invalido = 2107, ///< the content is no subtitle format the program reads
    entrada_invalida = 2108, ///< a SubRip time line without its separator
    poucas_entradas = 2109,  ///< fewer than minimo_entradas entries
    nao_regular = 2110,      ///< a folder, a pipe or a device: nothing is read from it
};

/// What como_abrir does with a path, by its last three letters.
enum class TipoAbertura {
    nenhum,  ///< missing file or a kind the program does not open
    video,   ///< goes to the video-information window
    arquivo, ///< zip or rar: goes to the archive reader
    legenda, ///< SubRip or MicroDVD: goes to AbrirFicheiroLegenda
};

/// The kind of an existing file by the last three characters of its path (A-Z lowered).
[[nodiscard]] TipoAbertura como_abrir(const QString& caminho);

/// Text of a subtitle file's bytes and the encoding that decoded it: UTF-8 when the UTF-8 test
/// passes and the bytes decode strictly, else by byte-order mark, else Windows-1252.
[[nodiscard]] servicos::TextoLido descodificar_legenda(QByteArrayView dados);

/// The text with accents composed (NFC), and curly double quotes, no-break spaces, degree signs,
/// ellipses and en dashes replaced.
[[nodiscard]] QString normalizar_legenda(const QString& texto);

/// A new document from the bytes of the file `ficheiro` (its extension names the format).
[[nodiscard]] servicos::Resultado<Documento>
carregar_legenda(QByteArrayView dados, const QString& ficheiro, const OpcoesAbertura& opcoes);

/// The warning that names the file lines meant as times that could not be read (the reader
/// joined them to the text or skipped them); "" when there are none.
[[nodiscard]] QString aviso_tempos_ilegiveis(const Documento& doc);

/// Reads the file and loads it with carregar_legenda. On failure the caller keeps the document
/// it had: nothing of the refused file is left to be saved over it.
[[nodiscard]] servicos::Resultado<Documento> AbrirFicheiroLegenda(const QString& sFicheiro,
                                                                  const OpcoesAbertura& opcoes);

} // namespace analise
