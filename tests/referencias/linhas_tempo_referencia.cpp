// The regular-expression form of the time-line tests, kept as the reference of the scans.

#include "referencias/referencias.h"
#include "services/funcoes_texto.h"
#include "services/morvanti_scrambler.h"
#include "textos/legendas.h"

#include <QRegularExpression>

using namespace Qt::Literals::StringLiterals;

namespace analise::referencia {

namespace {

using servicos::descodificar_literal;

/// A SubRip time: hours, minutes and seconds, then the milliseconds when present.
const QString padrao_tempo = u"[0-9]+:[0-9]+:[0-9]+(?:[,.:][0-9]+)?"_s;

// Escaped so that the decoded txt_seta matches literally inside the larger patterns.
QString seta_regex()
{
    return QRegularExpression::escape(descodificar_literal(textos::txt_seta));
}

bool comeca_por_tempo(const QString& texto)
{
    // Anchored only at the start, so text may follow the time, as in "1:2:3,4 --> 1:2:3,4 X1:9".
    static const QRegularExpression tempo(u"^\\s*"_s + padrao_tempo);
    return tempo.match(texto).hasMatch();
}

} // namespace

bool e_linha_tempo(const QString& linha)
{
    static const QString sep_tempo = descodificar_literal(textos::txt_sep_tempo);
    static const QString apos_inicio = descodificar_literal(textos::txt_apos_inicio);
    static const QRegularExpression sem_separador(u"^"_s + padrao_tempo + u"\\s*"_s + seta_regex() +
                                                  u"\\s*"_s + padrao_tempo);
    const QString l = servicos::aparar_brancos(linha).toString();
    // With txt_sep_tempo in the trimmed line, the part before apos_inicio and the part after the
    // separator must each start with a time, so each side is tested alone. Without it, the whole
    // line must run time, blanks, arrow, blanks, time from its first character.
    const qsizetype p_sep = l.indexOf(sep_tempo);
    if (p_sep < 0) {
        return sem_separador.match(l).hasMatch();
    }
    return comeca_por_tempo(l.left(l.indexOf(apos_inicio))) &&
           comeca_por_tempo(l.mid(p_sep + sep_tempo.size()));
}

bool parece_linha_tempo(const QString& linha)
{
    // Matches a time at the start, a time before the arrow, or the arrow before a time. Lines that
    // e_linha_tempo accepts are then excluded, so the two answers never both hold.
    static const QRegularExpression parece(u"^"_s + padrao_tempo + u"|"_s + padrao_tempo +
                                           u"\\s*"_s + seta_regex() + u"|"_s + seta_regex() +
                                           u"\\s*"_s + padrao_tempo);
    return parece.match(servicos::aparar_brancos_esquerda(linha).toString()).hasMatch() &&
           !e_linha_tempo(linha);
}

} // namespace analise::referencia
