#pragma once
// Plain reference versions of the fast paths, which the tests hold the product's versions to.

#include "services/normalizacao.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace servicos {

/// aplicar_aes through OpenSSL's EVP interface: AES-CBC over whole blocks, zero IV, no padding,
/// the key padded as the cipher pads it; the empty result when the call fails.
[[nodiscard]] QByteArray aplicar_aes_referencia(QByteArrayView dados, QByteArrayView chave,
                                                bool cifrar);

/// limpar_pontuacao step by step, deciphering each token at each call.
[[nodiscard]] QString limpar_pontuacao_referencia(QStringView texto, Pontuacao pontuacao,
                                                  OrigemTexto origem = OrigemTexto::ansi);

} // namespace servicos

/// The time-line tests written as regular expressions.
namespace analise::referencia {

[[nodiscard]] bool e_linha_tempo(const QString& linha);
[[nodiscard]] bool parece_linha_tempo(const QString& linha);

} // namespace analise::referencia
