#pragma once
// Bounds-checked scanning and reporting helpers shared by the detector sources.

#include "analysis/detectores.h"
#include "analysis/lista_erros.h"
#include "analysis/relator_erros.h"
#include "services/morvanti_scrambler.h"

#include <QChar>
#include <QString>
#include <QStringView>

namespace analise::apoio {

/// The character at the 1-based position p, or a null character outside the text.
[[nodiscard]] inline QChar em(QStringView texto, qsizetype p)
{
    return p >= 1 && p <= texto.size() ? texto[p - 1] : QChar();
}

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
inline void reportar(const QString& nr_linha, RelatorErros& relator, qsizetype p,
                     const QString& tipo, const QString& erro, const QString& sugestao)
{
    relator.adicionar_erro(nr_linha, formatar_posicao(QString::number(p)), tipo, erro, sugestao);
}

} // namespace analise::apoio
