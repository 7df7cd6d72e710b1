#include "legendas/conversor_documento.h"

#include "legendas/abrir_legenda.h"
#include "services/funcoes_texto.h"
#include "services/morvanti_scrambler.h"
#include "textos/formatos.h"
#include "textos/legendas.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::Literals::StringLiterals;

namespace analise {

namespace {

/// A time in the other format's unit; nullopt when it cannot be read or written there.
std::optional<Tempo> converter_tempo(const Tempo& tempo, double fps)
{
    if (!tempo.legivel() || !(fps > 0.0)) {
        return std::nullopt;
    }
    const bool para_ms = tempo.unidade() == Tempo::Unidade::fotogramas;
    const Tempo::Unidade unidade =
        para_ms ? Tempo::Unidade::milissegundos : Tempo::Unidade::fotogramas;
    const qint64 valor = para_ms ? milissegundos_de_quadro(tempo.valor(), fps)
                                 : quadro_de_milissegundos(tempo.valor(), fps);
    if (valor > Tempo::maximo(unidade)) {
        return std::nullopt;
    }
    return Tempo::de_valor(valor, unidade);
}

bool mesmo_valor(const Tempo& a, const Tempo& b)
{
    return a.legivel() == b.legivel() && a.valor() == b.valor() && a.unidade() == b.unidade();
}

} // namespace

ApresentadorConversor::ApresentadorConversor(Documento documento) : documento_(std::move(documento))
{
}

bool ApresentadorConversor::pode_converter_para(FormatoDestino destino) const
{
    if (total_legendas(documento_) == 0) {
        return false;
    }
    const FormatoLegenda origem =
        destino == FormatoDestino::srt ? FormatoLegenda::sub : FormatoLegenda::srt;
    return documento_.formato == origem;
}

void ApresentadorConversor::escolher_taxa(int indice)
{
    if (indice >= 0 && indice < taxas_fotogramas().size()) {
        taxa_ = indice;
    }
}

double ApresentadorConversor::fotogramas_por_segundo() const
{
    return frame_s(taxas_fotogramas().at(taxa_));
}

ConversaoDocumento
ApresentadorConversor::converter(FormatoDestino destino,
                                 std::optional<servicos::Codificacao> codificacao) const
{
    ConversaoDocumento conversao;
    if (!pode_converter_para(destino)) {
        return conversao;
    }
    conversao.codificacao = codificacao.value_or(documento_.codificacao_legenda);
    const bool para_srt = destino == FormatoDestino::srt;
    const double fps = fotogramas_por_segundo();
    Documento convertido;
    convertido.formato = para_srt ? FormatoLegenda::srt : FormatoLegenda::sub;
    convertido.legendas.reserve(total_legendas(documento_));
    QList<qsizetype> origem; // the entry number each converted entry comes from
    for (qsizetype i = 0; i < total_legendas(documento_); ++i) {
        const Legenda& legenda = documento_.legendas.at(i);
        const auto inicio = converter_tempo(legenda.inicio, fps);
        const auto fim = converter_tempo(legenda.fim, fps);
        if (!inicio || !fim) {
            conversao.sem_tempo.append(i + 1);
            continue;
        }
        convertido.legendas.append(
            {{},
             *inicio,
             *fim,
             para_srt ? estilos_para_srt(legenda.texto) : estilos_para_microdvd(legenda.texto)});
        origem.append(i + 1);
    }
    // MicroDVD has no "|" of its own: one in a text is written as the line break it means there.
    conversao.linhas = para_srt ? processar_srt(convertido) : processar_sub(convertido);

    // Read back as the program opens a file: what it would refuse is never written, and every
    // entry that would read otherwise is named.
    const auto bytes = codificar_linhas(conversao.linhas, conversao.codificacao);
    if (!bytes) {
        conversao.recusa = bytes.erro();
        return conversao;
    }
    const auto lido = carregar_legenda(*bytes, destino_sugerido(destino), {.modo_avancado = true});
    if (!lido) {
        conversao.recusa = lido.erro();
        return conversao;
    }
    if (total_legendas(*lido) != total_legendas(convertido)) {
        conversao.recusa =
            servicos::Erro{servicos::codigo(ErroConversao::contagem),
                           servicos::descodificar_literal(textos::txt_conv_contagem)};
        return conversao;
    }
    for (qsizetype k = 0; k < total_legendas(convertido); ++k) {
        const Legenda& escrita = convertido.legendas.at(k);
        const Legenda& relida = lido->legendas.at(k);
        if (relida.texto == escrita.texto && mesmo_valor(relida.inicio, escrita.inicio) &&
            mesmo_valor(relida.fim, escrita.fim)) {
            continue;
        }
        (!para_srt && escrita.texto.contains(u'|') ? conversao.barras : conversao.alteradas)
            .append(origem.at(k));
    }
    return conversao;
}

bool ApresentadorConversor::oferecer_utf8(const ConversaoDocumento& conversao)
{
    return conversao.recusa && servicos::e_erro(*conversao.recusa, ErroGravacao::perdas_ansi);
}

QString ApresentadorConversor::destino_sugerido(FormatoDestino destino) const
{
    const QFileInfo aberto(documento_.ficheiro_legenda);
    const QString extensao = destino == FormatoDestino::srt ? u"srt"_s : u"sub"_s;
    return aberto.dir().filePath(aberto.completeBaseName() + u'.' + extensao);
}

bool ApresentadorConversor::e_ficheiro_aberto(const QString& destino) const
{
    const QFileInfo a(documento_.ficheiro_legenda);
    const QFileInfo b(destino);
    const QString ca = a.canonicalFilePath();
    return ca.isEmpty() ? a.absoluteFilePath() == b.absoluteFilePath()
                        : ca == b.canonicalFilePath();
}

servicos::Resultado<Gravacao> ApresentadorConversor::gravar(const ConversaoDocumento& conversao,
                                                            const QString& destino) const
{
    if (conversao.recusa) {
        return *conversao.recusa;
    }
    return guardar_legendas(conversao.linhas, destino, conversao.codificacao, OpcoesBackup{});
}

} // namespace analise
