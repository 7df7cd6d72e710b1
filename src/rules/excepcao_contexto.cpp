#include "rules/excepcao_contexto.h"

#include "services/ficheiros.h"
#include "services/funcoes_texto.h"
#include "services/morvanti_scrambler.h"
#include "services/normalizacao.h"
#include "textos/regras.h"

#include <algorithm>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace regras {

namespace {

// A head word or phrase: enciphered built-in text or plain.
struct TextoTabela {
    const char16_t* valor;
    bool cifrado;

    [[nodiscard]] QString texto() const
    {
        return cifrado ? servicos::descodificar_literal(valor) : QString::fromUtf16(valor);
    }
};

constexpr TextoTabela c(const char16_t* cifra)
{
    return {cifra, true};
}

constexpr TextoTabela p(const char16_t* claro)
{
    return {claro, false};
}

struct EntradaContexto {
    TextoTabela cabeca;
    std::vector<TextoTabela> frases;
};

const std::vector<EntradaContexto>& tabela_anterior()
{
    static const std::vector<EntradaContexto> tabela{
        {c(textos::txt_ctx_ant_01), {p(u"eu")}},
        {c(textos::txt_ctx_ant_02), {p(u"me")}},
        {c(textos::txt_ctx_ant_03), {p(u"se")}},
        {c(textos::txt_ctx_ant_04), {c(textos::txt_ctx_ant_04_1)}},
        {c(textos::txt_ctx_ant_05), {p(u"se")}},
        {c(textos::txt_ctx_ant_06), {c(textos::txt_ctx_ant_06_1)}},
        {c(textos::txt_ctx_ant_07), {p(u"te")}},
        {c(textos::txt_ctx_ant_08), {p(u"tu")}},
        {c(textos::txt_ctx_ant_09), {c(textos::txt_ctx_ant_09_1), c(textos::txt_ctx_ant_09_2)}},
        {c(textos::txt_ctx_ant_10),
         {c(textos::txt_ctx_ant_10_1), c(textos::txt_ctx_ant_10_2), c(textos::txt_ctx_ant_10_3),
          c(textos::txt_ctx_ant_10_4), c(textos::txt_ctx_ant_10_5), c(textos::txt_ctx_ant_10_6),
          c(textos::txt_ctx_ant_10_7), c(textos::txt_ctx_ant_10_8), c(textos::txt_ctx_ant_10_9),
          c(textos::txt_ctx_ant_10_10), c(textos::txt_ctx_ant_10_11), c(textos::txt_ctx_ant_10_12),
          c(textos::txt_ctx_ant_10_13), p(u"ir"), p(u"já"), p(u"de")}},
        {c(textos::txt_ctx_ant_11), {c(textos::txt_ctx_ant_11_1)}},
        {c(textos::txt_ctx_ant_12), {p(u"só")}},
        {c(textos::txt_ctx_ant_13),
         {c(textos::txt_ctx_ant_13_1), c(textos::txt_ctx_ant_13_2), c(textos::txt_ctx_ant_13_3),
          c(textos::txt_ctx_ant_13_4), c(textos::txt_ctx_ant_13_5), c(textos::txt_ctx_ant_13_6),
          p(u"já"), p(u"me")}},
        {c(textos::txt_ctx_ant_14), {c(textos::txt_ctx_ant_14_1)}},
        {c(textos::txt_ctx_ant_15),
         {c(textos::txt_ctx_ant_15_1), c(textos::txt_ctx_ant_15_2), c(textos::txt_ctx_ant_15_3),
          c(textos::txt_ctx_ant_15_4), c(textos::txt_ctx_ant_15_5)}},
        {c(textos::txt_ctx_ant_16),
         {c(textos::txt_ctx_ant_16_1), c(textos::txt_ctx_ant_16_2), c(textos::txt_ctx_ant_16_3)}},
        {c(textos::txt_ctx_ant_17), {c(textos::txt_ctx_ant_17_1), c(textos::txt_ctx_ant_17_2)}},
        {c(textos::txt_ctx_ant_18), {c(textos::txt_ctx_ant_18_1)}},
        {c(textos::txt_ctx_ant_19), {c(textos::txt_ctx_ant_19_1), c(textos::txt_ctx_ant_19_2)}},
        {p(u"ma"),
         {c(textos::txt_ctx_ant_20_1), c(textos::txt_ctx_ant_20_2), c(textos::txt_ctx_ant_20_3),
          c(textos::txt_ctx_ant_20_4), c(textos::txt_ctx_ant_20_5), c(textos::txt_ctx_ant_20_6),
          c(textos::txt_ctx_ant_20_7), p(u"se"), p(u"já"), p(u"tu")}},
        {c(textos::txt_ctx_ant_21),
         {c(textos::txt_ctx_ant_21_1), c(textos::txt_ctx_ant_21_2), c(textos::txt_ctx_ant_21_3)}},
        {c(textos::txt_ctx_ant_22), {c(textos::txt_ctx_ant_22_1)}},
        {c(textos::txt_ctx_ant_23),
         {c(textos::txt_ctx_ant_23_1), c(textos::txt_ctx_ant_23_2), p(u"na")}},
        {c(textos::txt_ctx_ant_24), {p(u"a")}},
        {p(u"h"), {c(textos::txt_ctx_ant_25_1)}},
        {c(textos::txt_ctx_ant_26), {c(textos::txt_ctx_ant_26_1)}},
        {c(textos::txt_ctx_ant_27), {c(textos::txt_ctx_ant_27_1), c(textos::txt_ctx_ant_27_2)}},
        {c(textos::txt_ctx_ant_28),
         {c(textos::txt_ctx_ant_28_1), c(textos::txt_ctx_ant_28_2), c(textos::txt_ctx_ant_28_3)}},
        {p(u"to"), {p(u"eu")}},
    };
    return tabela;
}

const std::vector<EntradaContexto>& tabela_seguinte()
{
    static const std::vector<EntradaContexto> tabela{
        {c(textos::txt_ctx_seg_01), {p(u"a")}},
        {c(textos::txt_ctx_seg_02), {p(u"tu")}},
        {c(textos::txt_ctx_ant_03), {c(textos::txt_ctx_seg_03_1)}},
        {c(textos::txt_ctx_seg_04), {c(textos::txt_ctx_seg_04_1)}},
        {c(textos::txt_ctx_seg_05), {c(textos::txt_ctx_seg_05_1)}},
        {c(textos::txt_ctx_seg_06), {c(textos::txt_ctx_seg_06_1)}},
        {c(textos::txt_ctx_seg_07), {p(u"as")}},
        {c(textos::txt_ctx_seg_08), {p(u"um")}},
        {c(textos::txt_ctx_seg_09), {c(textos::txt_ctx_seg_09_1)}},
        {c(textos::txt_ctx_seg_10), {c(textos::txt_ctx_seg_10_1)}},
        {c(textos::txt_ctx_ant_14), {c(textos::txt_ctx_seg_11_1)}},
        {c(textos::txt_ctx_ant_15), {c(textos::txt_ctx_seg_12_1), c(textos::txt_ctx_seg_12_2)}},
        {c(textos::txt_ctx_seg_13), {p(u"vu")}},
        {c(textos::txt_ctx_ant_16),
         {c(textos::txt_ctx_seg_14_1), c(textos::txt_ctx_seg_14_2), c(textos::txt_ctx_seg_14_3),
          c(textos::txt_ctx_seg_14_4), c(textos::txt_ctx_seg_14_5), c(textos::txt_ctx_seg_14_6),
          c(textos::txt_ctx_seg_14_7), c(textos::txt_ctx_seg_14_8), c(textos::txt_ctx_seg_14_9),
          c(textos::txt_ctx_seg_14_10), c(textos::txt_ctx_seg_14_11), c(textos::txt_ctx_seg_14_12),
          c(textos::txt_ctx_seg_14_13), c(textos::txt_ctx_seg_14_14)}},
        {c(textos::txt_ctx_seg_15), {c(textos::txt_ctx_seg_15_1)}},
        {c(textos::txt_ctx_seg_16), {c(textos::txt_ctx_seg_16_1)}},
        {c(textos::txt_ctx_seg_17), {c(textos::txt_ctx_seg_17_1)}},
        {p(u"ma"),
         {c(textos::txt_ctx_seg_18_1), c(textos::txt_ctx_seg_18_2), c(textos::txt_ctx_seg_18_3),
          c(textos::txt_ctx_seg_18_4), c(textos::txt_ctx_seg_18_5), c(textos::txt_ctx_seg_18_6),
          c(textos::txt_ctx_seg_18_7), c(textos::txt_ctx_seg_18_8), c(textos::txt_ctx_seg_18_9),
          c(textos::txt_ctx_seg_18_10), c(textos::txt_ctx_seg_18_11), c(textos::txt_ctx_seg_18_12),
          c(textos::txt_ctx_seg_18_13), c(textos::txt_ctx_seg_18_14), c(textos::txt_ctx_seg_18_15),
          c(textos::txt_ctx_seg_18_16), c(textos::txt_ctx_seg_18_17)}},
        {c(textos::txt_ctx_ant_27),
         {c(textos::txt_ctx_seg_19_1), c(textos::txt_ctx_seg_19_2), c(textos::txt_ctx_seg_19_3),
          c(textos::txt_ctx_seg_19_4)}},
        {c(textos::txt_ctx_seg_20), {c(textos::txt_ctx_seg_20_1)}},
        {c(textos::txt_ctx_ant_23), {p(u"de")}},
        {p(u"ás"), {p(u"de"), c(textos::txt_ctx_seg_22_2), p(u"da")}},
    };
    return tabela;
}

// The phrases of the first entry whose head word equals the word exactly.
QStringList frases_de(const std::vector<EntradaContexto>& tabela, QStringView palavra)
{
    QStringList frases;
    for (const EntradaContexto& entrada : tabela) {
        if (entrada.cabeca.texto() != palavra)
            continue;
        for (const TextoTabela& frase : entrada.frases)
            frases.append(frase.texto());
        break;
    }
    return frases;
}

// Every character up to the space goes at both ends, control characters included.
QString aparar(QStringView texto)
{
    qsizetype inicio = 0;
    qsizetype fim = texto.size();
    while (inicio < fim && texto[inicio] <= u' ')
        ++inicio;
    while (fim > inicio && texto[fim - 1] <= u' ')
        --fim;
    return texto.sliced(inicio, fim - inicio).toString();
}

// The phrases through minusculas_acentos, folded once for the whole search.
QStringList dobradas(const QStringList& frases)
{
    QStringList resultado;
    resultado.reserve(frases.size());
    for (const QString& frase : frases)
        resultado.append(servicos::minusculas_acentos(frase));
    return resultado;
}

bool contexto_na_lista(const QString& contexto, const QStringList& frases_dobradas)
{
    return !contexto.isEmpty() &&
           servicos::esta_na_lista(frases_dobradas, servicos::minusculas_acentos(contexto));
}

} // namespace

QStringList contexto_anterior(QStringView palavra)
{
    return frases_de(tabela_anterior(), palavra);
}

QStringList contexto_seguinte(QStringView palavra)
{
    return frases_de(tabela_seguinte(), palavra);
}

QString limpar_aspas_virgulas(QStringView texto)
{
    QString limpo = texto.toString();
    for (QChar& ch : limpo) {
        if (ch == u'"' || ch == u'\'' || ch == u',')
            ch = u' ';
    }
    return aparar(limpo);
}

QString tirar_pontuacao_final(QStringView texto)
{
    const QString finais = servicos::descodificar_literal(textos::txt_pontuacao_final);
    qsizetype fim = texto.size();
    while (fim > 0 && finais.contains(texto[fim - 1]))
        --fim;
    return texto.first(fim).toString();
}

qsizetype numero_palavras(QStringView frase)
{
    return frase.count(u' ') + 1;
}

QString palavras_anteriores(QStringView texto, qsizetype posicao, qsizetype n)
{
    const qsizetype antes = std::clamp<qsizetype>(posicao - 1, 0, texto.size());
    const QStringList pecas =
        servicos::separar_texto(limpar_aspas_virgulas(texto.first(antes)), u" ");
    if (n < 1 || pecas.size() < n)
        return {};
    QString resultado;
    for (qsizetype i = pecas.size() - 1; i >= pecas.size() - n; --i)
        resultado = aparar(QString(pecas[i] + u' ' + resultado));
    return resultado;
}

QString palavras_seguintes(QStringView texto, qsizetype posicao, qsizetype n)
{
    const qsizetype inicio = std::clamp<qsizetype>(posicao - 1, 0, texto.size());
    const QStringList pecas = servicos::separar_texto(aparar(texto.sliced(inicio)), u" ");
    if (n < 1 || pecas.size() < n)
        return {};
    QString resultado;
    for (qsizetype i = 0; i < n; ++i)
        resultado = aparar(QString(resultado + u' ' + pecas[i]));
    return tirar_pontuacao_final(resultado);
}

bool excepcao_contexto(QStringView palavra, QStringView linha, qsizetype posicao)
{
    const QString chave = servicos::minusculas_ascii(palavra);
    QString texto = linha.toString();
    texto.replace(u'|', u' ');
    texto =
        servicos::limpar_pontuacao(servicos::minusculas_locale(texto), servicos::Pontuacao::limpar);

    // Folding keeps the spaces, so the folded phrases give the word counts too.
    const QStringList anteriores = dobradas(contexto_anterior(chave));
    for (const QString& frase : anteriores) {
        if (contexto_na_lista(palavras_anteriores(texto, posicao, numero_palavras(frase)),
                              anteriores))
            return true;
    }

    const QStringList seguintes = dobradas(contexto_seguinte(chave));
    const qsizetype depois = posicao + palavra.size();
    for (const QString& frase : seguintes) {
        if (contexto_na_lista(palavras_seguintes(texto, depois, numero_palavras(frase)), seguintes))
            return true;
    }
    return false;
}

bool palavra_isenta(QStringView palavra)
{
    return palavra == servicos::descodificar_literal(textos::txt_palavra_isenta);
}

} // namespace regras
