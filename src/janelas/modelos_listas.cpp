#include "janelas/modelos_listas.h"

using namespace Qt::Literals::StringLiterals;

namespace ui {

namespace {

enum class ColunaOcorrencia { linha, posicao, tipo, erro, sugestao };

enum class ColunaLegenda { numero, inicio, fim, texto };

} // namespace

ModeloOcorrencias::ModeloOcorrencias(QObject* pai)
    : ModeloLinhas({u"Linha"_s, u"Posição"_s, u"Tipo de Erro"_s, u"Erro"_s, u"Sugestão"_s}, pai)
{
}

void ModeloOcorrencias::repor(const QList<analise::Ocorrencia>& linhas,
                              const QString& total_legendas_txt)
{
    total_legendas_txt_ = total_legendas_txt;
    repor_linhas(linhas);
}

void ModeloOcorrencias::trocar(const QList<analise::Ocorrencia>& linhas,
                               const analise::TrocaLinhas& troca)
{
    trocar_linhas(troca, linhas.size(), [&](qsizetype i) { return linhas.at(i); });
}

void ModeloOcorrencias::definir_total(const QString& total_legendas_txt)
{
    if (total_legendas_txt == total_legendas_txt_)
        return;
    total_legendas_txt_ = total_legendas_txt;
    if (!linhas_.isEmpty()) {
        const int coluna = static_cast<int>(ColunaOcorrencia::linha);
        emit dataChanged(index(0, coluna), index(rowCount() - 1, coluna), {Qt::DisplayRole});
    }
}

QString ModeloOcorrencias::texto(const analise::Ocorrencia& l, int coluna) const
{
    switch (static_cast<ColunaOcorrencia>(coluna)) {
    case ColunaOcorrencia::linha:
        return analise::texto_linha(l.linha, total_legendas_txt_);
    case ColunaOcorrencia::posicao:
        return analise::formatar_posicao(l.posicao);
    case ColunaOcorrencia::tipo:
        return l.mensagem_erro;
    case ColunaOcorrencia::erro:
        return l.palavra_erro;
    case ColunaOcorrencia::sugestao:
        return l.sugestao;
    }
    return {};
}

ModeloLegendas::ModeloLegendas(QObject* pai)
    : ModeloLinhas({u"Nr"_s, u"Inicio"_s, u"Final"_s, u"Mensagem"_s}, pai)
{
}

LinhaLegenda ModeloLegendas::ler_linha(const analise::Documento& doc, qsizetype i)
{
    // The row's place, as the findings' line numbers count: never the number written in the file.
    const analise::Legenda& l = doc.legendas.at(i);
    return {QString::number(i + 1), l.inicio.texto(), l.fim.texto(), analise::texto_unido(l)};
}

void ModeloLegendas::repor(const analise::Documento& doc)
{
    const qsizetype n = analise::total_legendas(doc);
    QList<LinhaLegenda> linhas;
    linhas.reserve(n);
    for (qsizetype i = 0; i < n; ++i)
        linhas.append(ler_linha(doc, i));
    repor_linhas(std::move(linhas));
}

void ModeloLegendas::trocar(const analise::Documento& doc, const analise::TrocaLinhas& troca)
{
    trocar_linhas(troca, analise::total_legendas(doc),
                  [&](qsizetype i) { return ler_linha(doc, i); });
}

void ModeloLegendas::limpar()
{
    repor_linhas({});
}

QString ModeloLegendas::texto(const LinhaLegenda& l, int coluna) const
{
    switch (static_cast<ColunaLegenda>(coluna)) {
    case ColunaLegenda::numero:
        return l.numero;
    case ColunaLegenda::inicio:
        return l.inicio;
    case ColunaLegenda::fim:
        return l.fim;
    case ColunaLegenda::texto:
        return l.texto;
    }
    return {};
}

} // namespace ui
