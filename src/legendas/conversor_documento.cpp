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

struct Tempos {
    QString inicio;
    QString fim;
};

// "{start}{end}" of a SubRip entry's times; nullopt when either cannot be read.
std::optional<Tempos> quadros_de_tempos(const QString& inicio, const QString& fim, double fps)
{
    const QString linha = inicio + servicos::descodificar_literal(textos::txt_sep_tempo) + fim;
    const QString quadros = ConvertSRT2MicroDVD(linha, fps);
    const qsizetype fecho = quadros.indexOf(u'}');
    if (quadros == linha || !quadros.startsWith(u'{') || fecho < 0) {
        return std::nullopt;
    }
    return Tempos{quadros.first(fecho + 1), quadros.sliced(fecho + 1)};
}

// The SubRip time of one "{frame}"; "" when it cannot be read.
QString tempo_de_quadro(QStringView quadro, double fps)
{
    if (quadro.size() < 2 || !quadro.startsWith(u'{') || !quadro.endsWith(u'}')) {
        return QString();
    }
    return FrameNo2Time(quadro.sliced(1, quadro.size() - 2), fps);
}

std::optional<Tempos> tempos_de_quadros(const QString& inicio, const QString& fim, double fps)
{
    Tempos t{tempo_de_quadro(inicio, fps), tempo_de_quadro(fim, fps)};
    if (t.inicio.isEmpty() || t.fim.isEmpty()) {
        return std::nullopt;
    }
    return t;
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

ConversaoDocumento ApresentadorConversor::converter(FormatoDestino destino) const
{
    ConversaoDocumento conversao;
    if (!pode_converter_para(destino)) {
        return conversao;
    }
    const bool para_srt = destino == FormatoDestino::srt;
    const double fps = fotogramas_por_segundo();
    Documento convertido;
    convertido.formato = para_srt ? FormatoLegenda::srt : FormatoLegenda::sub;
    QList<qsizetype> origem; // the entry number each converted entry comes from
    for (qsizetype i = 0; i < total_legendas(documento_); ++i) {
        const QString& inicio = documento_.legendas_inicio.at(i);
        const QString& fim = documento_.legendas_final.at(i);
        const auto tempos =
            para_srt ? tempos_de_quadros(inicio, fim, fps) : quadros_de_tempos(inicio, fim, fps);
        if (!tempos) {
            conversao.sem_tempo.append(i + 1);
            continue;
        }
        const QString& texto = documento_.legendas_texto.at(i);
        convertido.legendas_inicio.append(tempos->inicio);
        convertido.legendas_final.append(tempos->fim);
        convertido.legendas_texto.append(para_srt ? estilos_para_srt(texto)
                                                  : estilos_para_microdvd(texto));
        origem.append(i + 1);
    }

    if (para_srt) {
        conversao.linhas = processar_srt(convertido);
    }
    else {
        // MicroDVD has no typed "|": it can only be written as the line break it means there.
        Documento escrito = convertido;
        for (QString& t : escrito.legendas_texto) {
            t.replace(barra_literal, u'|');
        }
        conversao.linhas = processar_sub(escrito);
    }

    // Read back as the program opens a file: what it would refuse is never written, and every
    // entry that would read otherwise is named.
    const auto bytes = codificar_linhas(conversao.linhas, documento_.codificacao_legenda);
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
        if (lido->legendas_texto.at(k) == convertido.legendas_texto.at(k) &&
            lido->legendas_inicio.at(k) == convertido.legendas_inicio.at(k) &&
            lido->legendas_final.at(k) == convertido.legendas_final.at(k)) {
            continue;
        }
        (!para_srt && convertido.legendas_texto.at(k).contains(barra_literal) ? conversao.barras
                                                                              : conversao.alteradas)
            .append(origem.at(k));
    }
    return conversao;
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
    return guardar_legendas(conversao.linhas, destino, documento_.codificacao_legenda,
                            OpcoesBackup{});
}

} // namespace analise
