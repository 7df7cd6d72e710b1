#pragma once
// Entries of zip and rar archives read into memory through libarchive, with a size cap; the zip
// roads of the archive windows.

#include "services/resultado.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <functional>
#include <optional>

namespace servicos {

/// Codes of the Erro values of archive reads (Erro::codigo).
enum class ErroArquivo : int {
    inexistente = 501,      ///< no such file
    danificado = 502,       ///< not an archive of that kind, damaged, or refused by the library
    senha = 503,            ///< the archive or the entry is protected by a password
    demasiado_grande = 504, ///< the entry holds more bytes than the cap
    sem_entrada = 505,      ///< no entry passes the test
};

/// Largest entry read into memory; a larger one reads as a failure.
inline constexpr qint64 limite_entrada_bytes = qint64{64} * 1024 * 1024;

enum class FormatoArquivo {
    zip,
    rar, ///< RAR 4 and RAR 5
};

/// Makes the C library decode entry names as UTF-8 (C.UTF-8 when the locale is another), or
/// legacy and RAR 4 Unicode names come back empty. Called before every archive is opened.
void preparar_locale_arquivos();

/// Entry names in archive order, as stored ("/" between folders). When `completa` is given, an
/// archive damaged part-way gives the names read before the damage (when there are any) and
/// *completa says whether the listing reached the archive's end.
[[nodiscard]] Resultado<QStringList> listar_entradas(const QString& arquivo, FormatoArquivo formato,
                                                     bool* completa = nullptr);

/// The same for an archive held in memory.
[[nodiscard]] Resultado<QStringList>
listar_entradas_dados(QByteArrayView dados, FormatoArquivo formato, bool* completa = nullptr);

/// The bytes of the first entry whose name passes `aceitar`; ErroArquivo::demasiado_grande
/// past `limite` bytes (the read stops there, whatever the entry's header claims: an entry that
/// holds other than its header declares is ErroArquivo::danificado, under the cap or not).
/// `indice`, when given, receives the entry's place among all entries (from 0).
[[nodiscard]] Resultado<QByteArray>
ler_primeira_entrada(const QString& arquivo, FormatoArquivo formato,
                     const std::function<bool(const QString&)>& aceitar, qint64 limite,
                     qsizetype* indice = nullptr);

// ---- Zip archives ------------------------------------------------------------------------

/// Entry names in archive order as stored ("/" between folders), or why the zip cannot be read
/// (an ErroArquivo code).
[[nodiscard]] Resultado<QStringList> zip_listar_entradas(const QString& zip);

/// The raw bytes of the entry stored under exactly `entrada`, at most `limite` bytes; the
/// errors of zip_listar_entradas, ErroArquivo::sem_entrada or ErroArquivo::demasiado_grande.
[[nodiscard]] Resultado<QByteArray> zip_ler_bytes(const QString& zip, const QString& entrada,
                                                  qint64 limite);

/// Entry names in archive order, "/" turned into "\", each followed by CR LF; "" on failure.
[[nodiscard]] QString zip_listar(const QString& zip);

/// Text of the named entry ("\" in the name read as "/"); "" when missing or on failure.
[[nodiscard]] QString zip_ler_entrada(const QString& zip, const QString& entrada);

/// Text of the first entry whose name ends in "srt" (any case); "" when none or on failure.
[[nodiscard]] QString zip_ler_primeira_srt(const QString& zip);

/// Bytes of that same entry, as stored; nullopt when none or on failure.
[[nodiscard]] std::optional<QByteArray> zip_dados_primeira_srt(const QString& zip);

/// Entry bytes as text: UTF-8 when they look like it, else Windows-1252 (a BOM wins).
[[nodiscard]] QString texto_de_bytes(QByteArrayView dados);

/// The file name an archive entry may be written under: its base name after "/" and "\";
/// "" for "", "." and "..".
[[nodiscard]] QString nome_base_entrada(QStringView entrada);

} // namespace servicos
