#include "analysis/lista_erros.h"

#include "analysis/filtros_ocorrencia.h"
#include "services/morvanti_scrambler.h"
#include "textos/analise.h"

#include <algorithm>
#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace analise {

namespace {

// The line text of a key: what lies between the line and position separators.
QString linha_da_chave(const QString& chave)
{
    const QString sep_linha = servicos::descodificar_literal(textos::txt_sep_linha);
    const QString sep_posicao = servicos::descodificar_literal(textos::txt_sep_posicao);
    if (!chave.startsWith(sep_linha))
        return {};
    const qsizetype fim = chave.indexOf(sep_posicao, sep_linha.size());
    if (fim < 0)
        return {};
    return chave.mid(sep_linha.size(), fim - sep_linha.size());
}

} // namespace

QString zeros_esquerda(const QString& texto, const QString& total_legendas_txt)
{
    if (texto.size() >= total_legendas_txt.size())
        return texto;
    return QString(total_legendas_txt.size() - texto.size(), u'0') + texto;
}

QString formatar_posicao(const QString& texto)
{
    const QString padrao = servicos::descodificar_literal(textos::txt_padrao_posicao);
    bool ok = false;
    const qlonglong valor = texto.trimmed().toLongLong(&ok);
    const qlonglong n = ok ? valor : 0;
    const qsizetype digitos = std::max<qsizetype>(padrao.count(u'0'), 1);
    QString numero = QString::number(n < 0 ? -n : n);
    if (numero.size() < digitos)
        numero.prepend(QString(digitos - numero.size(), u'0'));
    return n < 0 ? u"-"_s + numero : numero;
}

QString inicio_chave(const QString& linha, const QString& posicao)
{
    return servicos::descodificar_literal(textos::txt_sep_linha) + linha +
           servicos::descodificar_literal(textos::txt_sep_posicao) + posicao +
           servicos::descodificar_literal(textos::txt_sep_tipo);
}

QString chave_erro(int n, const QString& posicao, const QString& total_legendas_txt)
{
    return inicio_chave(zeros_esquerda(QString::number(n), total_legendas_txt),
                        formatar_posicao(posicao));
}

QString chave_completa(const QString& linha, const QString& posicao, const QString& tipo,
                       const QString& erro, const QString& sugestao)
{
    QString chave = inicio_chave(linha, posicao) + tipo;
    if (!erro.isEmpty())
        chave += erro + servicos::descodificar_literal(textos::txt_sep_sugestao) + sugestao;
    return chave;
}

bool existe_na_lista(const QString& valor, const QStringList& lista)
{
    return lista.contains(valor, Qt::CaseSensitive);
}

void ListaErros::definir_documento(QStringList legendas_texto, QString total_legendas_txt)
{
    legendas_texto_ = std::move(legendas_texto);
    total_legendas_txt_ = std::move(total_legendas_txt);
}

void ListaErros::definir_palavras_ignoradas(const QStringList& palavras_ignoradas)
{
    palavras_ignoradas_ = QSet<QString>(palavras_ignoradas.begin(), palavras_ignoradas.end());
}

void ListaErros::definir_erros_ignorados(QStringList erros_ignorados)
{
    erros_ignorados_ = std::move(erros_ignorados);
}

QString ListaErros::texto_encontrado(const QString& linha, const QString& posicao,
                                     qsizetype comprimento) const
{
    bool ok_linha = false;
    bool ok_posicao = false;
    const qlonglong n = linha.trimmed().toLongLong(&ok_linha);
    const qlonglong p = posicao.trimmed().toLongLong(&ok_posicao);
    if (!ok_linha || !ok_posicao || n < 1 || n > legendas_texto_.size())
        return {};
    const QString& texto = legendas_texto_.at(n - 1);
    const qsizetype inicio = std::max<qlonglong>(p, 1) - 1;
    if (inicio >= texto.size())
        return {};
    QString encontrado = texto.mid(inicio, comprimento);
    encontrado.replace(u'|', u' ');
    return encontrado;
}

bool ListaErros::filtrado(const QString& linha, const QString& posicao, const QString& erro,
                          const QString& sugestao) const
{
    const QString encontrado = texto_encontrado(linha, posicao, erro.size());
    return filtrar_achado_lista(
        {linha, posicao, erro, sugestao, encontrado, palavras_ignoradas_, erros_ignorados_});
}

bool ListaErros::registar_erro(const QString& linha, const QString& posicao, const QString& tipo,
                               const QString& erro, const QString& sugestao)
{
    if (filtrado(linha, posicao, erro, sugestao))
        return false;
    linhas_.append(Tlinhas_erro{linha, posicao, tipo, erro, sugestao});
    chaves_.append(chave_completa(linha, posicao, tipo, erro, sugestao));
    chaves_por_linha_[linha].append(chaves_.size() - 1);
    return true;
}

void ListaErros::adicionar_erro(const QString& linha, const QString& posicao, const QString& tipo,
                                const QString& erro, const QString& sugestao)
{
    registar_erro(linha, posicao, tipo, erro, sugestao);
}

bool ListaErros::erro_ja_registado(const QString& linha, const QString& posicao,
                                   const QString& palavra) const
{
    if (palavra.isEmpty())
        return false;
    const auto bloco = chaves_por_linha_.constFind(linha);
    if (bloco == chaves_por_linha_.cend())
        return false;
    const QString inicio = inicio_chave(linha, posicao);
    return std::any_of(bloco->cbegin(), bloco->cend(), [&](qsizetype i) {
        const QString& chave = chaves_.at(i);
        return chave.startsWith(inicio) && chave.contains(palavra);
    });
}

void ListaErros::substituir_linhas(QList<Tlinhas_erro> linhas)
{
    linhas_ = std::move(linhas);
}

void ListaErros::indexar(qsizetype indice)
{
    chaves_por_linha_[linha_da_chave(chaves_.at(indice))].append(indice);
}

void ListaErros::substituir_chaves(QStringList chaves)
{
    chaves_ = std::move(chaves);
    chaves_por_linha_.clear();
    for (qsizetype i = 0; i < chaves_.size(); ++i)
        indexar(i);
}

void ListaErros::ordenar_chaves()
{
    QStringList chaves = chaves_;
    chaves.sort(Qt::CaseInsensitive);
    substituir_chaves(std::move(chaves));
}

void ListaErros::limpar_chaves()
{
    chaves_.clear();
    chaves_por_linha_.clear();
}

void ListaErros::limpar()
{
    linhas_.clear();
    limpar_chaves();
}

QString ListaErros::zeros_esquerda(const QString& texto) const
{
    return analise::zeros_esquerda(texto, total_legendas_txt_);
}

QString ListaErros::chave_erro(int n, const QString& posicao) const
{
    return analise::chave_erro(n, posicao, total_legendas_txt_);
}

} // namespace analise
