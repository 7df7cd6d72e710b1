#include "services/encryptar_AES.h"

#include "services/config_cifra.h"

// The block functions of AES: no provider fetch and no context per call, which costs more time
// and memory than the few blocks of a built-in text.
#define OPENSSL_SUPPRESS_DEPRECATED

#include <algorithm>
#include <openssl/aes.h>
#include <openssl/crypto.h>

namespace servicos {

namespace {

constexpr QByteArrayView marca{config::marca_integridade};

QByteArray trocar(QByteArray texto, const char (&de)[4], const char (&para)[4])
{
    for (int i = 0; i < 3; ++i) {
        texto.replace(de[i], para[i]);
    }
    return texto;
}

} // namespace

QByteArray aplicar_aes(QByteArrayView dados, QByteArrayView chave, bool cifrar)
{
    if (dados.size() % aes_bloco_bytes != 0) {
        return {};
    }
    QByteArray material = preencher_nulos(chave, aes_material_chave_bytes);
    unsigned char iv[aes_bloco_bytes] = {};
    QByteArray saida(dados.size(), Qt::Uninitialized);
    AES_KEY chave_aes;
    const auto* chave_bytes = reinterpret_cast<const unsigned char*>(material.constData());
    const int bits = bits_chave_aes(chave.size());
    const bool ok = (cifrar ? AES_set_encrypt_key(chave_bytes, bits, &chave_aes)
                            : AES_set_decrypt_key(chave_bytes, bits, &chave_aes)) == 0;
    if (ok) {
        AES_cbc_encrypt(reinterpret_cast<const unsigned char*>(dados.data()),
                        reinterpret_cast<unsigned char*>(saida.data()),
                        static_cast<std::size_t>(dados.size()), &chave_aes, iv,
                        cifrar ? AES_ENCRYPT : AES_DECRYPT);
    }
    OPENSSL_cleanse(&chave_aes, sizeof chave_aes);
    OPENSSL_cleanse(material.data(), static_cast<std::size_t>(material.size()));
    return ok ? saida : QByteArray();
}

int bits_chave_aes(qsizetype comprimento_chave)
{
    if (comprimento_chave <= 16) {
        return 128;
    }
    return comprimento_chave <= 24 ? 192 : 256;
}

QByteArray preencher_nulos(QByteArrayView texto, int n)
{
    QByteArray resultado = texto.toByteArray();
    const qsizetype resto = resultado.size() % n;
    if (resultado.isEmpty() || resto != 0) {
        resultado.append(resultado.isEmpty() ? n : n - resto, '\0');
    }
    return resultado;
}

QByteArray inverter_texto(QByteArrayView texto)
{
    QByteArray resultado = texto.toByteArray();
    std::reverse(resultado.begin(), resultado.end());
    return resultado;
}

QByteArray mapa_base64_codificar(QByteArrayView texto)
{
    return trocar(inverter_texto(texto), "=/+", ".!?");
}

QByteArray mapa_base64_descodificar(QByteArrayView texto)
{
    return trocar(inverter_texto(texto), ".!?", "=/+");
}

QByteArray tirar_nulos_finais(QByteArrayView texto)
{
    qsizetype fim = texto.size();
    while (fim > 0 && texto[fim - 1] == '\0') {
        --fim;
    }
    return texto.first(fim).toByteArray();
}

QByteArray desduplicar_apostrofos(QByteArrayView texto)
{
    QByteArray resultado = texto.toByteArray();
    while (resultado.contains("''")) {
        resultado.replace("''", "'");
    }
    return resultado;
}

QByteArray encryptar(QByteArrayView texto, QByteArrayView chave)
{
    QByteArray claro = texto.toByteArray();
    claro.append(marca);
    claro = preencher_nulos(claro, aes_bloco_bytes);
    return mapa_base64_codificar(aplicar_aes(claro, chave, true).toBase64());
}

QByteArray desencryptar(QByteArrayView cifra, QByteArrayView chave, Apostrofos apostrofos)
{
    const auto base64 = QByteArray::fromBase64Encoding(mapa_base64_descodificar(cifra),
                                                       QByteArray::AbortOnBase64DecodingErrors);
    if (!base64 || base64.decoded.isEmpty() || base64.decoded.size() % aes_bloco_bytes != 0) {
        return {};
    }
    const QByteArray claro = tirar_nulos_finais(aplicar_aes(base64.decoded, chave, false));
    if (!claro.endsWith(marca)) {
        return {};
    }
    const QByteArray texto = claro.chopped(marca.size());
    return apostrofos == Apostrofos::Colapsar ? desduplicar_apostrofos(texto) : texto;
}

} // namespace servicos
