#include "analysis/ordem_erros.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace analise {

std::optional<qint64> chave_ordem(const Tlinhas_erro& linha)
{
    // Both texts have fixed widths, so the joined number orders by line and then position.
    // 64 bits: a film of 100,000 subtitles would overflow the 32-bit key.
    bool ok = false;
    const qint64 valor = (linha.linha + linha.posicao).toLongLong(&ok);
    if (!ok)
        return std::nullopt;
    return valor;
}

void ordenar_lista_erros(QList<Tlinhas_erro>& linhas)
{
    std::stable_sort(linhas.begin(), linhas.end(),
                     [](const Tlinhas_erro& a, const Tlinhas_erro& b) {
                         const auto ca = chave_ordem(a);
                         const auto cb = chave_ordem(b);
                         if (!ca || !cb)
                             return ca.has_value() && !cb.has_value();
                         return *ca < *cb;
                     });
}

void TratarSugestoes(QList<Tlinhas_erro>& linhas)
{
    for (qsizetype i = linhas.size() - 1; i >= 1; --i) {
        Tlinhas_erro& anterior = linhas[i - 1];
        const Tlinhas_erro& posterior = linhas.at(i);
        if (anterior.linha != posterior.linha || anterior.posicao != posterior.posicao)
            continue;
        if (anterior.palavra_erro != posterior.palavra_erro) {
            // The longer error wins; on a tie the earlier row stays.
            if (anterior.palavra_erro.size() < posterior.palavra_erro.size())
                linhas.removeAt(i - 1);
            else
                linhas.removeAt(i);
            continue;
        }
        QString s = anterior.sugestao;
        const QString& r = posterior.sugestao;
        if (!r.isEmpty() && r != s)
            s = s.isEmpty() ? r : s + u", "_s + r;
        anterior.sugestao = s;
        linhas.removeAt(i);
    }
}

void tratar_lista_erros(QList<Tlinhas_erro>& linhas)
{
    ordenar_lista_erros(linhas);
    TratarSugestoes(linhas);
}

} // namespace analise
