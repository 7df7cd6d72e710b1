#include "services/leitura_arquivos.h"

#include "services/biblioteca_arquivos.h"
#include "services/codificacao_texto.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <clocale>
#include <langinfo.h>
#include <memory>
#include <mutex>

using namespace Qt::Literals::StringLiterals;

namespace servicos {

namespace {

constexpr qsizetype tamanho_bloco_leitura = 64 * 1024;

// libarchive, once abrir has found it loaded.
const BibliotecaArchive& la()
{
    return *biblioteca_archive();
}

struct LibertarArchive {
    void operator()(archive* a) const { la().archive_read_free(a); }
};

using Archive = std::unique_ptr<archive, LibertarArchive>;

Erro erro(ErroArquivo e, const char* mensagem = nullptr)
{
    return Erro{codigo(e), mensagem ? QString::fromUtf8(mensagem) : QString()};
}

// A failure of libarchive after the archive opened: a password when it saw encrypted data,
// else damage.
Erro erro_archive(archive* a)
{
    const bool cifrado = la().archive_read_has_encrypted_entries(a) > 0;
    return erro(cifrado ? ErroArquivo::senha : ErroArquivo::danificado,
                la().archive_error_string(a));
}

// An archive of that kind opened by `ligar` (a file or memory); `ligar` returns libarchive's code.
template <typename Ligar> Resultado<Archive> abrir_com(FormatoArquivo formato, Ligar&& ligar)
{
    if (biblioteca_archive() == nullptr)
        return Erro{codigo(ErroArquivo::danificado), erro_biblioteca_archive()};
    preparar_locale_arquivos();
    Archive a(la().archive_read_new());
    if (!a)
        return erro(ErroArquivo::danificado);
    if (formato == FormatoArquivo::zip) {
        la().archive_read_support_format_zip(a.get());
        // Names without the UTF-8 flag come from old DOS tools.
        la().archive_read_set_format_option(a.get(), "zip", "hdrcharset", "CP850");
    }
    else {
        la().archive_read_support_format_rar(a.get());
        la().archive_read_support_format_rar5(a.get());
    }
    if (ligar(a.get()) != ARCHIVE_OK)
        return erro(ErroArquivo::danificado, la().archive_error_string(a.get()));
    return a;
}

Resultado<Archive> abrir(const QString& arquivo, FormatoArquivo formato)
{
    if (!QFileInfo(arquivo).isFile())
        return erro(ErroArquivo::inexistente);
    return abrir_com(formato, [&](archive* a) {
        return la().archive_read_open_filename(a, QFile::encodeName(arquivo).constData(),
                                               tamanho_bloco_leitura);
    });
}

QString nome_entrada(archive_entry* entrada)
{
    if (const char* utf8 = la().archive_entry_pathname_utf8(entrada))
        return QString::fromUtf8(utf8);
    if (const char* bruto = la().archive_entry_pathname(entrada))
        return QString::fromLocal8Bit(bruto);
    return {};
}

Resultado<QByteArray> dados_entrada(archive* a, archive_entry* entrada, qint64 limite)
{
    if (la().archive_entry_is_encrypted(entrada))
        return erro(ErroArquivo::senha);
    // The size the header declares is not held to the cap: the read says what the entry holds,
    // and an entry that holds other than it declares is damaged, under the cap or not.
    const bool declarado = la().archive_entry_size_is_set(entrada) != 0;
    const qint64 tamanho = declarado ? la().archive_entry_size(entrada) : -1;
    QByteArray dados;
    QByteArray bloco(tamanho_bloco_leitura, Qt::Uninitialized);
    for (;;) {
        const la_ssize_t n = la().archive_read_data(a, bloco.data(), bloco.size());
        if (n < 0)
            return erro_archive(a);
        if (n == 0) {
            if (declarado && dados.size() != tamanho)
                return erro(ErroArquivo::danificado);
            return dados;
        }
        if (dados.size() + n > limite)
            return erro(ErroArquivo::demasiado_grande);
        dados.append(bloco.constData(), n);
    }
}

// Text of the first entry whose name passes `aceitar`; "" when none or on failure.
QString texto_primeira_entrada(const QString& zip,
                               const std::function<bool(const QString&)>& aceitar)
{
    const Resultado<QByteArray> dados =
        ler_primeira_entrada(zip, FormatoArquivo::zip, aceitar, limite_entrada_bytes);
    return dados ? texto_de_bytes(*dados) : QString();
}

} // namespace

void preparar_locale_arquivos()
{
    static std::once_flag feito;
    std::call_once(feito, [] {
        if (QByteArrayView(nl_langinfo(CODESET)) != "UTF-8")
            std::setlocale(LC_CTYPE, "C.UTF-8");
    });
}

namespace {

Resultado<QStringList> listar_aberto(Resultado<Archive> a, bool* completa)
{
    if (completa)
        *completa = false;
    if (!a)
        return a.erro();
    archive* ar = a.valor().get();
    QStringList nomes;
    archive_entry* entrada = nullptr;
    int r = ARCHIVE_OK;
    while ((r = la().archive_read_next_header(ar, &entrada)) == ARCHIVE_OK || r == ARCHIVE_WARN)
        nomes.append(nome_entrada(entrada));
    if (r == ARCHIVE_EOF) {
        if (completa)
            *completa = true;
        return nomes;
    }
    if (completa && !nomes.isEmpty())
        return nomes;
    return erro_archive(ar);
}

} // namespace

Resultado<QStringList> listar_entradas(const QString& arquivo, FormatoArquivo formato,
                                       bool* completa)
{
    return listar_aberto(abrir(arquivo, formato), completa);
}

Resultado<QStringList> listar_entradas_dados(QByteArrayView dados, FormatoArquivo formato,
                                             bool* completa)
{
    return listar_aberto(abrir_com(formato,
                                   [&](archive* a) {
                                       return la().archive_read_open_memory(
                                           a, dados.constData(), static_cast<size_t>(dados.size()));
                                   }),
                         completa);
}

Resultado<QByteArray> ler_primeira_entrada(const QString& arquivo, FormatoArquivo formato,
                                           const std::function<bool(const QString&)>& aceitar,
                                           qint64 limite, qsizetype* indice)
{
    Resultado<Archive> a = abrir(arquivo, formato);
    if (!a)
        return a.erro();
    archive* ar = a.valor().get();
    archive_entry* entrada = nullptr;
    int r = ARCHIVE_OK;
    for (qsizetype i = 0;
         (r = la().archive_read_next_header(ar, &entrada)) == ARCHIVE_OK || r == ARCHIVE_WARN;
         ++i) {
        if (aceitar(nome_entrada(entrada))) {
            if (indice)
                *indice = i;
            return dados_entrada(ar, entrada, limite);
        }
    }
    if (r != ARCHIVE_EOF)
        return erro_archive(ar);
    return erro(ErroArquivo::sem_entrada);
}

// ---- Zip archives ------------------------------------------------------------------------

QString texto_de_bytes(QByteArrayView dados)
{
    if (dados_sao_utf8(dados)) {
        if (std::optional<QString> texto = descodificar_utf8(dados))
            return *std::move(texto);
    }
    return descodificar_ansi(dados).texto;
}

QString nome_base_entrada(QStringView entrada)
{
    const qsizetype barra = std::max(entrada.lastIndexOf(u'/'), entrada.lastIndexOf(u'\\'));
    const QStringView base = entrada.sliced(barra + 1);
    if (base.isEmpty() || base == u"." || base == u"..")
        return {};
    return base.toString();
}

Resultado<QStringList> zip_listar_entradas(const QString& zip)
{
    return listar_entradas(zip, FormatoArquivo::zip);
}

Resultado<QByteArray> zip_ler_bytes(const QString& zip, const QString& entrada, qint64 limite)
{
    return ler_primeira_entrada(
        zip, FormatoArquivo::zip, [&](const QString& nome) { return nome == entrada; }, limite);
}

QString zip_listar(const QString& zip)
{
    const Resultado<QStringList> nomes = zip_listar_entradas(zip);
    if (!nomes)
        return {};
    QString lista;
    for (QString nome : *nomes)
        lista += nome.replace(u'/', u'\\') + u"\r\n"_s;
    return lista;
}

QString zip_ler_entrada(const QString& zip, const QString& entrada)
{
    QString procurado = entrada;
    procurado.replace(u'\\', u'/');
    return texto_primeira_entrada(zip, [&](const QString& nome) { return nome == procurado; });
}

QString zip_ler_primeira_srt(const QString& zip)
{
    return texto_primeira_entrada(
        zip, [](const QString& nome) { return nome.right(3).toLower().endsWith(u"srt"); });
}

std::optional<QByteArray> zip_dados_primeira_srt(const QString& zip)
{
    Resultado<QByteArray> dados = ler_primeira_entrada(
        zip, FormatoArquivo::zip,
        [](const QString& nome) { return nome.endsWith(u".srt", Qt::CaseInsensitive); },
        limite_entrada_bytes);
    if (!dados)
        return std::nullopt;
    return std::move(dados).valor();
}

} // namespace servicos
