#include "legendas/linhas_tempo.h"

#include "services/funcoes_texto.h"
#include "services/morvanti_scrambler.h"
#include "textos/legendas.h"

#include <algorithm>

namespace analise {

namespace {

using servicos::aparar_brancos;
using servicos::aparar_brancos_esquerda;
using servicos::descodificar_literal;
using servicos::e_algarismo;

// The scans follow the reference's regular expressions exactly: "\s" there is ASCII white space
// alone, and a subject that is not valid UTF-16 never matches.

/// "\s" of the regular expressions.
constexpr auto e_espaco = servicos::e_espaco_ascii;

bool e_separador_milesimos(QChar c)
{
    return c == u',' || c == u'.' || c == u':';
}

qsizetype saltar_espacos(QStringView s, qsizetype i)
{
    while (i < s.size() && e_espaco(s[i])) {
        ++i;
    }
    return i;
}

qsizetype saltar_algarismos(QStringView s, qsizetype i)
{
    while (i < s.size() && e_algarismo(s[i])) {
        ++i;
    }
    return i;
}

/// Where a time read from `i` ends ("H:M:S", then the milliseconds when `milesimos` and they
/// are there), or -1 when no time starts at `i`.
qsizetype fim_tempo(QStringView s, qsizetype i, bool milesimos)
{
    for (int parte = 0; parte < 3; ++parte) {
        if (parte > 0) {
            if (i >= s.size() || s[i] != u':') {
                return -1;
            }
            ++i;
        }
        const qsizetype fim = saltar_algarismos(s, i);
        if (fim == i) {
            return -1;
        }
        i = fim;
    }
    // Taking the milliseconds when they are there is the only way a match can go on: the
    // separator is no blank and no arrow.
    if (milesimos && i + 1 < s.size() && e_separador_milesimos(s[i]) && e_algarismo(s[i + 1])) {
        i = saltar_algarismos(s, i + 1);
    }
    return i;
}

/// Start of the digit run that ends at `fim` (itself when there is none).
qsizetype recuar_algarismos(QStringView s, qsizetype fim)
{
    while (fim > 0 && e_algarismo(s[fim - 1])) {
        --fim;
    }
    return fim;
}

/// True when the text before `fim` ends with "D:D:D" (D one digit or more).
bool tres_partes_antes(QStringView s, qsizetype fim)
{
    for (int parte = 0; parte < 3; ++parte) {
        if (parte > 0) {
            if (fim == 0 || s[fim - 1] != u':') {
                return false;
            }
            --fim;
        }
        const qsizetype inicio = recuar_algarismos(s, fim);
        if (inicio == fim) {
            return false;
        }
        fim = inicio;
    }
    return true;
}

/// True when the text before `fim` ends with a time, with or without its milliseconds.
bool tempo_antes(QStringView s, qsizetype fim)
{
    if (tres_partes_antes(s, fim)) {
        return true;
    }
    const qsizetype inicio = recuar_algarismos(s, fim);
    return inicio < fim && inicio > 0 && e_separador_milesimos(s[inicio - 1]) &&
           tres_partes_antes(s, inicio - 1);
}

/// "^\s*" and a time.
bool comeca_por_tempo(QStringView s)
{
    return fim_tempo(s, saltar_espacos(s, 0), false) >= 0 && s.isValidUtf16();
}

/// Where `agulha` (a few characters) first stands in `s` from `de` on, or -1. The lines are
/// short: a plain loop costs less than the library's general search.
qsizetype procurar(QStringView s, QStringView agulha, qsizetype de = 0)
{
    for (qsizetype p = de; p <= s.size() - agulha.size(); ++p) {
        if (std::equal(agulha.begin(), agulha.end(), s.begin() + p)) {
            return p;
        }
    }
    return -1;
}

const QString& seta()
{
    static const QString texto = descodificar_literal(textos::txt_seta);
    return texto;
}

/// A time, blanks, the arrow, blanks and a time from the start of `l`.
bool tempos_a_volta_da_seta(QStringView l)
{
    const qsizetype fim = fim_tempo(l, 0, true);
    if (fim < 0) {
        return false;
    }
    const qsizetype p = saltar_espacos(l, fim);
    if (!l.sliced(p).startsWith(seta())) {
        return false;
    }
    return fim_tempo(l, saltar_espacos(l, p + seta().size()), false) >= 0;
}

/// A time right before an arrow, or right after one, blanks between them allowed.
bool tempo_junto_a_seta(QStringView s)
{
    for (qsizetype p = procurar(s, seta()); p >= 0; p = procurar(s, seta(), p + 1)) {
        qsizetype antes = p;
        while (antes > 0 && e_espaco(s[antes - 1])) {
            --antes;
        }
        if (tempo_antes(s, antes) ||
            fim_tempo(s, saltar_espacos(s, p + seta().size()), false) >= 0) {
            return true;
        }
    }
    return false;
}

} // namespace

bool e_linha_tempo(QStringView linha)
{
    static const QString sep_tempo = descodificar_literal(textos::txt_sep_tempo);
    static const QString apos_inicio = descodificar_literal(textos::txt_apos_inicio);
    const QStringView l = aparar_brancos(linha);
    // Both forms start with a time ("\s" is among the trimmed blanks): other lines go at once.
    if (l.isEmpty() || !e_algarismo(l.front())) {
        return false;
    }
    const qsizetype p_sep = procurar(l, sep_tempo);
    if (p_sep < 0) {
        return tempos_a_volta_da_seta(l) && l.isValidUtf16();
    }
    const qsizetype p_inicio = procurar(l, apos_inicio);
    return comeca_por_tempo(p_inicio < 0 ? l : l.first(p_inicio)) &&
           comeca_por_tempo(l.sliced(p_sep + sep_tempo.size()));
}

bool parece_linha_tempo(QStringView linha)
{
    const QStringView s = aparar_brancos_esquerda(linha);
    return (fim_tempo(s, 0, false) >= 0 || tempo_junto_a_seta(s)) && s.isValidUtf16() &&
           !e_linha_tempo(linha);
}

} // namespace analise
