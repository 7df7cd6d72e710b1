#include "analysis/ordem_erros.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace analise {

namespace {

// The key of a row given the width of the position pattern: the number that the line text
// followed by the position text reads as. The texts have fixed widths, so it orders by line and
// then position; 64 bits, as a film of 100,000 subtitles would overflow 32.
std::optional<qint64> chave(const Ocorrencia& linha, qsizetype largura_posicao)
{
    if (linha.linha < 0 || linha.posicao < 0)
        return std::nullopt; // a minus sign inside the joined text: not a number
    qint64 escala = 1;
    for (qsizetype i = 0; i < largura_posicao; ++i)
        escala *= 10;
    while (escala <= linha.posicao)
        escala *= 10;
    qint64 valor = 0;
    if (__builtin_mul_overflow(qint64{linha.linha}, escala, &valor) ||
        __builtin_add_overflow(valor, qint64{linha.posicao}, &valor))
        return std::nullopt;
    return valor;
}

qsizetype largura_posicao()
{
    return formatar_posicao(qint64{0}).size();
}

} // namespace

void ordenar_lista_erros(QList<Ocorrencia>& linhas)
{
    // Each row's key worked out once; a stable sort's result depends on the order alone.
    struct Ordenavel {
        std::optional<qint64> chave;
        qsizetype indice;
    };

    const qsizetype largura = largura_posicao();
    std::vector<Ordenavel> ordem;
    ordem.reserve(static_cast<std::size_t>(linhas.size()));
    for (qsizetype i = 0; i < linhas.size(); ++i)
        ordem.push_back({chave(linhas.at(i), largura), i});
    std::stable_sort(ordem.begin(), ordem.end(), [](const Ordenavel& a, const Ordenavel& b) {
        if (!a.chave || !b.chave)
            return a.chave.has_value() && !b.chave.has_value();
        return *a.chave < *b.chave;
    });
    QList<Ocorrencia> ordenadas;
    ordenadas.reserve(linhas.size());
    for (const Ordenavel& o : ordem)
        ordenadas.append(std::move(linhas[o.indice]));
    linhas = std::move(ordenadas);
}

void TratarSugestoes(QList<Ocorrencia>& linhas)
{
    // Each run of rows at one line and position folds, from its last row back to its first,
    // into one row: of two errors the longer wins (on a tie the earlier row), and rows of one
    // error join their suggestions. Built anew: removing rows in place is quadratic.
    QList<Ocorrencia> tratadas;
    tratadas.reserve(linhas.size());
    for (qsizetype fim = linhas.size(); fim > 0;) {
        qsizetype inicio = fim - 1;
        Ocorrencia posterior = std::move(linhas[inicio]);
        while (inicio > 0 && linhas.at(inicio - 1).linha == posterior.linha &&
               linhas.at(inicio - 1).posicao == posterior.posicao) {
            Ocorrencia& anterior = linhas[--inicio];
            if (anterior.palavra_erro != posterior.palavra_erro) {
                if (anterior.palavra_erro.size() >= posterior.palavra_erro.size())
                    posterior = std::move(anterior);
                continue;
            }
            const QString& r = posterior.sugestao;
            if (!r.isEmpty() && r != anterior.sugestao)
                anterior.sugestao =
                    anterior.sugestao.isEmpty() ? r : anterior.sugestao + u", "_s + r;
            posterior = std::move(anterior);
        }
        tratadas.append(std::move(posterior));
        fim = inicio;
    }
    std::reverse(tratadas.begin(), tratadas.end());
    linhas = std::move(tratadas);
}

void tratar_lista_erros(QList<Ocorrencia>& linhas)
{
    ordenar_lista_erros(linhas);
    TratarSugestoes(linhas);
}

void tratar_lista_erros(ListaErros& lista)
{
    // Taken out and put back: sorting a shared list would copy every row.
    QList<Ocorrencia> linhas = lista.tomar_linhas();
    tratar_lista_erros(linhas);
    lista.substituir_linhas(std::move(linhas));
}

} // namespace analise
