#include "services/funcoes_rar.h"

#include "services/biblioteca_arquivos.h"
#include "services/crc32.h"

#include <QFile>
#include <QFileInfo>
#include <QtEndian>
#include <algorithm>
#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace servicos {

namespace {

constexpr qsizetype tamanho_bloco_leitura = 64 * 1024;

// libunarr, once abrir_unarr has found it loaded.
const BibliotecaUnarr& ua()
{
    return *biblioteca_unarr();
}

struct FecharStream {
    void operator()(ar_stream* s) const { ua().ar_close(s); }
};

struct FecharArquivo {
    void operator()(ar_archive* a) const { ua().ar_close_archive(a); }
};

// The archive keeps a pointer to its stream: the stream is declared first, freed last.
struct Unarr {
    std::unique_ptr<ar_stream, FecharStream> stream;
    std::unique_ptr<ar_archive, FecharArquivo> arquivo;
};

Erro erro(ErroArquivo e)
{
    return Erro{codigo(e), QString()};
}

Resultado<Unarr> abrir_unarr(const QString& arquivo)
{
    if (!QFileInfo(arquivo).isFile())
        return erro(ErroArquivo::inexistente);
    if (biblioteca_unarr() == nullptr)
        return Erro{codigo(ErroArquivo::danificado), erro_biblioteca_unarr()};
    Unarr u;
    u.stream.reset(ua().ar_open_file(QFile::encodeName(arquivo).constData()));
    if (u.stream)
        u.arquivo.reset(ua().ar_open_rar_archive(u.stream.get()));
    if (!u.arquivo)
        return erro(ErroArquivo::danificado);
    return u;
}

QString nome_unarr(ar_archive* a)
{
    const char* nome = ua().ar_entry_get_name(a);
    return nome ? QString::fromUtf8(nome) : QString();
}

// libunarr reads exactly the size the header declares. Up to the cap that much is read, a block
// at a time: a header that claims more than the entry holds fails there, as damage; an entry
// that really holds more than the cap is too large.
Resultado<QByteArray> dados_unarr(ar_archive* a, qint64 limite)
{
    const quint64 tamanho = ua().ar_entry_get_size(a);
    const auto a_ler = static_cast<qsizetype>(std::min<quint64>(tamanho, limite));
    QByteArray dados;
    QByteArray bloco(tamanho_bloco_leitura, Qt::Uninitialized);
    while (dados.size() < a_ler) {
        const qsizetype n = std::min(bloco.size(), a_ler - dados.size());
        if (!ua().ar_entry_uncompress(a, bloco.data(), static_cast<size_t>(n)))
            return erro(ErroArquivo::danificado);
        dados.append(bloco.constData(), n);
    }
    if (tamanho > static_cast<quint64>(limite))
        return erro(ErroArquivo::demasiado_grande);
    return dados;
}

// ---- The file headers, read by hand for their checksums ----------------------------------

struct CabecalhoRar {
    std::optional<quint32> crc;
    qint64 tamanho = -1;  ///< unpacked bytes
    QString nome;         ///< RAR 5 only: "" in RAR 4
    bool cifrada = false; ///< RAR 5 only: an encryption record in its extra area
};

constexpr QByteArrayView marca_rar4("Rar!\x1a\x07\x00", 7);
constexpr QByteArrayView marca_rar5("Rar!\x1a\x07\x01\x00", 8);
constexpr qint64 maior_cabecalho_rar5 = qint64{2} * 1024 * 1024;

quint32 le32(QByteArrayView b, qsizetype i)
{
    return qFromLittleEndian<quint32>(b.data() + i);
}

quint16 le16(QByteArrayView b, qsizetype i)
{
    return qFromLittleEndian<quint16>(b.data() + i);
}

// RAR 4: blocks of CRC16, type, flags, size (and an added size); a file block gives the CRC-32
// of its unpacked data.
QList<CabecalhoRar> cabecalhos_rar4(QFile& f)
{
    enum : quint8 { bloco_principal = 0x73, bloco_ficheiro = 0x74, bloco_fim = 0x7B };

    enum : quint16 {
        divide_antes = 0x0001,
        divide_depois = 0x0002,
        pasta = 0x00E0,
        tamanho_grande = 0x0100,
        cabecalhos_cifrados = 0x0080,
        bloco_longo = 0x8000,
    };

    constexpr qsizetype base = 7;
    constexpr qsizetype fixo_ficheiro = 32;
    QList<CabecalhoRar> lista;
    qint64 pos = 0;
    while (f.seek(pos)) {
        const QByteArray inicio = f.read(base);
        if (inicio.size() < base)
            break;
        const quint8 tipo = static_cast<quint8>(inicio.at(2));
        const quint16 flags = le16(inicio, 3);
        const quint16 tamanho = le16(inicio, 5);
        if (tamanho < base || !f.seek(pos))
            break;
        const QByteArray cab = f.read(tamanho);
        if (cab.size() < tamanho)
            break;
        if (pos > 0 && (crc32_dados(QByteArrayView(cab).sliced(2)) & 0xFFFF) != le16(cab, 0))
            break;
        if (tipo == bloco_fim || (tipo == bloco_principal && (flags & cabecalhos_cifrados)))
            break;
        qint64 dados = (flags & bloco_longo) && tamanho >= base + 4 ? le32(cab, base) : 0;
        if (tipo == bloco_ficheiro) {
            if (tamanho < fixo_ficheiro)
                break;
            CabecalhoRar c;
            c.tamanho = le32(cab, 11);
            if ((flags & tamanho_grande) && tamanho >= fixo_ficheiro + 8) {
                dados |= qint64{le32(cab, fixo_ficheiro)} << 32;
                c.tamanho |= qint64{le32(cab, fixo_ficheiro + 4)} << 32;
            }
            if (!(flags & (divide_antes | divide_depois)) && (flags & pasta) != pasta)
                c.crc = le32(cab, 16);
            lista.append(c);
        }
        pos += tamanho + dados;
    }
    return lista;
}

// A RAR 5 variable-length integer at `i`, moving `i` past it; nullopt past the end.
std::optional<quint64> vint(QByteArrayView b, qsizetype& i)
{
    quint64 n = 0;
    for (int desvio = 0; i < b.size() && desvio < 64; desvio += 7) {
        const auto byte = static_cast<quint8>(b.at(i++));
        n |= quint64{byte & 0x7Fu} << desvio;
        if (!(byte & 0x80u))
            return n;
    }
    return std::nullopt;
}

// True when the RAR 5 extra area holds a file encryption record: records of a size (of what
// follows it), a type and the type's data.
bool extra_cifrada(QByteArrayView extra)
{
    constexpr quint64 registo_cifra = 1;
    for (qsizetype i = 0; i < extra.size();) {
        const std::optional<quint64> tamanho = vint(extra, i);
        const qsizetype inicio = i;
        const std::optional<quint64> tipo = vint(extra, i);
        if (!tamanho || !tipo || *tamanho > static_cast<quint64>(extra.size() - inicio))
            return false;
        if (*tipo == registo_cifra)
            return true;
        i = inicio + static_cast<qsizetype>(*tamanho);
        if (*tamanho == 0)
            return false;
    }
    return false;
}

// RAR 5: headers of CRC32, size, type, flags (and extra and data sizes); a file header gives the
// CRC-32 of its unpacked data when its flags say so, its name, and whether its extra area marks
// it enciphered.
QList<CabecalhoRar> cabecalhos_rar5(QFile& f)
{
    enum : quint64 { cab_ficheiro = 2, cab_cifra = 4, cab_fim = 5 };

    enum : quint64 { tem_extra = 0x1, tem_dados = 0x2, divide_antes = 0x8, divide_depois = 0x10 };

    enum : quint64 { e_pasta = 0x1, tem_hora = 0x2, tem_crc = 0x4 };

    constexpr qsizetype maior_vint = 10;
    QList<CabecalhoRar> lista;
    qint64 pos = marca_rar5.size();
    while (f.seek(pos)) {
        const QByteArray inicio = f.read(4 + maior_vint);
        qsizetype i = 4;
        const std::optional<quint64> tamanho = vint(inicio, i);
        if (!tamanho || *tamanho == 0 || *tamanho > maior_cabecalho_rar5 || !f.seek(pos))
            break;
        const QByteArray cab = f.read(i + static_cast<qint64>(*tamanho));
        if (cab.size() < i + static_cast<qsizetype>(*tamanho))
            break;
        if (crc32_dados(QByteArrayView(cab).sliced(4)) != le32(cab, 0))
            break;
        const std::optional<quint64> tipo = vint(cab, i);
        const std::optional<quint64> flags = vint(cab, i);
        if (!tipo || !flags || *tipo == cab_fim || *tipo == cab_cifra)
            break;
        std::optional<quint64> extra = quint64{0};
        if (*flags & tem_extra)
            extra = vint(cab, i);
        if (!extra || *extra > static_cast<quint64>(cab.size()))
            break;
        std::optional<quint64> dados = quint64{0};
        if (*flags & tem_dados)
            dados = vint(cab, i);
        if (!dados)
            break;
        if (*tipo == cab_ficheiro) {
            const std::optional<quint64> flags_ficheiro = vint(cab, i);
            const std::optional<quint64> tamanho_ficheiro = vint(cab, i);
            if (!flags_ficheiro || !tamanho_ficheiro || !vint(cab, i))
                break;
            CabecalhoRar c;
            c.tamanho = static_cast<qint64>(*tamanho_ficheiro);
            if (*flags_ficheiro & tem_hora)
                i += 4;
            const bool inteiro = !(*flags & (divide_antes | divide_depois));
            if ((*flags_ficheiro & tem_crc) && i + 4 <= cab.size() && inteiro &&
                !(*flags_ficheiro & e_pasta))
                c.crc = le32(cab, i);
            if (*flags_ficheiro & tem_crc)
                i += 4;
            // Compression information and host system, then the name and, at the header's end,
            // the extra area.
            const qsizetype inicio_extra = cab.size() - static_cast<qsizetype>(*extra);
            std::optional<quint64> tamanho_nome;
            if (vint(cab, i) && vint(cab, i))
                tamanho_nome = vint(cab, i);
            if (tamanho_nome && i <= inicio_extra &&
                *tamanho_nome <= static_cast<quint64>(inicio_extra - i)) {
                c.nome = QString::fromUtf8(
                    QByteArrayView(cab).sliced(i, static_cast<qsizetype>(*tamanho_nome)));
                c.cifrada = extra_cifrada(QByteArrayView(cab).sliced(inicio_extra));
            }
            lista.append(c);
        }
        pos += cab.size() + static_cast<qint64>(*dados);
    }
    return lista;
}

QList<CabecalhoRar> cabecalhos_rar(const QString& arquivo)
{
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray marca = f.peek(marca_rar5.size());
    if (marca.startsWith(marca_rar5))
        return cabecalhos_rar5(f);
    if (marca.startsWith(marca_rar4))
        return cabecalhos_rar4(f);
    return {};
}

} // namespace

void unrar_preparar_dll()
{
    preparar_locale_arquivos();
}

void rar_apagar_dll() {}

Resultado<QStringList> rar_listar_ex(const QString& arquivo, bool* completa)
{
    bool ate_ao_fim = false;
    Resultado<QStringList> nomes = listar_entradas(arquivo, FormatoArquivo::rar, &ate_ao_fim);
    if (completa)
        *completa = ate_ao_fim;
    return nomes;
}

Resultado<QStringList> rar_listar(const QString& arquivo, bool* completa)
{
    if (completa)
        *completa = false;
    Resultado<Unarr> u = abrir_unarr(arquivo);
    if (!u)
        return u.erro();
    ar_archive* a = u.valor().arquivo.get();
    QStringList nomes;
    while (ua().ar_parse_entry(a))
        nomes.append(nome_unarr(a));
    const bool ate_ao_fim = ua().ar_at_eof(a);
    if (completa)
        *completa = ate_ao_fim;
    if (!ate_ao_fim && nomes.isEmpty())
        return erro(ErroArquivo::danificado);
    return nomes;
}

Resultado<QByteArray> rar_ler_entrada(const QString& arquivo, const QString& entrada, qint64 limite)
{
    qsizetype indice = -1;
    Resultado<QByteArray> dados = ler_primeira_entrada(
        arquivo, FormatoArquivo::rar, [&](const QString& nome) { return nome == entrada; }, limite,
        &indice);
    if (indice < 0)
        return dados;
    const QList<CabecalhoRar> cabecalhos = cabecalhos_rar(arquivo);
    if (indice >= cabecalhos.size())
        return dados;
    const CabecalhoRar& c = cabecalhos.at(indice);
    // libarchive reads an enciphered RAR 5 entry as if it were plain.
    if (c.cifrada && c.nome == entrada)
        return erro(ErroArquivo::senha);
    if (!dados)
        return dados;
    // A header of another size is not this entry's (the walk and the library disagree): no check.
    if (c.crc && c.tamanho == dados->size() && *c.crc != crc32_dados(*dados))
        return Erro{codigo(ErroArquivo::danificado), u"CRC"_s};
    return dados;
}

QList<std::optional<quint32>> rar_crc_entradas(const QString& arquivo)
{
    QList<std::optional<quint32>> crcs;
    for (const CabecalhoRar& c : cabecalhos_rar(arquivo))
        crcs.append(c.crc);
    return crcs;
}

Resultado<QByteArray> rar_ler_entrada2(const QString& arquivo, const QString& entrada,
                                       qint64 limite)
{
    Resultado<Unarr> u = abrir_unarr(arquivo);
    if (!u)
        return u.erro();
    ar_archive* a = u.valor().arquivo.get();
    while (ua().ar_parse_entry(a)) {
        if (nome_unarr(a) == entrada)
            return dados_unarr(a, limite);
    }
    return erro(ua().ar_at_eof(a) ? ErroArquivo::sem_entrada : ErroArquivo::danificado);
}

} // namespace servicos
