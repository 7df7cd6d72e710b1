#pragma once
// Context exceptions: phrases before or after a reported word that excuse it. Pure functions,
// safe on any thread.

#include <QString>
#include <QStringList>
#include <QStringView>

namespace regras {

/// True when the words just before or just after `palavra` (at the 1-based `posicao` of the
/// subtitle text `linha`, lines joined by "|") form a phrase that excuses it.
[[nodiscard]] bool excepcao_contexto(QStringView palavra, QStringView linha, qsizetype posicao);

/// Phrases that may stand before the head word `palavra` (small letters); none when no entry.
[[nodiscard]] QStringList contexto_anterior(QStringView palavra);

/// Phrases that may stand after the head word `palavra` (small letters); none when no entry.
[[nodiscard]] QStringList contexto_seguinte(QStringView palavra);

/// The n words that end just before the 1-based `posicao`, joined by single spaces; "" when the
/// text holds fewer pieces.
[[nodiscard]] QString palavras_anteriores(QStringView texto, qsizetype posicao, qsizetype n);

/// The n words from the 1-based `posicao` on, joined by single spaces, final punctuation
/// removed; "" when the text holds fewer pieces.
[[nodiscard]] QString palavras_seguintes(QStringView texto, qsizetype posicao, qsizetype n);

/// Double quotes, apostrophes and commas to spaces, then trimmed.
[[nodiscard]] QString limpar_aspas_virgulas(QStringView texto);

/// The text without the final punctuation characters at its end.
[[nodiscard]] QString tirar_pontuacao_final(QStringView texto);

/// Spaces in the phrase plus one.
[[nodiscard]] qsizetype numero_palavras(QStringView frase);

/// True when the word is exactly the exempt word (case counts).
[[nodiscard]] bool palavra_isenta(QStringView palavra);

} // namespace regras
