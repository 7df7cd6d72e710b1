#pragma once
// The program's enciphered zip store (libzip).

#include "services/resultado.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <array>
#include <cstdint>

namespace servicos {

// ---- The enciphered store -----------------------------------------------------------------

/// Codes of the Erro values of the store (Erro::codigo).
enum class ErroZip : int {
    abrir = 301, ///< the zip file cannot be opened or is damaged
    senha = 302, ///< the entry's password is refused or its data is damaged
    cifra = 303, ///< the content fails the cipher's check
};

/// MD5 and SHA-1 of the text's UTF-8 bytes in small hexadecimal digits.
[[nodiscard]] QString md5_texto(QStringView texto);
[[nodiscard]] QString sha1_texto(QStringView texto);

/// The fixed parts of the password derivation.
struct ParametrosSenhaZip {
    std::int32_t multiplicador = 0;
    std::int32_t deslocamento = 0;
    std::array<char16_t, 16> substituicao{}; ///< letter of each hexadecimal digit 0-f
    std::array<char16_t, 4> marcas{};
    std::array<int, 4> posicoes{}; ///< 1-based, each counted in the text the previous left
};

/// The parameters the program was built with.
[[nodiscard]] ParametrosSenhaZip parametros_senha_zip();

/// The 84-character derived text of an entry name (same name, same text).
[[nodiscard]] QString derivar_senha_zip(QStringView nome);
[[nodiscard]] QString derivar_senha_zip(QStringView nome, const ParametrosSenhaZip& parametros);

/// Writes one entry encrypted with the traditional zip password, replacing one of that name;
/// a missing zip file is created. A store whose headers disagree, or that the rewrite would leave
/// unread by libzip or unlisted by libarchive, is left as it was. False when anything fails.
[[nodiscard]] bool zip_gravar_entrada(const QString& zip, const QString& entrada,
                                      QByteArrayView conteudo, QByteArrayView senha);

/// Stores the text enciphered as the named entry, replacing any earlier one.
[[nodiscard]] bool zip_guardar_texto_cifrado(const QString& zip, const QString& entrada,
                                             const QString& texto);

/// The stored text; "" for a missing zip file or entry, an Erro when the entry is there but
/// cannot be read (damaged zip, refused password, failed cipher check).
[[nodiscard]] Resultado<QString> zip_ler_texto_cifrado(const QString& zip, const QString& entrada);

/// Appends one line to the entry's text (each line ends with CR LF). An entry that exists but
/// cannot be read is left alone and the call fails.
[[nodiscard]] bool zip_acrescentar_linha_cifrada(const QString& zip, const QString& entrada,
                                                 const QString& linha);

/// Appends the lines the entry's text does not hold yet, in order; fails as the append does.
[[nodiscard]] bool zip_juntar_linhas_cifradas(const QString& zip, const QString& entrada,
                                              const QStringList& linhas);

} // namespace servicos
