#include "legendas/conversor_documento.h"

#include "services/funcoes_texto.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::Literals::StringLiterals;

namespace analise {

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

Conversao ApresentadorConversor::converter(FormatoDestino destino) const
{
    if (!pode_converter_para(destino)) {
        return {};
    }
    // The writers' lines may hold line breaks (SubRip text lines): convert the file's lines.
    const auto linhas_do_ficheiro = [](const QStringList& linhas) {
        return servicos::dividir_linhas(servicos::texto_das_linhas(linhas));
    };
    return destino == FormatoDestino::srt
               ? ConvertToSRT(linhas_do_ficheiro(processar_sub(documento_)),
                              fotogramas_por_segundo())
               : ConvertToMicroDVD(linhas_do_ficheiro(processar_srt(documento_)),
                                   fotogramas_por_segundo());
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

servicos::Resultado<Gravacao> ApresentadorConversor::gravar(const Conversao& conversao,
                                                            const QString& destino) const
{
    return guardar_legendas(conversao.linhas, destino, documento_.codificacao_legenda,
                            OpcoesBackup{});
}

} // namespace analise
