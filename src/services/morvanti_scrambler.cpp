#include "services/morvanti_scrambler.h"

#include "services/ansi.h"
#include "services/config_cifra.h"
#include "services/encryptar_AES.h"

#define OPENSSL_SUPPRESS_DEPRECATED
#include <array>
#include <cstring>
#include <openssl/aes.h>
#include <optional>

namespace servicos {

namespace {

thread_local EscopoDescodificacao* escopo_activo = nullptr;

constexpr int bloco = 16;
constexpr qsizetype maximo_rapido = 512; // longer ciphers take the plain road

// The built-in key's decryption schedule, prepared once: the key is in the program anyway.
const AES_KEY& chave_embutida()
{
    static const AES_KEY chave = [] {
        AES_KEY k;
        const QByteArray material = preencher_nulos(config::chave_textos, 32);
        AES_set_decrypt_key(reinterpret_cast<const unsigned char*>(material.constData()),
                            bits_chave_aes(qsizetype(std::strlen(config::chave_textos))), &k);
        return k;
    }();
    return chave;
}

// Value of one base64 digit after the cipher's own mapping back ("!" is "/", "?" is "+").
int digito_base64(char16_t c)
{
    if (c >= u'A' && c <= u'Z')
        return c - u'A';
    if (c >= u'a' && c <= u'z')
        return c - u'a' + 26;
    if (c >= u'0' && c <= u'9')
        return c - u'0' + 52;
    if (c == u'?')
        return 62;
    if (c == u'!')
        return 63;
    return -1;
}

// desencryptar with the built-in key on stack buffers, for the common well-formed cipher (its
// reversed base64 form whole, padding only as leading "."); nothing when it is not. The cipher
// is ASCII, held in two-byte or one-byte units.
template <typename Vista> std::optional<QString> decifrar_rapido(Vista cifra)
{
    const qsizetype n = cifra.size();
    if (n == 0 || n % 4 != 0 || n > maximo_rapido)
        return std::nullopt;
    qsizetype pontos = 0;
    while (pontos < 2 && cifra[pontos].unicode() == u'.')
        ++pontos;
    // Read backwards: the base64 text is the cipher reversed.
    std::array<unsigned char, maximo_rapido> bytes; // written before read, like the two below
    qsizetype tamanho = 0;
    quint32 acumulado = 0;
    int bits = 0;
    for (qsizetype i = n - 1; i >= pontos; --i) {
        const int d = digito_base64(cifra[i].unicode());
        if (d < 0)
            return std::nullopt;
        acumulado = (acumulado << 6) | static_cast<quint32>(d);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            bytes[static_cast<std::size_t>(tamanho++)] =
                static_cast<unsigned char>((acumulado >> bits) & 0xff);
        }
    }
    if (tamanho == 0 || tamanho % bloco != 0)
        return std::nullopt;

    std::array<unsigned char, maximo_rapido> claro;
    unsigned char iv[bloco] = {};
    AES_cbc_encrypt(bytes.data(), claro.data(), static_cast<std::size_t>(tamanho),
                    &chave_embutida(), iv, AES_DECRYPT);
    qsizetype fim = tamanho;
    while (fim > 0 && claro[static_cast<std::size_t>(fim - 1)] == 0)
        --fim;
    const QByteArrayView texto(reinterpret_cast<const char*>(claro.data()), fim);
    const QByteArrayView marca(config::marca_integridade);
    if (!texto.endsWith(marca))
        return QString();
    // Every run of apostrophes becomes one.
    std::array<char, maximo_rapido> sem_repetidos;
    qsizetype m = 0;
    for (qsizetype i = 0; i < fim - marca.size(); ++i) {
        const char c = texto[i];
        if (c == '\'' && m > 0 && sem_repetidos[static_cast<std::size_t>(m - 1)] == '\'')
            continue;
        sem_repetidos[static_cast<std::size_t>(m++)] = c;
    }
    return de_ansi(QByteArrayView(sem_repetidos.data(), m));
}

QString decifrar(QStringView cifra)
{
    if (auto texto = decifrar_rapido(cifra))
        return *std::move(texto);
    return descodificar_literal_referencia(cifra);
}

} // namespace

QString descodificar_literal_referencia(QStringView cifra)
{
    return de_ansi(desencryptar(para_ansi(cifra), config::chave_textos));
}

EscopoDescodificacao::EscopoDescodificacao() : exterior_(escopo_activo == nullptr)
{
    if (exterior_) {
        escopo_activo = this;
    }
}

EscopoDescodificacao::~EscopoDescodificacao()
{
    if (exterior_) {
        escopo_activo = nullptr;
    }
}

std::shared_ptr<const void>* EscopoDescodificacao::lugar_derivado(const void* chave)
{
    return escopo_activo == nullptr ? nullptr : &escopo_activo->derivados_[chave];
}

QString descodificar_literal(QStringView cifra)
{
    if (escopo_activo == nullptr) {
        return decifrar(cifra);
    }
    // Built-in texts are static arrays, so their address names them; the stored cipher guards
    // against a temporary that reused an address.
    auto& textos = escopo_activo->textos_;
    const auto encontrado = textos.constFind(cifra.data());
    if (encontrado != textos.constEnd() && encontrado->cifra == cifra) {
        return encontrado->texto;
    }
    return textos.insert(cifra.data(), {cifra.toString(), decifrar(cifra)})->texto;
}

QString descodificar_literal(QLatin1StringView cifra)
{
    if (auto texto = decifrar_rapido(cifra))
        return *std::move(texto);
    return descodificar_literal_referencia(QString(cifra));
}

QString codificar_literal(QStringView texto)
{
    return QString::fromLatin1(encryptar(para_ansi(texto), config::chave_textos));
}

} // namespace servicos
