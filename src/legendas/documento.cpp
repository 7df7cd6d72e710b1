#include "legendas/documento.h"

#include "services/codificacao_texto.h"
#include "services/funcoes_texto.h"
#include "services/morvanti_scrambler.h"
#include "services/normalizacao.h"
#include "textos/legendas.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace analise {

using servicos::descodificar_literal;

FormatoLegenda formato_da_extensao(QStringView extensao)
{
    if (extensao.compare(descodificar_literal(textos::txt_ext_srt), Qt::CaseInsensitive) == 0) {
        return FormatoLegenda::srt;
    }
    if (extensao.compare(descodificar_literal(textos::txt_ext_sub), Qt::CaseInsensitive) == 0) {
        return FormatoLegenda::sub;
    }
    return FormatoLegenda::desconhecido;
}

namespace {

/// The value of a run of digits, saturated past `teto`.
qint64 valor_algarismos(QStringView s, qsizetype& i, qint64 teto)
{
    qint64 v = 0;
    for (; i < s.size() && servicos::e_algarismo(s[i]); ++i) {
        v = std::min(teto + 1, v * 10 + (s[i].unicode() - u'0'));
    }
    return v;
}

bool e_algarismo_em(QStringView s, qsizetype i)
{
    return i < s.size() && servicos::e_algarismo(s[i]);
}

using servicos::e_espaco_ascii;

constexpr qsizetype tamanho_tempo_srt = 12; // "hh:mm:ss,mmm"

void escrever_zeros(QChar*& p, qint64 n, int largura)
{
    for (int k = largura - 1; k >= 0; --k) {
        p[k] = QChar(static_cast<char16_t>(u'0' + n % 10));
        n /= 10;
    }
    p += largura;
}

QString formatar(qint64 valor, Tempo::Unidade unidade)
{
    if (unidade == Tempo::Unidade::fotogramas) {
        return u'{' + QString::number(valor) + u'}';
    }
    QString t(tamanho_tempo_srt, Qt::Uninitialized);
    QChar* p = t.data();
    escrever_zeros(p, valor / Tempo::ms_por_hora, 2);
    *p++ = u':';
    escrever_zeros(p, valor / Tempo::ms_por_minuto % 60, 2);
    *p++ = u':';
    escrever_zeros(p, valor / Tempo::ms_por_segundo % 60, 2);
    *p++ = u',';
    escrever_zeros(p, valor % Tempo::ms_por_segundo, 3);
    return t;
}

/// Digits of a frame number as "{frame}" writes it.
qsizetype algarismos(qint64 n)
{
    qsizetype d = 1;
    for (; n >= 10; n /= 10) {
        ++d;
    }
    return d;
}

/// texto_unido in place: "\n" becomes "|", a "|" of the text barra_unida.
void unir_linhas(QChar* c, QChar* fim)
{
    for (; c != fim; ++c) {
        if (*c == u'|') {
            *c = QChar(barra_unida);
        }
        else if (*c == u'\n') {
            *c = u'|';
        }
    }
}

/// "hh:mm:ss,mmm" with minutes and seconds below 60: the one text of its value.
bool forma_exacta_srt(QStringView t)
{
    if (t.size() != tamanho_tempo_srt || t[2] != u':' || t[5] != u':' || t[8] != u',') {
        return false;
    }
    for (const qsizetype i : {0, 1, 3, 4, 6, 7, 9, 10, 11}) {
        if (!e_algarismo_em(t, i)) {
            return false;
        }
    }
    return t[3] < u'6' && t[6] < u'6';
}

} // namespace

Tempo Tempo::de_valor(qint64 valor, Unidade unidade)
{
    Tempo t;
    t.valor_ = std::clamp<qint64>(valor, 0, maximo(unidade));
    t.unidade_ = unidade;
    t.legivel_ = true;
    return t;
}

Tempo Tempo::ler_srt(QStringView texto)
{
    // Past the hours' ceiling each part saturates, so the sum stays far from overflowing and
    // clamps.
    constexpr qint64 teto = maximo_milissegundos;
    qsizetype i = 0;
    while (i < texto.size() && e_espaco_ascii(texto[i])) {
        ++i;
    }
    Tempo t;
    qint64 partes[3] = {0, 0, 0};
    bool legivel = true;
    for (int k = 0; k < 3 && legivel; ++k) {
        if (k > 0) {
            legivel = i < texto.size() && texto[i] == u':';
            ++i;
        }
        legivel = legivel && e_algarismo_em(texto, i);
        if (legivel) {
            partes[k] = valor_algarismos(texto, i, teto);
        }
    }
    if (!legivel) {
        t.original_ = texto.toString();
        return t;
    }
    qint64 ms = 0;
    if (i + 1 < texto.size() && (texto[i] == u',' || texto[i] == u'.' || texto[i] == u':') &&
        e_algarismo_em(texto, i + 1)) {
        ++i;
        ms = valor_algarismos(texto, i, teto);
    }
    // Only blanks (and what follows them, as coordinates) may come after the time.
    if (i < texto.size() && !e_espaco_ascii(texto[i])) {
        t.original_ = texto.toString();
        return t;
    }
    t = de_valor(partes[0] * ms_por_hora + partes[1] * ms_por_minuto + partes[2] * ms_por_segundo +
                     ms,
                 Unidade::milissegundos);
    // Written back as read only when the text is the value's one form.
    if (!forma_exacta_srt(texto)) {
        t.original_ = texto.toString();
    }
    return t;
}

Tempo Tempo::ler_sub(QStringView texto)
{
    Tempo t;
    t.unidade_ = Unidade::fotogramas;
    if (texto.size() >= 2 && texto.front() == u'{' && texto.back() == u'}') {
        const QStringView dentro = texto.sliced(1, texto.size() - 2);
        qsizetype i = 0;
        while (i < dentro.size() && e_espaco_ascii(dentro[i])) {
            ++i;
        }
        const qsizetype inicio = i;
        const qint64 v = valor_algarismos(dentro, i, maximo_fotogramas);
        const qsizetype fim = i;
        while (i < dentro.size() && e_espaco_ascii(dentro[i])) {
            ++i;
        }
        if (fim > inicio && i == dentro.size()) {
            t = de_valor(v, Unidade::fotogramas);
            // "{7}" is the only form of 7: "{007}", "{ 7}" or a clamped value keep their text.
            const bool exacto = inicio == 0 && fim == dentro.size() && v <= maximo_fotogramas &&
                                (dentro.front() != u'0' || dentro.size() == 1);
            if (exacto) {
                return t;
            }
        }
    }
    t.original_ = texto.toString();
    return t;
}

QString Tempo::texto() const
{
    if (!legivel_ || !original_.isEmpty()) {
        return original_;
    }
    return formatar(valor_, unidade_);
}

qsizetype Tempo::tamanho_texto() const
{
    if (!legivel_ || !original_.isEmpty()) {
        return original_.size();
    }
    return unidade_ == Unidade::fotogramas ? algarismos(valor_) + 2 : tamanho_tempo_srt;
}

QString texto_unido(QStringView texto)
{
    QString t = texto.toString();
    unir_linhas(t.data(), t.data() + t.size());
    return t;
}

QStringList textos_unidos(const Documento& doc)
{
    QStringList textos;
    textos.reserve(doc.legendas.size());
    for (const Legenda& l : doc.legendas) {
        textos.append(texto_unido(l));
    }
    return textos;
}

void Documento::remover_legenda(qsizetype indice)
{
    const qsizetype n = legendas.size();
    if (indice < 0 || indice >= n)
        return;
    legendas.removeAt(indice);
    const bool com_numeros = std::ranges::any_of(
        std::as_const(legendas), [](const Legenda& l) { return !l.numero.isEmpty(); });
    if (com_numeros) {
        for (qsizetype i = 0; i < legendas.size(); ++i)
            legendas[i].numero = QString::number(i + 1);
    }
    total_legendas_txt = QString::number(n - 1);
}

QString nome_codificacao_legenda(servicos::Codificacao codificacao)
{
    switch (codificacao) {
    case servicos::Codificacao::utf8:
        return descodificar_literal(textos::txt_cod_utf8);
    case servicos::Codificacao::utf16le:
        return descodificar_literal(textos::txt_cod_utf16le);
    case servicos::Codificacao::utf16be:
        return descodificar_literal(textos::txt_cod_utf16be);
    case servicos::Codificacao::ansi:
        break;
    }
    return descodificar_literal(textos::txt_cod_ansi);
}

QString texto_outros_erros(const Documento& doc)
{
    QString texto;
    for (const QString& linha : doc.outros_erros_msgs) {
        texto += linha + u"\r\n"_s;
    }
    return servicos::aparar_brancos(texto).toString();
}

servicos::OrigemTexto origem_texto(const Documento& doc)
{
    return doc.codificacao_legenda == servicos::Codificacao::utf8 ? servicos::OrigemTexto::utf8
                                                                  : servicos::OrigemTexto::ansi;
}

AcumuladorTextoLegenda::AcumuladorTextoLegenda(Documento& doc)
    : doc_(doc),
      inicio_(doc.texto_legenda_bruto.size()), retirar_{descodificar_literal(textos::txt_retirar_1),
                                                        descodificar_literal(textos::txt_retirar_2),
                                                        descodificar_literal(textos::txt_retirar_3)}
{
}

void AcumuladorTextoLegenda::acrescentar(const QString& texto)
{
    // Entry by entry: a token with a space could span two entries.
    QString t = texto;
    for (const QString& marca : retirar_) {
        if (servicos::pode_ocorrer(t, marca))
            t = servicos::substituir(t, marca, {});
    }
    QString& bruto = doc_.texto_legenda_bruto;
    bruto += u' ';
    const qsizetype de = bruto.size();
    bruto += t;
    // The rules search the joined form (texto_unido); no token holds a line break or a "|".
    if (t.contains(u'\n') || t.contains(u'|')) {
        unir_linhas(bruto.data() + de, bruto.data() + bruto.size());
    }
}

void AcumuladorTextoLegenda::concluir()
{
    QString& bruto = doc_.texto_legenda_bruto;
    const QString minusculas = servicos::minusculas_locale(QStringView(bruto).sliced(inicio_));
    bruto.truncate(inicio_);
    bruto += minusculas;
    doc_.texto_legenda += servicos::limpar_pontuacao(
        QStringView(bruto).sliced(inicio_), servicos::Pontuacao::limpar, origem_texto(doc_));
}

} // namespace analise
