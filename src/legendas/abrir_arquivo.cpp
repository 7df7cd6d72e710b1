#include "legendas/abrir_arquivo.h"

#include "services/copia_temporaria.h"
#include "services/funcoes_rar.h"
#include "services/funcoes_texto.h"
#include "services/leitura_arquivos.h"
#include "services/morvanti_scrambler.h"
#include "textos/arquivos.h"
#include "textos/legendas.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

using namespace Qt::Literals::StringLiterals;

namespace analise {

namespace {

using servicos::descodificar_literal;
using servicos::Erro;
using servicos::ErroArquivo;
using servicos::Resultado;

Erro erro(ErroArquivoLegenda codigo, const QString& mensagem)
{
    return Erro{static_cast<int>(codigo), mensagem};
}

// Why the archive itself cannot be read.
Erro erro_arquivo(const Erro& e, const QString& ficheiro_zip)
{
    if (servicos::e_erro(e, ErroArquivo::senha)) {
        return erro(ErroArquivoLegenda::senha,
                    descodificar_literal(textos::txt_msg_arquivo_senha) + ficheiro_zip);
    }
    return erro(ErroArquivoLegenda::danificado,
                descodificar_literal(textos::txt_msg_arquivo_danificado) + ficheiro_zip);
}

// Why the chosen entry cannot be read.
Erro erro_entrada(const Erro& e, const QString& ficheiro_zip, const EntradaLegenda& entrada)
{
    if (servicos::e_erro(e, ErroArquivo::senha)) {
        return erro_arquivo(e, ficheiro_zip);
    }
    if (servicos::e_erro(e, ErroArquivo::danificado)) {
        return erro_arquivo(e, ficheiro_zip);
    }
    if (servicos::e_erro(e, ErroArquivo::demasiado_grande)) {
        return erro(ErroArquivoLegenda::grande,
                    descodificar_literal(textos::txt_msg_entrada_grande) + entrada.nome);
    }
    return erro(ErroArquivoLegenda::extraccao_vazia,
                descodificar_literal(textos::txt_msg_extraccao_vazia) + entrada.nome);
}

enum class Tipo { outro, zip, rar };

Tipo tipo_arquivo(const QString& ficheiro_zip)
{
    const QString extensao = u'.' + servicos::minusculas_locale(QFileInfo(ficheiro_zip).suffix());
    if (extensao == u'.' + descodificar_literal(textos::txt_ext_zip)) {
        return Tipo::zip;
    }
    if (extensao == u'.' + descodificar_literal(textos::txt_ext_rar)) {
        return Tipo::rar;
    }
    return Tipo::outro;
}

// libarchive first; libunarr when it gives up or finds nothing (solid RAR 4). When neither reads
// the archive to its end, the longer list of the names read before the damage.
Resultado<QStringList> listar_rar(const QString& ficheiro_zip)
{
    servicos::unrar_preparar_dll();
    bool completa = false;
    Resultado<QStringList> nomes = servicos::rar_listar_ex(ficheiro_zip, &completa);
    if (nomes && completa && !nomes->isEmpty()) {
        return nomes;
    }
    bool outra_completa = false;
    Resultado<QStringList> outra = servicos::rar_listar(ficheiro_zip, &outra_completa);
    if (outra && !outra->isEmpty() && (outra_completa || !nomes || outra->size() > nomes->size())) {
        return outra;
    }
    return nomes;
}

Resultado<QByteArray> ler_rar(const QString& ficheiro_zip, const QString& entrada, qint64 limite)
{
    Resultado<QByteArray> dados = servicos::rar_ler_entrada(ficheiro_zip, entrada, limite);
    if (!dados && !servicos::e_erro(dados.erro(), ErroArquivo::senha) &&
        !servicos::e_erro(dados.erro(), ErroArquivo::demasiado_grande)) {
        Resultado<QByteArray> outra = servicos::rar_ler_entrada2(ficheiro_zip, entrada, limite);
        if (outra) {
            dados = std::move(outra);
        }
    }
    servicos::rar_apagar_dll();
    return dados;
}

// One folder of the temp folder per archive, named after its path.
QString pasta_do_arquivo(const QString& ficheiro_zip)
{
    constexpr qsizetype digitos = 16;
    const QByteArray caminho = QFile::encodeName(QFileInfo(ficheiro_zip).absoluteFilePath());
    return QString::fromLatin1(
        QCryptographicHash::hash(caminho, QCryptographicHash::Sha256).toHex().left(digitos));
}

// The copy under the entry's file name, else under the fallback name.
Resultado<QString> gravar_copia(const QString& ficheiro_zip, const EntradaLegenda& entrada,
                                const QByteArray& dados)
{
    const QString pasta = pasta_do_arquivo(ficheiro_zip);
    Resultado<QString> copia = servicos::gravar_copia_temporaria(entrada.ficheiro, dados, pasta);
    if (!copia) {
        const QString extensao =
            servicos::minusculas_locale(entrada.ficheiro.mid(entrada.ficheiro.lastIndexOf(u'.')));
        copia = servicos::gravar_copia_temporaria(
            descodificar_literal(textos::txt_nome_temporario) + extensao, dados, pasta);
    }
    if (!copia) {
        return erro(ErroArquivoLegenda::copia, descodificar_literal(textos::txt_msg_copia_falhada));
    }
    return copia;
}

} // namespace

bool e_nome_legenda(QStringView nome)
{
    const auto termina_em = [nome](const QString& extensao) {
        return nome.endsWith(QString(u'.' + extensao), Qt::CaseInsensitive);
    };
    return termina_em(descodificar_literal(textos::txt_ext_srt)) ||
           termina_em(descodificar_literal(textos::txt_ext_sub));
}

QList<EntradaLegenda> entradas_legenda(const QStringList& nomes)
{
    QList<EntradaLegenda> entradas;
    for (const QString& nome : nomes) {
        const QString ficheiro = servicos::nome_base_entrada(nome);
        if (ficheiro.isEmpty() || !e_nome_legenda(nome)) {
            continue;
        }
        QString caminho = nome.left(nome.size() - ficheiro.size());
        caminho.chop(1); // the separator before the file name
        entradas.append({nome, ficheiro, caminho});
    }
    return entradas;
}

Resultado<LegendaDoArquivo> ler_legenda_arquivo(const QString& ficheiro_zip,
                                                const OpcoesAbertura& opcoes,
                                                const EscolherEntrada& escolher)
{
    if (!QFileInfo(ficheiro_zip).isFile()) {
        return erro(ErroArquivoLegenda::inexistente,
                    descodificar_literal(textos::txt_msg_arquivo_falta_1) + ficheiro_zip +
                        descodificar_literal(textos::txt_msg_arquivo_falta_2));
    }
    const Tipo tipo = tipo_arquivo(ficheiro_zip);
    Resultado<QStringList> nomes = QStringList();
    if (tipo == Tipo::zip) {
        nomes = servicos::zip_listar_entradas(ficheiro_zip);
    }
    else if (tipo == Tipo::rar) {
        nomes = listar_rar(ficheiro_zip);
    }
    if (!nomes) {
        return erro_arquivo(nomes.erro(), ficheiro_zip);
    }

    const QList<EntradaLegenda> entradas = entradas_legenda(*nomes);
    if (entradas.isEmpty()) {
        return erro(ErroArquivoLegenda::sem_legendas,
                    descodificar_literal(textos::txt_msg_sem_legendas) + ficheiro_zip);
    }
    qsizetype escolhida = 0;
    if (entradas.size() > 1) {
        const std::optional<qsizetype> i = escolher ? escolher(entradas) : std::nullopt;
        if (!i || *i < 0 || *i >= entradas.size()) {
            return erro(ErroArquivoLegenda::nenhuma_escolhida,
                        descodificar_literal(textos::txt_msg_nenhuma_escolhida));
        }
        escolhida = *i;
    }
    const EntradaLegenda& entrada = entradas.at(escolhida);

    const qint64 limite =
        opcoes.modo_avancado ? servicos::limite_entrada_bytes : limite_tamanho_legenda_bytes;
    Resultado<QByteArray> dados = tipo == Tipo::zip
                                      ? servicos::zip_ler_bytes(ficheiro_zip, entrada.nome, limite)
                                      : ler_rar(ficheiro_zip, entrada.nome, limite);
    if (!dados) {
        return erro_entrada(dados.erro(), ficheiro_zip, entrada);
    }
    if (dados->isEmpty()) {
        return erro(ErroArquivoLegenda::extraccao_vazia,
                    descodificar_literal(textos::txt_msg_extraccao_vazia) + entrada.nome);
    }
    return LegendaDoArquivo{entrada, std::move(dados).valor(), entradas.size()};
}

Resultado<CopiaArquivo> ler_str_zip(const QString& ficheiro_zip, const OpcoesAbertura& opcoes,
                                    const EscolherEntrada& escolher)
{
    const Resultado<LegendaDoArquivo> legenda = ler_legenda_arquivo(ficheiro_zip, opcoes, escolher);
    if (!legenda) {
        return legenda.erro();
    }
    const Resultado<QString> copia = gravar_copia(ficheiro_zip, legenda->entrada, legenda->dados);
    if (!copia) {
        return copia.erro();
    }
    return CopiaArquivo{*copia, legenda->entrada};
}

} // namespace analise
