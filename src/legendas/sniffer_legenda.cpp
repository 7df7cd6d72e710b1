// The format sniffer: which subtitle format a file's lines are in.
#include "legendas/leitores_legenda.h"
#include "services/funcoes_texto.h"
#include "services/morvanti_scrambler.h"
#include "textos/legendas.h"

#include <limits>
#include <optional>

namespace analise {

namespace {

using servicos::aparar_brancos;
using servicos::caractere_em;
using servicos::descodificar_literal;
using servicos::e_algarismo;

/// The run-time's integer syntax: optional sign, decimal digits, or hex after "$" or "0x".
std::optional<qint32> ler_inteiro(const QString& s)
{
    qsizetype i = 0;
    bool negativo = false;
    if (i < s.size() && (s[i] == u'-' || s[i] == u'+')) {
        negativo = s[i] == u'-';
        ++i;
    }
    int base = 10;
    if (s.mid(i).startsWith(u'$')) {
        base = 16;
        i += 1;
    }
    else if (s.mid(i).startsWith(u"0x", Qt::CaseInsensitive)) {
        base = 16;
        i += 2;
    }
    const QString digitos = s.mid(i);
    if (digitos.isEmpty()) {
        return std::nullopt;
    }
    bool ok = false;
    const qulonglong valor = digitos.toULongLong(&ok, base);
    if (!ok || digitos.startsWith(u'+') || digitos.startsWith(u'-') ||
        digitos[0].unicode() <= 0x20) {
        return std::nullopt;
    }
    if (base == 16) {
        if (valor > std::numeric_limits<quint32>::max()) {
            return std::nullopt;
        }
        // Negated as unsigned: "-$80000000" must not overflow.
        const auto v = static_cast<quint32>(valor);
        return static_cast<qint32>(negativo ? 0U - v : v);
    }
    const qulonglong limite = negativo ? qulonglong{1} << 31 : (qulonglong{1} << 31) - 1;
    if (valor > limite) {
        return std::nullopt;
    }
    return static_cast<qint32>(negativo ? -static_cast<qint64>(valor) : static_cast<qint64>(valor));
}

/// "{digits}{digits}" at the start of the line. Written first as a regular expression, so a
/// line that is not valid UTF-16 is not one.
bool comeca_por_quadros(QStringView linha)
{
    qsizetype i = 0;
    for (int quadro = 0; quadro < 2; ++quadro) {
        if (i >= linha.size() || linha[i] != u'{') {
            return false;
        }
        const qsizetype algarismos = ++i;
        while (i < linha.size() && e_algarismo(linha[i])) {
            ++i;
        }
        if (i == algarismos || i >= linha.size() || linha[i] != u'}') {
            return false;
        }
        ++i;
    }
    return linha.isValidUtf16();
}

/// Next line for the sniffer from `i` on: the first non-blank one, or the next-to-last line
/// whatever it holds; "" at the end of the list.
QString linha_sniffer(const VistasLinhas& lista, qsizetype& i)
{
    while (i < lista.size()) {
        const QString linha = aparar_brancos(lista[i]).toString();
        const bool penultima = i >= lista.size() - 2;
        ++i;
        if (!linha.isEmpty() || penultima) {
            return linha;
        }
    }
    return QString();
}

} // namespace

LayoutLegenda reconhecer_layout(const VistasLinhas& linhas)
{
    qsizetype i = 0;
    const QString l1 = linha_sniffer(linhas, i);
    const QString l2 = linha_sniffer(linhas, i);

    LayoutLegenda layout = LayoutLegenda::nenhum;
    if (const auto n = ler_inteiro(l1); n && *n != -1) {
        layout = LayoutLegenda::subrip;
    }
    if (l1.startsWith(u'{')) {
        layout = LayoutLegenda::microdvd;
    }
    if (l1.startsWith(u'[')) {
        if (l1 == descodificar_literal(textos::txt_linha_tipo_14)) {
            layout = LayoutLegenda::informacao;
        }
        else {
            layout = caractere_em(l1, 4) == u':' ? LayoutLegenda::parenteses_dois_pontos
                                                 : LayoutLegenda::parenteses_rectos;
        }
    }
    if (l1.size() > 1 && e_algarismo(l1[0]) && l1.contains(u':')) {
        layout = LayoutLegenda::digito_dois_pontos;
    }
    if (l1.left(9) == l2.left(9) && caractere_em(l1, 10) == u'1' && caractere_em(l2, 10) == u'2') {
        layout = LayoutLegenda::inicio_repetido;
    }
    const qsizetype p6 = l1.indexOf(descodificar_literal(textos::txt_marca_tipo_6));
    if (p6 > 0 && e_algarismo(l1[p6 - 1])) {
        layout = LayoutLegenda::seta_apos_digito;
    }
    if (l1.startsWith(u'/')) {
        layout = LayoutLegenda::barra;
    }
    if (l1.contains(descodificar_literal(textos::txt_marca_tipo_9))) {
        layout = LayoutLegenda::sami;
    }
    if (l1.startsWith(u'%') && l1.contains(descodificar_literal(textos::txt_marca_tipo_10))) {
        layout = LayoutLegenda::percentagem;
    }
    if (caractere_em(l1, 11) == u',' && caractere_em(l1, 22) == u',' &&
        l1.indexOf(descodificar_literal(textos::txt_marca_tipo_11)) + 1 == 23) {
        layout = LayoutLegenda::virgulas_11_22;
    }
    if (l1.startsWith(u'{') && caractere_em(l1, 10) == u'}' && caractere_em(l1, 4) == u':') {
        layout = LayoutLegenda::chavetas_tempo;
    }
    if (caractere_em(l1, l1.indexOf(u',') + 1 + 8) == u',') {
        layout = LayoutLegenda::virgula_mais_8;
    }
    // Frame numbers in braces are MicroDVD whatever the text after them holds.
    if (comeca_por_quadros(l1)) {
        layout = LayoutLegenda::microdvd;
    }

    return layout;
}

QString GetSubtitleType(const QStringList& Lista)
{
    return GetSubtitleType(VistasLinhas(Lista.cbegin(), Lista.cend()));
}

QString GetSubtitleType(const VistasLinhas& Lista)
{
    switch (reconhecer_layout(Lista)) {
    case LayoutLegenda::subrip:
        return descodificar_literal(textos::txt_tipo_srt);
    case LayoutLegenda::microdvd:
        return descodificar_literal(textos::txt_tipo_sub);
    default:
        return QString();
    }
}

} // namespace analise
