#include "legendas/documento.h"

#include "services/codificacao_texto.h"
#include "services/funcoes_texto.h"
#include "services/morvanti_scrambler.h"
#include "services/normalizacao.h"
#include "textos/legendas.h"

using namespace Qt::Literals::StringLiterals;

namespace analise {

using servicos::descodificar_literal;

FormatoLegenda formato_da_extensao(QStringView extensao)
{
    if (extensao.compare(descodificar_literal(textos::txt_ext_srt), Qt::CaseInsensitive) == 0) {
        return FormatoLegenda::srt;
    }
    if (extensao.compare(descodificar_literal(textos::txt_ext_sub), Qt::CaseInsensitive) == 0) {
        return FormatoLegenda::sub;
    }
    return FormatoLegenda::desconhecido;
}

void Documento::remover_legenda(qsizetype indice)
{
    const qsizetype n = legendas_texto.size();
    if (indice < 0 || indice >= n)
        return;
    legendas_texto.removeAt(indice);
    if (indice < legendas_inicio.size())
        legendas_inicio.removeAt(indice);
    if (indice < legendas_final.size())
        legendas_final.removeAt(indice);
    if (!legendas_numero.isEmpty()) {
        legendas_numero.clear();
        for (qsizetype i = 1; i <= n - 1; ++i)
            legendas_numero.append(QString::number(i));
    }
    total_legendas_txt = QString::number(n - 1);
}

QString nome_codificacao_legenda(servicos::Codificacao codificacao)
{
    switch (codificacao) {
    case servicos::Codificacao::utf8:
        return descodificar_literal(textos::txt_cod_utf8);
    case servicos::Codificacao::utf16le:
        return descodificar_literal(textos::txt_cod_utf16le);
    case servicos::Codificacao::utf16be:
        return descodificar_literal(textos::txt_cod_utf16be);
    case servicos::Codificacao::ansi:
        break;
    }
    return descodificar_literal(textos::txt_cod_ansi);
}

QString texto_outros_erros(const Documento& doc)
{
    QString texto;
    for (const QString& linha : doc.outros_erros_msgs) {
        texto += linha + u"\r\n"_s;
    }
    return servicos::aparar_brancos(texto).toString();
}

servicos::OrigemTexto origem_texto(const Documento& doc)
{
    return doc.codificacao_legenda == servicos::Codificacao::utf8 ? servicos::OrigemTexto::utf8
                                                                  : servicos::OrigemTexto::ansi;
}

AcumuladorTextoLegenda::AcumuladorTextoLegenda(Documento& doc)
    : doc_(doc),
      inicio_(doc.texto_legenda_bruto.size()), retirar_{descodificar_literal(textos::txt_retirar_1),
                                                        descodificar_literal(textos::txt_retirar_2),
                                                        descodificar_literal(textos::txt_retirar_3)}
{
}

void AcumuladorTextoLegenda::acrescentar(const QString& texto)
{
    // Entry by entry: a token with a space could span two entries.
    QString t = texto;
    for (const QString& marca : retirar_) {
        if (servicos::pode_ocorrer(t, marca))
            t = servicos::substituir(t, marca, {});
    }
    doc_.texto_legenda_bruto += u' ';
    doc_.texto_legenda_bruto += t;
}

void AcumuladorTextoLegenda::concluir()
{
    QString& bruto = doc_.texto_legenda_bruto;
    const QString minusculas = servicos::minusculas_locale(QStringView(bruto).sliced(inicio_));
    bruto.truncate(inicio_);
    bruto += minusculas;
    doc_.texto_legenda += servicos::limpar_pontuacao(
        QStringView(bruto).sliced(inicio_), servicos::Pontuacao::limpar, origem_texto(doc_));
}

} // namespace analise
