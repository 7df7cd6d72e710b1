#include "services/morvanti_scrambler.h"

#include "services/ansi.h"
#include "services/config_cifra.h"
#include "services/encryptar_AES.h"

#define OPENSSL_SUPPRESS_DEPRECATED
#include <array>
#include <cstring>
#include <openssl/aes.h>
#include <optional>
#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace servicos {

namespace {

thread_local EscopoDescodificacao* escopo_activo = nullptr;

constexpr int bloco = 16;
constexpr qsizetype maximo_rapido = 512; // longer ciphers take the plain road

#if defined(__x86_64__)
// The AES S-box on each byte of a key word, by AESKEYGENASSIST.
[[gnu::target("aes")]] std::uint32_t sub_word(std::uint32_t palavra)
{
    const __m128i todas = _mm_set1_epi32(static_cast<int>(palavra));
    return static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_aeskeygenassist_si128(todas, 0)));
}

// Round keys for the processor's AES instructions, in decryption order (the middle ones through
// InvMixColumns).
struct ChavesAesni {
    static constexpr int maximo_rondas = 14;
    int rondas = 0;
    __m128i decifrar[maximo_rondas + 1];
};

// The key (16, 24 or 32 bytes) expanded as FIPS-197 does it.
[[gnu::target("aes")]] ChavesAesni expandir_chave_aesni(const unsigned char* chave, int bits)
{
    const int nk = bits / 32;
    ChavesAesni chaves;
    chaves.rondas = nk + 6;
    const int rondas = chaves.rondas;
    std::uint32_t w[4 * (ChavesAesni::maximo_rondas + 1)] = {}; // little-endian: byte 0 lowest
    std::memcpy(w, chave, static_cast<std::size_t>(nk) * 4);
    std::uint32_t rcon = 1;
    for (int i = nk; i < 4 * (rondas + 1); ++i) {
        std::uint32_t t = w[i - 1];
        if (i % nk == 0) {
            t = sub_word((t >> 8) | (t << 24)) ^ rcon;
            rcon = (rcon << 1) ^ ((rcon & 0x80) != 0 ? 0x11b : 0);
        }
        else if (nk > 6 && i % nk == 4) {
            t = sub_word(t);
        }
        w[i] = w[i - nk] ^ t;
    }
    const auto ronda = [&w](int r) {
        return _mm_loadu_si128(reinterpret_cast<const __m128i*>(w + 4 * r));
    };
    chaves.decifrar[0] = ronda(rondas);
    for (int r = 1; r < rondas; ++r) {
        chaves.decifrar[r] = _mm_aesimc_si128(ronda(rondas - r));
    }
    chaves.decifrar[rondas] = ronda(0);
    return chaves;
}

// CBC decryption with a zero IV by the processor's AES instructions.
[[gnu::target("aes")]] void decifrar_cbc_aesni(const ChavesAesni& chaves,
                                               const unsigned char* entrada, unsigned char* saida,
                                               qsizetype tamanho)
{
    __m128i anterior = _mm_setzero_si128();
    for (qsizetype i = 0; i < tamanho; i += bloco) {
        const __m128i cifrado = _mm_loadu_si128(reinterpret_cast<const __m128i*>(entrada + i));
        __m128i x = _mm_xor_si128(cifrado, chaves.decifrar[0]);
        for (int r = 1; r < chaves.rondas; ++r) {
            x = _mm_aesdec_si128(x, chaves.decifrar[r]);
        }
        x = _mm_aesdeclast_si128(x, chaves.decifrar[chaves.rondas]);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(saida + i), _mm_xor_si128(x, anterior));
        anterior = cifrado;
    }
}
#endif

// The built-in key's decryption schedule, prepared once: the key is in the program anyway. The
// processor's AES instructions serve when it has them.
class ChaveEmbutida {
  public:
    ChaveEmbutida()
    {
        const QByteArray material = preencher_nulos(config::chave_textos, 32);
        const auto* bytes = reinterpret_cast<const unsigned char*>(material.constData());
        const int bits = bits_chave_aes(qsizetype(std::strlen(config::chave_textos)));
        AES_set_decrypt_key(bytes, bits, &biblioteca_);
#if defined(__x86_64__)
        if (__builtin_cpu_supports("aes")) {
            aesni_ = expandir_chave_aesni(bytes, bits);
        }
#endif
    }

    /// CBC decryption with a zero IV of whole blocks.
    void decifrar_cbc(const unsigned char* entrada, unsigned char* saida, qsizetype tamanho) const
    {
#if defined(__x86_64__)
        if (aesni_.rondas > 0) {
            decifrar_cbc_aesni(aesni_, entrada, saida, tamanho);
            return;
        }
#endif
        unsigned char iv[bloco] = {};
        AES_cbc_encrypt(entrada, saida, static_cast<std::size_t>(tamanho), &biblioteca_, iv,
                        AES_DECRYPT);
    }

  private:
    AES_KEY biblioteca_;
#if defined(__x86_64__)
    ChavesAesni aesni_;
#endif
};

const ChaveEmbutida& chave_embutida()
{
    static const ChaveEmbutida chave;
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
    chave_embutida().decifrar_cbc(bytes.data(), claro.data(), tamanho);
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
