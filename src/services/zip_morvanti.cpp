#include "services/zip_morvanti.h"

#include "services/biblioteca_zip.h"
#include "services/codificacao_texto.h"
#include "services/config_cifra.h"
#include "services/encryptar_AES.h"
#include "services/ficheiros.h"
#include "services/funcoes_texto.h"
#include "services/leitura_arquivos.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace servicos {

namespace {

constexpr qsizetype tamanho_bloco_leitura = 64 * 1024;
constexpr int espera_trinco_ms = 10'000;
constexpr int trinco_abandonado_ms = 30'000;

static_assert(sizeof(config::zip_substituicao) == 17, "16 substitution letters");
static_assert(sizeof(config::zip_marcas) == 5, "4 marker letters");
static_assert(std::size(config::zip_posicoes_marcas) == 4, "4 marker positions");

// ---- libzip -------------------------------------------------------------------------------

struct DescartarZip {
    void operator()(zip_t* z) const { biblioteca_zip()->zip_discard(z); }
};

using Zip = std::unique_ptr<zip_t, DescartarZip>;

struct LibertarFonte {
    void operator()(zip_source_t* f) const { biblioteca_zip()->zip_source_free(f); }
};

using Fonte = std::unique_ptr<zip_source_t, LibertarFonte>;

QByteArray chave_conteudo(const QString& entrada, const QString& senha)
{
    return derivar_senha_zip(entrada + md5_texto(senha)).toLatin1();
}

// The stored bytes of the entry at `indice`, read with its password.
Resultado<QByteArray> ler_entrada(const BibliotecaZip* lz, zip_t* z, zip_int64_t indice,
                                  const QByteArray& senha)
{
    zip_file_t* f =
        lz->zip_fopen_index_encrypted(z, static_cast<zip_uint64_t>(indice), 0, senha.constData());
    if (!f)
        return erro_de(ErroZip::senha, QString::fromUtf8(lz->zip_strerror(z)));
    QByteArray dados;
    QByteArray bloco(tamanho_bloco_leitura, Qt::Uninitialized);
    zip_int64_t n = 0;
    while ((n = lz->zip_fread(f, bloco.data(), static_cast<zip_uint64_t>(bloco.size()))) > 0) {
        if (dados.size() + n > limite_entrada_bytes) {
            n = -1;
            break;
        }
        dados.append(bloco.constData(), static_cast<qsizetype>(n));
    }
    lz->zip_fclose(f);
    if (n < 0)
        return erro_de(ErroZip::senha);
    return dados;
}

Resultado<QString> ler_cifrado(const QString& zip, const QString& entrada)
{
    if (!QFileInfo::exists(zip))
        return QString();
    const BibliotecaZip* lz = biblioteca_zip();
    if (lz == nullptr)
        return erro_de(ErroZip::abrir, erro_biblioteca_zip());
    int codigo_zip = 0;
    const Zip z(lz->zip_open(QFile::encodeName(zip).constData(), ZIP_RDONLY, &codigo_zip));
    if (!z)
        return erro_de(ErroZip::abrir);
    const zip_int64_t indice = lz->zip_name_locate(z.get(), entrada.toUtf8().constData(), 0);
    if (indice < 0)
        return QString();

    const QString senha = derivar_senha_zip(entrada);
    const Resultado<QByteArray> cifra = ler_entrada(lz, z.get(), indice, senha.toLatin1());
    if (!cifra)
        return cifra.erro();
    const QByteArray chave = chave_conteudo(entrada, senha);
    const QByteArray claro = desencryptar(*cifra, chave, Apostrofos::Manter);
    // An empty plain text deciphers to "" too: only the empty text's own cipher is that.
    if (claro.isEmpty() && *cifra != encryptar(QByteArrayView(), chave))
        return erro_de(ErroZip::cifra);
    return QString::fromUtf8(claro);
}

// The archive held in `dados` (none: a new one) opened from memory. The source is kept by the
// caller too: what the archive writes into it when closed is read back from there. libzip gets
// a copy of its own to free: it may hand the buffer on to what it writes, and free it there.
Zip abrir_em_memoria(const BibliotecaZip* lz, QByteArrayView dados, int flags, Fonte& fonte)
{
    void* copia = nullptr;
    if (!dados.isEmpty()) {
        copia = std::malloc(static_cast<size_t>(dados.size()));
        if (copia == nullptr)
            return Zip();
        std::memcpy(copia, dados.constData(), static_cast<size_t>(dados.size()));
    }
    fonte.reset(
        lz->zip_source_buffer_create(copia, static_cast<zip_uint64_t>(dados.size()), 1, nullptr));
    if (!fonte) {
        std::free(copia);
        return Zip();
    }
    Zip z(lz->zip_open_from_source(fonte.get(), flags, nullptr));
    if (z)
        lz->zip_source_keep(fonte.get());
    return z;
}

std::optional<QByteArray> bytes_da_fonte(const BibliotecaZip* lz, zip_source_t* fonte)
{
    if (lz->zip_source_open(fonte) < 0)
        return std::nullopt;
    QByteArray dados;
    QByteArray bloco(tamanho_bloco_leitura, Qt::Uninitialized);
    zip_int64_t n = 0;
    while ((n = lz->zip_source_read(fonte, bloco.data(), static_cast<zip_uint64_t>(bloco.size()))) >
           0)
        dados.append(bloco.constData(), static_cast<qsizetype>(n));
    lz->zip_source_close(fonte);
    if (n < 0)
        return std::nullopt;
    return dados;
}

// The rewritten store as each road reads it: libzip opens it under its stricter checks and
// gives the written entry back as written, and libarchive lists every entry to the end.
bool armazem_legivel(const BibliotecaZip* lz, const QByteArray& armazem, const QByteArray& nome,
                     const QByteArray& conteudo, const QByteArray& senha)
{
    Fonte fonte;
    const Zip z = abrir_em_memoria(lz, armazem, ZIP_RDONLY | ZIP_CHECKCONS, fonte);
    if (!z)
        return false;
    const zip_int64_t indice = lz->zip_name_locate(z.get(), nome.constData(), 0);
    if (indice < 0)
        return false;
    const Resultado<QByteArray> lido = ler_entrada(lz, z.get(), indice, senha);
    if (!lido || *lido != conteudo)
        return false;
    bool completa = false;
    const Resultado<QStringList> nomes =
        listar_entradas_dados(armazem, FormatoArquivo::zip, &completa);
    return nomes && completa && nomes->size() == lz->zip_get_num_entries(z.get(), 0);
}

bool guardar_cifrado(const QString& zip, const QString& entrada, const QString& texto)
{
    const QString senha = derivar_senha_zip(entrada);
    const QByteArray cifra = encryptar(texto.toUtf8(), chave_conteudo(entrada, senha));
    return zip_gravar_entrada(zip, entrada, cifra, senha.toLatin1());
}

// Runs a read-modify-write of the store under its advisory lock.
template <typename F> bool com_trinco(const QString& zip, F&& alterar)
{
    QLockFile trinco(zip + u".lock"_s);
    trinco.setStaleLockTime(trinco_abandonado_ms);
    if (!trinco.tryLock(espera_trinco_ms))
        return false;
    return alterar();
}

bool alterar_linhas(const QString& zip, const QString& entrada, const QStringList& linhas,
                    bool so_novas)
{
    return com_trinco(zip, [&] {
        const Resultado<QString> atual = ler_cifrado(zip, entrada);
        if (!atual)
            return false;
        QStringList texto = dividir_linhas(*atual);
        for (const QString& linha : linhas) {
            if (!so_novas || !texto.contains(linha))
                texto.append(linha);
        }
        return guardar_cifrado(zip, entrada, texto_das_linhas(texto));
    });
}

int valor_hex(QChar c)
{
    const char16_t u = c.unicode();
    return u <= u'9' ? u - u'0' : u - u'a' + 10;
}

} // namespace

// ---- The enciphered store -----------------------------------------------------------------

QString md5_texto(QStringView texto)
{
    return QString::fromLatin1(
        QCryptographicHash::hash(texto.toUtf8(), QCryptographicHash::Md5).toHex());
}

QString sha1_texto(QStringView texto)
{
    return QString::fromLatin1(
        QCryptographicHash::hash(texto.toUtf8(), QCryptographicHash::Sha1).toHex());
}

ParametrosSenhaZip parametros_senha_zip()
{
    ParametrosSenhaZip p;
    p.multiplicador = config::zip_multiplicador;
    p.deslocamento = config::zip_deslocamento;
    for (std::size_t i = 0; i < p.substituicao.size(); ++i)
        p.substituicao[i] = static_cast<char16_t>(config::zip_substituicao[i]);
    for (std::size_t i = 0; i < p.marcas.size(); ++i) {
        p.marcas[i] = static_cast<char16_t>(config::zip_marcas[i]);
        p.posicoes[i] = config::zip_posicoes_marcas[i];
    }
    return p;
}

QString derivar_senha_zip(QStringView nome)
{
    static const ParametrosSenhaZip parametros = parametros_senha_zip();
    return derivar_senha_zip(nome, parametros);
}

QString derivar_senha_zip(QStringView nome, const ParametrosSenhaZip& parametros)
{
    // 32-bit arithmetic that wraps: stored entries were derived with it.
    const std::uint32_t produto = static_cast<std::uint32_t>(nome.size()) *
                                      static_cast<std::uint32_t>(parametros.multiplicador) -
                                  static_cast<std::uint32_t>(parametros.deslocamento);
    QString s = QString::number(static_cast<std::int32_t>(produto));
    for (qsizetype i = nome.size() - 1; i >= 0; --i)
        s += nome[i];
    const QString a = sha1_texto(QString(nome.toString() + s));
    const QString b = sha1_texto(QString(a + s));
    QString derivado;
    derivado.reserve(84);
    for (qsizetype i = 0; i < a.size(); ++i) {
        derivado += a[i];
        derivado += QChar(parametros.substituicao[static_cast<std::size_t>(valor_hex(b[i]))]);
    }
    for (std::size_t i = 0; i < parametros.marcas.size(); ++i) {
        const qsizetype onde =
            std::clamp<qsizetype>(parametros.posicoes[i] - 1, 0, derivado.size());
        derivado.insert(onde, QChar(parametros.marcas[i]));
    }
    return derivado;
}

bool zip_gravar_entrada(const QString& zip, const QString& entrada, QByteArrayView conteudo,
                        QByteArrayView senha)
{
    // libzip reads these when the archive is closed.
    const QByteArray dados = conteudo.toByteArray();
    const QByteArray senha_z = senha.toByteArray();
    const QByteArray nome = entrada.toUtf8();
    const BibliotecaZip* lz = biblioteca_zip();
    if (lz == nullptr || nome.isEmpty())
        return false;
    // The store is rebuilt in memory and checked before and after: one whose headers disagree
    // is not rewritten, nor is one the rewrite would leave unread by any road. Only then is it
    // written, by the careful writer; on any failure it stays as it was.
    QByteArray antes;
    if (QFileInfo::exists(zip)) {
        Resultado<QByteArray> lido = ler_ficheiro(zip);
        if (!lido)
            return false;
        antes = std::move(lido).valor();
    }
    Fonte fonte;
    Zip z = abrir_em_memoria(lz, antes, ZIP_CREATE | ZIP_CHECKCONS, fonte);
    if (!z)
        return false;
    zip_source_t* parte = lz->zip_source_buffer(z.get(), dados.constData(),
                                                static_cast<zip_uint64_t>(dados.size()), 0);
    if (!parte)
        return false;
    const zip_int64_t indice =
        lz->zip_file_add(z.get(), nome.constData(), parte, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8);
    if (indice < 0) {
        lz->zip_source_free(parte);
        return false;
    }
    if (lz->zip_file_set_encryption(z.get(), static_cast<zip_uint64_t>(indice), ZIP_EM_TRAD_PKWARE,
                                    senha_z.constData()) != 0)
        return false;
    if (lz->zip_close(z.get()) != 0)
        return false;
    (void)z.release(); // closed
    const std::optional<QByteArray> depois = bytes_da_fonte(lz, fonte.get());
    if (!depois || !armazem_legivel(lz, *depois, nome, dados, senha_z))
        return false;
    return guardar_ficheiro(zip, *depois).ok();
}

bool zip_guardar_texto_cifrado(const QString& zip, const QString& entrada, const QString& texto)
{
    return com_trinco(zip, [&] { return guardar_cifrado(zip, entrada, texto); });
}

Resultado<QString> zip_ler_texto_cifrado(const QString& zip, const QString& entrada)
{
    return ler_cifrado(zip, entrada);
}

bool zip_acrescentar_linha_cifrada(const QString& zip, const QString& entrada, const QString& linha)
{
    return alterar_linhas(zip, entrada, {linha}, false);
}

bool zip_juntar_linhas_cifradas(const QString& zip, const QString& entrada,
                                const QStringList& linhas)
{
    return alterar_linhas(zip, entrada, linhas, true);
}

} // namespace servicos
