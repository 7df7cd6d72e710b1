#pragma once
// Bounds-checked scanning and reporting helpers shared by the detector sources.

#include "analysis/detectores.h"
#include "analysis/lista_erros.h"
#include "analysis/relator_erros.h"
#include "services/funcoes_texto.h"
#include "services/morvanti_scrambler.h"

#include <QChar>
#include <QString>
#include <QStringView>

namespace analise::apoio {

/// The character at the 1-based position p, or a null character outside the text.
[[nodiscard]] inline QChar em(QStringView texto, qsizetype p)
{
    return servicos::caractere_em(texto, p);
}

using servicos::e_algarismo;

/// n characters from the 1-based position p, cut to what the text holds.
[[nodiscard]] inline QString trecho(QStringView texto, qsizetype p, qsizetype n)
{
    if (p < 1 || p > texto.size() || n <= 0)
        return {};
    return texto.mid(p - 1, n).toString();
}

/// The character before the 1-based p; at p = 1 the first character stands in for it.
[[nodiscard]] inline QChar anterior(QStringView texto, qsizetype p)
{
    return em(texto, p > 1 ? p - 1 : 1);
}

/// A built-in text in its plain form.
[[nodiscard]] inline QString texto(const char16_t* cifra)
{
    return servicos::descodificar_literal(cifra);
}

/// One finding at the 1-based position p of the subtitle.
inline void reportar(int nr_linha, RelatorErros& relator, qsizetype p, const QString& tipo,
                     const QString& erro, const QString& sugestao)
{
    relator.adicionar_erro(nr_linha, static_cast<int>(p), tipo, erro, sugestao);
}

/// The first 1-based position after the run of c that starts at p.
[[nodiscard]] inline qsizetype fim_da_sequencia(QStringView texto, qsizetype p, QChar c)
{
    while (em(texto, p) == c)
        ++p;
    return p;
}

/// Each run of two or more c in the text, reported whole with a single c as the suggestion;
/// the type text (enciphered) is deciphered only for a report.
inline void reportar_repeticoes(const EntradaDetector& e, RelatorErros& relator, QChar c,
                                const char16_t* tipo)
{
    const QStringView t = e.texto;
    const QChar par[] = {c, c};
    for (qsizetype p = servicos::posicao_com_pausa(QStringView(par, 2), t, 1); p > 0;) {
        const qsizetype fim = fim_da_sequencia(t, p, c);
        reportar(e.nr_linha, relator, p, texto(tipo), trecho(t, p, fim - p), QString(c));
        p = servicos::posicao_com_pausa(QStringView(par, 2), t, fim + 1);
    }
}

} // namespace analise::apoio
