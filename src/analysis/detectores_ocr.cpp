// Detectors of OCR errors, quotes, isolated letters, inner capitals and translation marks.

#include "analysis/detectores.h"
#include "analysis/detectores_apoio.h"
#include "analysis/listas_detectores.h"
#include "analysis/maiusculas.h"
#include "rules/excepcao_contexto.h"
#include "services/funcoes_texto.h"
#include "services/normalizacao.h"
#include "textos/analise.h"
#include "textos/legendas.h"
#include "textos/servicos.h"

#include <QRegularExpression>
#include <QStringBuilder>
#include <algorithm>
#include <array>
#include <bitset>
#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace analise {

namespace {

using apoio::em;

/// The built-in texts the OCR detector searches for, deciphered once per run.
struct TextosOcr {
    std::pair<QString, QString> trocas[2]; ///< signs read as others first, and those others
    QString travessao;
    QString reticencias_ocr;
    QString reticencias;
};

// Names what is kept in a decoding scope.
constexpr char chave_textos_ocr = 0;

/// The same subtitle with another working text.
EntradaDetector com_texto(const EntradaDetector& e, QString texto)
{
    return {std::move(texto), e.nr_linha, e.opcoes, e.pares_maiusculas, e.origem};
}

/// The ASCII and Latin-1 units that occur in a text, so that the searches for patterns the text
/// cannot hold are passed over.
class UnidadesLatin1 {
  public:
    explicit UnidadesLatin1(QStringView texto)
    {
        for (const QChar c : texto)
            if (c.unicode() < unidades_.size())
                unidades_.set(c.unicode());
    }

    /// posicao_com_pausa(padrao, texto, 1) in that text: 0 at once when some ASCII or Latin-1
    /// unit of padrao is not in it.
    [[nodiscard]] qsizetype primeira_posicao(QStringView padrao, QStringView texto) const
    {
        const bool pode_conter = std::all_of(padrao.begin(), padrao.end(), [this](QChar c) {
            return c.unicode() >= unidades_.size() || unidades_.test(c.unicode());
        });
        return pode_conter ? servicos::posicao_com_pausa(padrao, texto, 1) : 0;
    }

  private:
    std::bitset<256> unidades_;
};

/// Every occurrence of padrao (overlapping ones too) that has no "-" before it; the type text
/// (enciphered) is deciphered only for a report.
void reportar_sem_hifen_antes(const EntradaDetector& e, const UnidadesLatin1& unidades,
                              RelatorErros& relator, const QString& padrao, const char16_t* tipo,
                              const QString& sugestao)
{
    const QStringView t = e.texto;
    for (qsizetype p = unidades.primeira_posicao(padrao, t); p > 0;
         p = servicos::posicao_com_pausa(padrao, t, p + 1))
        if (apoio::anterior(t, p) != u'-')
            apoio::reportar(e.nr_linha, relator, p, apoio::texto(tipo), padrao, sugestao);
}

/// A lone "0" read for the article "O": at the start of a line or a sentence, before a word
/// that is no unit or part of a score ("0 quê", never "0 graus", "0 a 0").
void reportar_zero_por_o(const EntradaDetector& e, RelatorErros& relator)
{
    static const QRegularExpression zero(u"(?:(?:^|\\n)(?:-\\s*)?[\"«]?|[.!?]\\s+)(0) (\\p{L}+)"_s,
                                         QRegularExpression::UseUnicodePropertiesOption);
    static const QStringList nao_artigo{u"a"_s,        u"e"_s,      u"por"_s,   u"de"_s,
                                        u"graus"_s,    u"euros"_s,  u"horas"_s, u"minutos"_s,
                                        u"segundos"_s, u"pontos"_s, u"golos"_s, u"anos"_s,
                                        u"metros"_s,   u"km"_s,     u"vezes"_s, u"dias"_s};
    if (!e.texto.contains(u'0'))
        return;
    QString t = e.texto;
    t.replace(u'|', u'\n');
    for (auto it = zero.globalMatch(t); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (!servicos::esta_na_lista(nao_artigo, m.captured(2)))
            apoio::reportar(e.nr_linha, relator, m.capturedStart(1) + 1,
                            apoio::texto(textos::txt_tipo_ocr_letra), u"0"_s, u"O"_s);
    }
}

/// The bit of a small letter a-z.
quint32 bit_letra(char16_t c)
{
    return quint32{1} << (c - u'a');
}

/// The small letters a-z that stand somewhere between two spaces in " " + the lowered text +
/// " ", with "," read as a space; one bit each. Both readings of "." at once, in one pass over
/// the text as it is: as itself (first) and as a space (second).
std::pair<quint32, quint32> letras_sozinhas(QStringView texto)
{
    struct Unidade {
        char16_t c;  ///< lowered, "," as a space
        bool espaco; ///< a space when "." is one too
    };

    const auto unidade = [](QChar c) {
        const char16_t u = c == u',' ? u' ' : servicos::minuscula_locale(c).unicode();
        return Unidade{u, u == u' ' || c == u'.'};
    };
    quint32 com_pontos = 0;
    quint32 sem_pontos = 0;
    Unidade antes{u' ', true};
    Unidade actual = texto.isEmpty() ? antes : unidade(texto.front());
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const Unidade depois = i + 1 < texto.size() ? unidade(texto[i + 1]) : Unidade{u' ', true};
        if (actual.c >= u'a' && actual.c <= u'z') {
            if (antes.c == u' ' && depois.c == u' ')
                com_pontos |= bit_letra(actual.c);
            if (antes.espaco && depois.espaco)
                sem_pontos |= bit_letra(actual.c);
        }
        antes = actual;
        actual = depois;
    }
    return {com_pontos, sem_pontos};
}

/// The bits of the letters of `letras`.
quint32 bits_letras(QStringView letras)
{
    quint32 bits = 0;
    for (const QChar c : letras)
        bits |= bit_letra(c.unicode());
    return bits;
}

/// True when a unit that minusculas_acentos lowers follows a unit that is no space: the only
/// place a capital past a word's first letter can stand once the text is cleaned, as cleaning
/// only turns units into spaces, apostrophes and hyphens.
bool maiuscula_depois_de_letra(QStringView t)
{
    for (qsizetype i = 1; i < t.size(); ++i)
        if (t[i - 1] != u' ' && servicos::minusculas_acentos_muda(t[i]))
            return true;
    return false;
}

bool pontuacao_de_sequencia(QChar c)
{
    return c == u'.' || c == u',';
}

} // namespace

void corrigir_apostrofes(const EntradaDetector& e, RelatorErros& relator)
{
    const auto apostrofe = [](QChar c) { return c == u'\'' || c == u'`' || c == QChar(0x00B4); };
    if (std::none_of(e.texto.cbegin(), e.texto.cend(), apostrofe))
        return;
    QString trabalho = e.texto;
    trabalho.replace(u'`', u'\'').replace(QChar(0x00B4), u'\'');
    const QString tipo = apoio::texto(textos::txt_tipo_apostrofes);
    for (qsizetype p = servicos::posicao_com_pausa(u"''", trabalho, 1); p > 0;
         p = servicos::posicao_com_pausa(u"''", trabalho, p + 2))
        apoio::reportar(e.nr_linha, relator, p, tipo, apoio::trecho(e.texto, p, 2), u"\""_s);
}

namespace {

/// True when the line of t that holds position fim reads as speech rather than a program's
/// label: it opens with a dash, or holds a subject pronoun or a verb of saying.
bool linha_de_fala(QStringView t, qsizetype fim)
{
    const qsizetype inicio = t.lastIndexOf(u'|', fim) + 1;
    const QStringView linha = t.mid(inicio, fim - inicio).trimmed();
    if (linha.startsWith(u'-'))
        return true;
    for (QStringView palavra : linha.split(u' ', Qt::SkipEmptyParts)) {
        while (!palavra.isEmpty() && !palavra.back().isLetter())
            palavra.chop(1);
        if (palavra.isEmpty())
            continue;
        const QString p = palavra.toString().toLower();
        static const QStringList fala{
            u"eu"_s,        u"tu"_s,        u"ele"_s,       u"ela"_s,        u"nós"_s,
            u"eles"_s,      u"elas"_s,      u"você"_s,      u"vocês"_s,      u"diz"_s,
            u"dizia"_s,     u"diziam"_s,    u"disse"_s,     u"disseram"_s,   u"dizem"_s,
            u"digo"_s,      u"pergunta"_s,  u"perguntou"_s, u"perguntava"_s, u"responde"_s,
            u"respondeu"_s, u"respondia"_s, u"gritou"_s,    u"gritava"_s,    u"escreveu"_s,
            u"escrevia"_s,  u"explicou"_s,  u"repetia"_s,   u"repetiu"_s,    u"avisou"_s,
            u"contou"_s,    u"murmurou"_s,  u"declarou"_s,  u"afirmou"_s,    u"costumava"_s};
        if (fala.contains(p))
            return true;
    }
    return false;
}

} // namespace

void detectar_pontos_finais(const EntradaDetector& e, RelatorErros& relator)
{
    // Most subtitles hold none of the four signs after a space: one pass says which occur.
    constexpr std::array<char16_t, 4> sinais = {u'.', u',', u'!', u'?'};
    const QStringView t = e.texto;
    std::array<bool, sinais.size()> ocorre{};
    bool algum = false;
    for (qsizetype i = 0; i + 1 < t.size(); ++i) {
        if (t[i] != u' ')
            continue;
        // ":" and ";" between a word in small letters and more text: "lembrem-se : nada"; not
        // a label ending its line ("Forçar versão :"), "Nome : valor", "%s : %s" nor ":=".
        // A line of speech may end in one ("O pai dizia sempre :").
        const QChar c = t[i + 1];
        const bool fim_de_linha = i + 2 == t.size() || t[i + 2] == u'|';
        if ((c == u':' || c == u';') && i > 0 && t[i - 1].isLower() &&
            ((i + 2 < t.size() && t[i + 2] == u' ') ||
             (c == u':' && fim_de_linha && linha_de_fala(t, i)))) {
            qsizetype inicio = i;
            while (inicio > 0 && (t[inicio - 1].isLower() || t[inicio - 1] == u'-'))
                --inicio;
            if (inicio == 0 || t[inicio - 1] == u' ' || t[inicio - 1] == u'|')
                apoio::reportar(e.nr_linha, relator, i + 1,
                                apoio::texto(textos::txt_tipo_espaco_pontuacao),
                                t.mid(i, 2).toString(), QString(c));
        }
        for (std::size_t k = 0; k < sinais.size(); ++k) {
            if (t[i + 1] == sinais[k]) {
                ocorre[k] = true;
                algum = true;
            }
        }
    }
    if (!algum)
        return;
    const UnidadesLatin1 unidades(t);
    for (std::size_t k = 0; k < sinais.size(); ++k) {
        if (!ocorre[k])
            continue;
        const QString sinal{QChar(sinais[k])};
        reportar_sem_hifen_antes(e, unidades, relator, u' ' + sinal,
                                 textos::txt_tipo_espaco_pontuacao, sinal);
    }
}

void detectar_marca_traducao(const QString& marca, const QString& sugestao,
                             const EntradaDetector& e, RelatorErros& relator)
{
    // A text without the mark's first unit is passed over before the set of its units is made.
    if (marca.isEmpty() || !e.texto.contains(marca.front()))
        return;
    reportar_sem_hifen_antes(e, UnidadesLatin1(e.texto), relator, marca,
                             textos::txt_tipo_marca_traducao, sugestao);
}

void detectar_virgula_inicial(const EntradaDetector& e, RelatorErros& relator)
{
    if (e.texto.startsWith(u','))
        apoio::reportar(e.nr_linha, relator, 1, apoio::texto(textos::txt_tipo_virgula_inicial),
                        u","_s, {});
}

void detectar_traducao_auto(const EntradaDetector& e, RelatorErros& relator)
{
    detectar_marca_traducao(apoio::texto(textos::txt_marca_traducao), {}, e, relator);
    detectar_virgula_inicial(e, relator);
}

void detectar_OCR_erros(const EntradaDetector& e, RelatorErros& relator)
{
    reportar_zero_por_o(e, relator);
    const auto textos_ocr = servicos::derivado_no_escopo<TextosOcr>(&chave_textos_ocr, [] {
        using apoio::texto;
        return TextosOcr{{{texto(textos::txt_sinal_03), texto(textos::txt_troca_a)},
                          {texto(textos::txt_sinal_04), texto(textos::txt_troca_b)}},
                         texto(textos::txt_ocr_travessao),
                         texto(textos::txt_ocr_reticencias),
                         texto(textos::txt_reticencias)};
    });
    QString w = e.texto;
    w.replace(u'|', u' ');
    for (const auto& [de, troca] : textos_ocr->trocas) {
        if (servicos::pode_ocorrer(w, de))
            w = servicos::substituir(w, de, troca);
    }

    // Wrong punctuation pairs; overlapping hits count ("---" holds "--" twice).
    const QString& reticencias = textos_ocr->reticencias;
    const QString pares[][2] = {
        {textos_ocr->travessao, u"-"_s},
        {u"--"_s, u"-"_s},
        {u".:"_s, u":"_s},
        {u",:"_s, u":"_s},
        {textos_ocr->reticencias_ocr, reticencias},
    };
    for (const UnidadesLatin1 unidades(w); const auto& [padrao, sugestao] : pares)
        for (qsizetype p = unidades.primeira_posicao(padrao, w); p > 0;
             p = servicos::posicao_com_pausa(padrao, w, p + 1))
            apoio::reportar(e.nr_linha, relator, p, apoio::texto(textos::txt_tipo_ocr_pares),
                            padrao, sugestao);

    w.replace(u':', u' ');

    // Punctuation runs, extended over the "." and "," that follow them.
    for (const UnidadesLatin1 unidades(w);
         const QStringView padrao : {u"?.", u"!.", u"!,", u".,", u"\u00A4", u"\u00A5", u"\u00BF"}) {
        const bool tira_pontos = padrao == u"?." || padrao == u"!.";
        for (qsizetype q = unidades.primeira_posicao(padrao, w); q > 0;) {
            qsizetype fim = q + 1;
            while (pontuacao_de_sequencia(em(w, fim)))
                ++fim;
            const QString sequencia = apoio::trecho(w, q, fim - q);
            if (!sequencia.contains(reticencias)) {
                const QString sugestao =
                    tira_pontos ? servicos::substituir_exacto(sequencia, u".", u"") : QString();
                apoio::reportar(e.nr_linha, relator, q,
                                apoio::texto(textos::txt_tipo_ocr_sequencias), sequencia, sugestao);
            }
            // From the first character after the run, so a run that repeats at once is found.
            q = servicos::posicao_com_pausa(padrao, w, fim);
        }
    }

    const EntradaDetector trabalho = com_texto(e, w);
    detectar_aspas_repetidas(trabalho, relator);
    detectar_letras_isoladas(trabalho, relator);
    detectar_letras_maiusculas_meio(trabalho, relator);
}

void detectar_aspas_repetidas(const EntradaDetector& e, RelatorErros& relator)
{
    apoio::reportar_repeticoes(e, relator, u'"', textos::txt_tipo_aspas_repetidas);
}

namespace {

/// True when the letter at `k` is a capital with a full stop, joined to another such letter:
/// initials ("J.T.", "E.U.A.").
bool inicial(QStringView t, qsizetype k)
{
    const auto letra_ponto = [t](qsizetype j) {
        return j >= 0 && j + 1 < t.size() && t[j].isUpper() && t[j + 1] == u'.';
    };
    return letra_ponto(k) && (letra_ponto(k - 2) || letra_ponto(k + 2));
}

} // namespace

void detectar_letras_isoladas(const EntradaDetector& e, RelatorErros& relator)
{
    // "d" first, with the full stops in place ("d." is no lone letter), then the rest.
    constexpr QStringView primeira = u"d";
    constexpr QStringView restantes = u"bcfghijklmnpqrstuvwxyz";
    const auto [com_pontos, sem_pontos] = letras_sozinhas(e.texto);
    const quint32 sozinhas_primeira = com_pontos & bits_letras(primeira);
    const quint32 sozinhas_restantes = sem_pontos & bits_letras(restantes);
    if (sozinhas_primeira == 0 && sozinhas_restantes == 0)
        return;

    QString t = e.texto;
    t.replace(u',', u' ');
    t = QChar(u' ') % servicos::minusculas_locale(t) % QChar(u' ');

    const auto procurar = [&](QStringView letras, quint32 sozinhas) {
        for (const QChar letra : letras) {
            if ((sozinhas & bit_letra(letra.unicode())) == 0)
                continue;
            const char16_t unidades[] = {u' ', letra.unicode(), u' '};
            const QStringView procura(unidades, 3);
            for (qsizetype p = servicos::posicao_com_pausa(procura, t, 1); p > 0;
                 p = servicos::posicao_com_pausa(procura, t, p + 1)) {
                const QString erro(letra);
                if (regras::excepcao_contexto(erro, e.texto, p) || inicial(e.texto, p - 1))
                    continue;
                apoio::reportar(e.nr_linha, relator, p,
                                apoio::texto(textos::txt_tipo_letra_isolada), erro, {});
            }
        }
    };
    procurar(primeira, sozinhas_primeira);
    t.replace(u'.', u' ');
    procurar(restantes, sozinhas_restantes);
}

void detectar_letras_maiusculas_meio(const EntradaDetector& e, RelatorErros& relator)
{
    if (!maiuscula_depois_de_letra(e.texto))
        return;
    QString t = servicos::limpar_pontuacao(e.texto, servicos::Pontuacao::limpar, e.origem);
    const QString marca = apoio::texto(textos::txt_marca_maiusculas);
    if (servicos::pode_ocorrer(t, marca))
        t = servicos::substituir(t, marca, QString(marca.size(), u' '));
    t.replace(u'\'', u' ');
    // Folded once (length kept): a word with no capital after its first letter is passed over.
    const QString dobrado = servicos::minusculas_acentos(t);

    qsizetype inicio = 1;
    for (const QStringView palavra : QStringView(t).tokenize(u' ')) {
        const qsizetype posicao = inicio;
        inicio += palavra.size() + 1;
        if (palavra.size() < 2 ||
            QStringView(dobrado).sliced(posicao, palavra.size() - 1) == palavra.sliced(1))
            continue;
        const QString w = palavra.toString();
        QString v = w;
        // A compound such as "Guarda-Chuva" or "Trás-os-Montes" is tested with a small
        // letter after each hyphen.
        if (w.size() > 1 && servicos::maiusculas_ascii(w) != w) {
            for (qsizetype hifen = w.indexOf(u'-'); hifen >= 0 && hifen < w.size() - 1;
                 hifen = w.indexOf(u'-', hifen + 1))
                v = v.left(hifen + 1) + servicos::minusculas_ascii(v.mid(hifen + 1, 1)) +
                    v.mid(hifen + 2);
        }
        if (servicos::maiusculas_ascii(v) == v)
            continue; // capitals, numbers, empty pieces
        const QString dobrada = servicos::minusculas_acentos(v);
        if (dobrada == v || dobrada == servicos::minusculas_acentos(v.left(1)) + v.mid(1))
            continue; // no capital, or only the first letter
        static const QStringList excepcoes = lista_excepcoes_maiusculas();
        if (servicos::procurar_na_lista(w, excepcoes, 0) >= 0)
            continue;
        QString sugestao = e.pares_maiusculas.sugestao(w);
        if (sugestao.isEmpty())
            sugestao = servicos::minusculas_acentos(w);
        apoio::reportar(e.nr_linha, relator, posicao,
                        apoio::texto(textos::txt_tipo_maiusculas_meio), w, sugestao);
    }
}

} // namespace analise
