#pragma once
// Tests and trimmers the dictionary check applies to a word before reporting it: numbers with
// units, ordinals and signs, abbreviations before a full stop, marks at a word's ends.

#include <QString>
#include <QStringView>

namespace regras {

/// A number, a number with one mark (%, comma, $, /, h, nº) or a number with a unit or ordinal
/// suffix. The empty text counts as a number.
[[nodiscard]] bool numero_com_unidade(QStringView palavra);

/// An accepted mix of digits and signs: a few lone signs, numero_com_unidade, or a number
/// followed by "km", "ª", "h", "º" or "£".
[[nodiscard]] bool numero_misturado_aceite(QStringView palavra);

/// A listed abbreviation; `seguinte` is the character of the subtitle after the word ("" at its
/// end), which most abbreviations need to be ".".
[[nodiscard]] bool abreviatura_ponto(QStringView palavra, QStringView seguinte);

/// Drops the leading "-", "º", "/" and "'" of the word, adding one to `posicao` for each.
void tirar_marcas_inicio(qsizetype& posicao, QString& palavra);

/// Drops the trailing apostrophes of the word.
void tirar_apostrofo_fim(QString& palavra);

} // namespace regras
