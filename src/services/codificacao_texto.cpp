#include "services/codificacao_texto.h"

#include "services/ansi.h"
#include "services/ficheiros.h"
#include "services/funcoes_texto.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <array>
#include <cstdint>
#include <cstring>

using namespace Qt::Literals::StringLiterals;

namespace servicos {

namespace {

constexpr QByteArrayView bom_utf8 = "\xEF\xBB\xBF";
constexpr QByteArrayView bom_utf16le = "\xFF\xFE";
constexpr QByteArrayView bom_utf16be = "\xFE\xFF";

// The 50 marker sequences of the UTF-8 test, in their order (two are repeated).
constexpr QByteArrayView marcas_utf8[] = {
    "\xEF\xBB\xBF", "\xC3\xA1", "\xC3\xA3", "\xC3\xA4", "\xC3\xA2", "\xC3\xA0", "\xC3\x80",
    "\xC3\x81",     "\xC3\x82", "\xC3\x83", "\xC3\x84", "\xC3\xAA", "\xC3\xA9", "\xC3\xA8",
    "\xC3\xAA",     "\xC3\xAB", "\xC3\x89", "\xC3\x88", "\xC3\x8A", "\xC3\x8B", "\xC3\x8D",
    "\xC3\x8C",     "\xC3\x8F", "\xC3\xAD", "\xC3\xAC", "\xC3\xAF", "\xC3\x93", "\xC3\x92",
    "\xC3\x94",     "\xC3\x95", "\xC3\x96", "\xC3\xB3", "\xC3\xB2", "\xC3\xB4", "\xC3\xB5",
    "\xC3\xB6",     "\xC3\x9A", "\xC3\x99", "\xC3\x9C", "\xC3\x9B", "\xC3\xBA", "\xC3\xB9",
    "\xC3\xBC",     "\xC3\xBB", "\xC3\x87", "\xC3\xA7", "\xC3\x9A", "\xE2\x80", "\xE2\x99\xAA",
    "\x99",
};
static_assert(std::size(marcas_utf8) == 50);

/// The high bit of every byte of a 64-bit word.
constexpr std::uint64_t ascii_alto = 0x8080808080808080;

// Validates UTF-8 strictly; tells whether a multi-byte sequence was seen.
bool validar_utf8(QByteArrayView dados, bool& tem_multibyte)
{
    tem_multibyte = false;
    const auto n = dados.size();
    qsizetype i = 0;
    while (i < n) {
        // Eight ASCII bytes at a time: most of a subtitle is ASCII.
        if (i + 8 <= n) {
            std::uint64_t oito = 0;
            std::memcpy(&oito, dados.data() + i, sizeof oito);
            if ((oito & ascii_alto) == 0) {
                i += 8;
                continue;
            }
        }
        const auto b = static_cast<unsigned char>(dados[i]);
        if (b < 0x80) {
            ++i;
            continue;
        }
        char32_t ponto = 0;
        const qsizetype tamanho = sequencia_utf8(dados, i, ponto);
        if (tamanho == 0) {
            return false;
        }
        tem_multibyte = true;
        i += tamanho;
    }
    return true;
}

/// True when the text ends with CR LF and nothing else breaks a line in it: it is its own
/// normalizar_linhas.
bool so_cr_lf(QStringView texto)
{
    if (!texto.endsWith(u"\r\n")) {
        return false;
    }
    const qsizetype n = texto.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = texto[i].unicode();
        if (c > u'\r') {
            continue;
        }
        if ((c == u'\r' && (i + 1 == n || texto[i + 1] != u'\n')) ||
            (c == u'\n' && (i == 0 || texto[i - 1] != u'\r'))) {
            return false;
        }
    }
    return true;
}

/// texto_das_linhas(dividir_linhas(texto)) in one pass, without a string per line; the text
/// itself when its lines already end with CR LF.
QString normalizar_linhas(QString texto)
{
    if (so_cr_lf(texto)) {
        return texto;
    }
    QString linhas;
    linhas.reserve(texto.size() + 2);
    percorrer_linhas(texto, [&linhas](QStringView linha) {
        linhas += linha;
        linhas += u"\r\n";
    });
    return linhas;
}

QString descodificar_utf16(QByteArrayView dados, QStringConverter::Encoding codificacao)
{
    QStringDecoder decoder(codificacao, QStringConverter::Flag::Stateless);
    return decoder.decode(dados);
}

QByteArray codificar(QStringView texto, Codificacao codificacao)
{
    switch (codificacao) {
    case Codificacao::ansi:
        return para_ansi(texto);
    case Codificacao::utf8:
        return bom_utf8.toByteArray() + texto.toUtf8();
    case Codificacao::utf16le: {
        QStringEncoder encoder(QStringConverter::Utf16LE, QStringConverter::Flag::Stateless);
        return bom_utf16le.toByteArray() + QByteArray(encoder.encode(texto));
    }
    case Codificacao::utf16be: {
        QStringEncoder encoder(QStringConverter::Utf16BE, QStringConverter::Flag::Stateless);
        return bom_utf16be.toByteArray() + QByteArray(encoder.encode(texto));
    }
    }
    return {};
}

} // namespace

QString nome_codificacao(Codificacao codificacao)
{
    switch (codificacao) {
    case Codificacao::ansi:
        return u"ansi"_s;
    case Codificacao::utf8:
        return u"utf8"_s;
    case Codificacao::utf16le:
        return u"utf16le"_s;
    case Codificacao::utf16be:
        return u"utf16be"_s;
    }
    return u"utf8"_s;
}

bool dados_sao_utf8(QByteArrayView dados)
{
    // One pass: only bytes that begin a marker are looked at closer.
    static const std::array<bool, 256> inicia_marca = [] {
        std::array<bool, 256> t{};
        for (const QByteArrayView marca : marcas_utf8) {
            t[static_cast<unsigned char>(marca[0])] = true;
        }
        return t;
    }();
    for (qsizetype i = 0; i < dados.size(); ++i) {
        if (!inicia_marca[static_cast<unsigned char>(dados[i])]) {
            continue;
        }
        const QByteArrayView resto = dados.sliced(i);
        for (const QByteArrayView marca : marcas_utf8) {
            if (resto.startsWith(marca)) {
                return true;
            }
        }
    }
    // Valid UTF-8 whose letters are not in the marker list ("º", "€", "ñ", "«"...).
    bool tem_multibyte = false;
    return validar_utf8(dados, tem_multibyte) && tem_multibyte;
}

qsizetype sequencia_utf8(QByteArrayView dados, qsizetype i, char32_t& ponto)
{
    const auto b = static_cast<unsigned char>(dados[i]);
    if (b < 0x80) {
        ponto = b;
        return 1;
    }
    qsizetype tamanho = 0;
    char32_t minimo = 0;
    if (b >= 0xC2 && b <= 0xDF) {
        tamanho = 2;
        ponto = b & 0x1F;
        minimo = 0x80;
    }
    else if (b >= 0xE0 && b <= 0xEF) {
        tamanho = 3;
        ponto = b & 0x0F;
        minimo = 0x800;
    }
    else if (b >= 0xF0 && b <= 0xF4) {
        tamanho = 4;
        ponto = b & 0x07;
        minimo = 0x10000;
    }
    else {
        return 0;
    }
    if (i + tamanho > dados.size()) {
        return 0;
    }
    for (qsizetype k = 1; k < tamanho; ++k) {
        const auto c = static_cast<unsigned char>(dados[i + k]);
        if ((c & 0xC0) != 0x80) {
            return 0;
        }
        ponto = (ponto << 6) | (c & 0x3F);
    }
    if (ponto < minimo || ponto > 0x10FFFF || (ponto >= 0xD800 && ponto <= 0xDFFF)) {
        return 0;
    }
    return tamanho;
}

bool utf8_valido(QByteArrayView dados)
{
    bool tem_multibyte = false;
    return validar_utf8(dados, tem_multibyte);
}

TextoLido descodificar_ansi(QByteArrayView dados)
{
    if (dados.startsWith(bom_utf8)) {
        return {normalizar_linhas(QString::fromUtf8(dados.sliced(bom_utf8.size()))),
                Codificacao::utf8};
    }
    if (dados.startsWith(bom_utf16le)) {
        return {normalizar_linhas(descodificar_utf16(dados.sliced(bom_utf16le.size()),
                                                     QStringConverter::Utf16LE)),
                Codificacao::utf16le};
    }
    if (dados.startsWith(bom_utf16be)) {
        return {normalizar_linhas(descodificar_utf16(dados.sliced(bom_utf16be.size()),
                                                     QStringConverter::Utf16BE)),
                Codificacao::utf16be};
    }
    return {normalizar_linhas(de_ansi(dados)), Codificacao::ansi};
}

std::optional<QString> descodificar_utf8(QByteArrayView dados)
{
    if (dados.startsWith(bom_utf8)) {
        dados = dados.sliced(bom_utf8.size());
    }
    if (!utf8_valido(dados)) {
        return std::nullopt;
    }
    return normalizar_linhas(QString::fromUtf8(dados));
}

bool ficheiro_e_utf8(const QString& ficheiro)
{
    const auto dados = ler_ficheiro(ficheiro);
    return dados.ok() && dados_sao_utf8(*dados);
}

QString ler_texto_ansi(const QString& ficheiro)
{
    return ler_texto_ansi_detectado(ficheiro).texto;
}

Resultado<TextoLido> ler_texto(const QString& ficheiro)
{
    const auto dados = ler_ficheiro(ficheiro);
    if (!dados.ok()) {
        return dados.erro();
    }
    return descodificar_ansi(*dados);
}

TextoLido ler_texto_ansi_detectado(const QString& ficheiro)
{
    auto lido = ler_texto(ficheiro);
    return lido.ok() ? std::move(lido).valor() : TextoLido{};
}

QString ler_texto_utf8(const QString& ficheiro)
{
    const auto dados = ler_ficheiro(ficheiro);
    if (!dados.ok()) {
        return {};
    }
    return descodificar_utf8(*dados).value_or(QString());
}

bool guardar_texto(const QString& ficheiro, QStringView texto, QStringView codificacao)
{
    return codificacao == u"ansi" ? guardar_texto_ansi(ficheiro, texto)
                                  : guardar_texto_utf8(ficheiro, texto);
}

bool guardar_texto_ansi(const QString& ficheiro, QStringView texto)
{
    return guardar_texto_codificado(ficheiro, texto, Codificacao::ansi, PerdasAnsi::aceitar).ok();
}

bool guardar_texto_utf8(const QString& ficheiro, QStringView texto)
{
    return guardar_texto_codificado(ficheiro, texto, Codificacao::utf8).ok();
}

QByteArray bytes_texto(QStringView texto, Codificacao codificacao)
{
    return codificar(normalizar_linhas(texto.toString()), codificacao);
}

Resultado<qint64> guardar_texto_codificado(const QString& ficheiro, QStringView texto,
                                           Codificacao codificacao, PerdasAnsi perdas)
{
    if (codificacao == Codificacao::ansi && perdas == PerdasAnsi::recusar && !cabe_em_ansi(texto)) {
        return erro_de(ErroFicheiro::perdas_ansi, ficheiro);
    }
    return guardar_ficheiro(ficheiro, bytes_texto(texto, codificacao));
}

Resultado<qint64> acrescentar_linha_ficheiro(const QString& ficheiro, QStringView linha)
{
    return acrescentar_ficheiro(ficheiro, para_ansi(linha) + "\r\n");
}

} // namespace servicos
