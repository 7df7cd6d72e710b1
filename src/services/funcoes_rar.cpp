#include "services/funcoes_rar.h"

#include <QFile>
#include <QFileInfo>
#include <memory>
#include <unarr.h>

namespace servicos {

namespace {

constexpr qsizetype tamanho_bloco_leitura = 64 * 1024;

struct FecharStream {
    void operator()(ar_stream* s) const { ar_close(s); }
};

struct FecharArquivo {
    void operator()(ar_archive* a) const { ar_close_archive(a); }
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
    Unarr u;
    u.stream.reset(ar_open_file(QFile::encodeName(arquivo).constData()));
    if (u.stream)
        u.arquivo.reset(ar_open_rar_archive(u.stream.get()));
    if (!u.arquivo)
        return erro(ErroArquivo::danificado);
    return u;
}

QString nome_unarr(ar_archive* a)
{
    const char* nome = ar_entry_get_name(a);
    return nome ? QString::fromUtf8(nome) : QString();
}

// The entry's declared size is all libunarr ever gives back, so it alone is held to the cap.
Resultado<QByteArray> dados_unarr(ar_archive* a, qint64 limite)
{
    const size_t tamanho = ar_entry_get_size(a);
    if (tamanho > static_cast<quint64>(limite))
        return erro(ErroArquivo::demasiado_grande);
    QByteArray dados(static_cast<qsizetype>(tamanho), Qt::Uninitialized);
    for (qsizetype feito = 0; feito < dados.size();) {
        const qsizetype n = std::min(tamanho_bloco_leitura, dados.size() - feito);
        if (!ar_entry_uncompress(a, dados.data() + feito, static_cast<size_t>(n)))
            return erro(ErroArquivo::danificado);
        feito += n;
    }
    return dados;
}

} // namespace

void unrar_preparar_dll()
{
    preparar_locale_arquivos();
}

void rar_apagar_dll() {}

Resultado<QStringList> rar_listar_ex(const QString& arquivo)
{
    return listar_entradas(arquivo, FormatoArquivo::rar);
}

Resultado<QStringList> rar_listar(const QString& arquivo)
{
    Resultado<Unarr> u = abrir_unarr(arquivo);
    if (!u)
        return u.erro();
    ar_archive* a = u.valor().arquivo.get();
    QStringList nomes;
    while (ar_parse_entry(a))
        nomes.append(nome_unarr(a));
    if (!ar_at_eof(a))
        return erro(ErroArquivo::danificado);
    return nomes;
}

Resultado<QByteArray> rar_ler_entrada(const QString& arquivo, const QString& entrada, qint64 limite)
{
    return ler_primeira_entrada(
        arquivo, FormatoArquivo::rar, [&](const QString& nome) { return nome == entrada; }, limite);
}

Resultado<QByteArray> rar_ler_entrada2(const QString& arquivo, const QString& entrada,
                                       qint64 limite)
{
    Resultado<Unarr> u = abrir_unarr(arquivo);
    if (!u)
        return u.erro();
    ar_archive* a = u.valor().arquivo.get();
    while (ar_parse_entry(a)) {
        if (nome_unarr(a) == entrada)
            return dados_unarr(a, limite);
    }
    return erro(ar_at_eof(a) ? ErroArquivo::sem_entrada : ErroArquivo::danificado);
}

} // namespace servicos
