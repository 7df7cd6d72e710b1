/*
 * Runs AES in CBC mode through OpenSSL's EVP calls, as the reference that the block functions are
 * tested against. The key is padded with preencher_nulos to aes_material_chave_bytes. The cipher
 * is one of three fetched once and is picked by the unpadded key length. The IV is all zero and
 * padding is off, so the input must be whole blocks. Every EVP step must return 1 or the result is
 * empty, and the padded key copy is wiped in both cases.
 */
#include "referencias/referencias.h"
#include "services/encryptar_AES.h"

// The EVP road: OpenSSL's own AES, the plain version of the block functions.

#include <memory>
#include <openssl/crypto.h>
#include <openssl/evp.h>

namespace servicos {

namespace {

using CifraBuscada = std::unique_ptr<EVP_CIPHER, decltype(&EVP_CIPHER_free)>;

// Fetched once: an implicit fetch at every init costs more than the deciphering itself.
const EVP_CIPHER* cifra_aes(qsizetype comprimento_chave)
{
    static const CifraBuscada aes_128(EVP_CIPHER_fetch(nullptr, "AES-128-CBC", nullptr),
                                      EVP_CIPHER_free);
    static const CifraBuscada aes_192(EVP_CIPHER_fetch(nullptr, "AES-192-CBC", nullptr),
                                      EVP_CIPHER_free);
    static const CifraBuscada aes_256(EVP_CIPHER_fetch(nullptr, "AES-256-CBC", nullptr),
                                      EVP_CIPHER_free);
    // bits_chave_aes maps the key length to a key size; any answer other than 128 or 192 uses
    // AES-256.
    switch (bits_chave_aes(comprimento_chave)) {
    case 128:
        return aes_128.get();
    case 192:
        return aes_192.get();
    default:
        return aes_256.get();
    }
}

} // namespace

QByteArray aplicar_aes_referencia(QByteArrayView dados, QByteArrayView chave, bool cifrar)
{
    QByteArray material = preencher_nulos(chave, aes_material_chave_bytes);
    const unsigned char iv[aes_bloco_bytes] = {};
    // One block of room past the input, the most that update and final together may write.
    QByteArray saida(dados.size() + aes_bloco_bytes, Qt::Uninitialized);
    int escritos = 0;
    int finais = 0;

    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(),
                                                                              EVP_CIPHER_CTX_free);
    const auto* chave_bytes = reinterpret_cast<const unsigned char*>(material.constData());
    auto* destino = reinterpret_cast<unsigned char*>(saida.data());
    const auto* origem = reinterpret_cast<const unsigned char*>(dados.data());
    // The && chain stops at the first failed step. With padding set to 0, final fails on input
    // that is not a whole number of blocks.
    const bool ok = ctx &&
                    EVP_CipherInit_ex(ctx.get(), cifra_aes(chave.size()), nullptr, chave_bytes, iv,
                                      cifrar ? 1 : 0) == 1 &&
                    EVP_CIPHER_CTX_set_padding(ctx.get(), 0) == 1 &&
                    EVP_CipherUpdate(ctx.get(), destino, &escritos, origem,
                                     static_cast<int>(dados.size())) == 1 &&
                    EVP_CipherFinal_ex(ctx.get(), destino + escritos, &finais) == 1;
    OPENSSL_cleanse(material.data(), static_cast<std::size_t>(material.size()));
    if (!ok) {
        return {};
    }
    // Keeps only the bytes that update and final wrote.
    saida.truncate(escritos + finais);
    return saida;
}

} // namespace servicos
