// The accent detector: words with a grave accent, diaeresis or other accent Portuguese
// does not write, outside the whitelists; and words with a Portuguese accent that no list
// holds but that another accent makes a known word (reported as a wrong accent, as the
// construction pass and the accent tables do).

#include "analysis/acentos_trocados.h"
#include "analysis/detectores.h"
#include "analysis/detectores_apoio.h"
#include "analysis/listas_detectores.h"
#include "rules/excepcao_contexto.h"
#include "rules/lista_palavras.h"
#include "services/funcoes_texto.h"
#include "textos/analise.h"
#include "textos/regras.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace analise {

namespace {

// Brackets and quotes that open or close a word: "(à noite)" holds the word "à".
constexpr QStringView sinais_abertura = u"([{\u00ab\u201c\u2018\u00bf\u00a1";
constexpr QStringView sinais_fecho = u")]}\u00bb\u201d\u2019";

// The letters Portuguese never writes but in a few loans, once lowered.
constexpr QStringView letras = u"àèìòùäöë";

/// True for one of the eight letters, in either case.
bool letra_estranha(QChar c)
{
    switch (c.unicode()) {
    case u'à':
    case u'è':
    case u'ì':
    case u'ò':
    case u'ù':
    case u'ä':
    case u'ö':
    case u'ë':
    case u'À':
    case u'È':
    case u'Ì':
    case u'Ò':
    case u'Ù':
    case u'Ä':
    case u'Ö':
    case u'Ë':
        return true;
    default:
        return false;
    }
}

// The word around the 1-based position a, without the brackets and quotes around it.
servicos::PalavraNaPosicao sem_sinais_em_volta(const QString& t, qsizetype a)
{
    servicos::PalavraNaPosicao palavra = servicos::palavra_na_posicao(t, a);
    QString& w = palavra.palavra;
    qsizetype inicio = 0;
    while (inicio < w.size() && palavra.inicio + inicio < a && sinais_abertura.contains(w[inicio]))
        ++inicio;
    qsizetype fim = w.size();
    while (fim > inicio && palavra.inicio + fim - 1 > a && sinais_fecho.contains(w[fim - 1]))
        --fim;
    w = w.mid(inicio, fim - inicio);
    palavra.inicio += inicio;
    return palavra;
}

/// What the capital of the word at the 0-based i stands for: a sentence starts at the
/// subtitle's start, after a dialogue dash, after ".", ":", "!", "?" or "…", and after a full
/// stop or colon the detector's text has blanked (two blanks, or one before a line break);
/// elsewhere a capital makes a name.
Maiuscula leitura_maiuscula(QStringView t, qsizetype i)
{
    constexpr QStringView fins_frase = u".:!?\u2026";
    constexpr QStringView travessoes = u"-\u2013\u2014";
    const auto brancos_antes = [t](qsizetype& k) {
        qsizetype n = 0;
        for (; k > 0 && t[k - 1] == u' '; --k)
            ++n;
        return n;
    };
    qsizetype k = i;
    while (k > 0 && sinais_abertura.contains(t[k - 1]))
        --k;
    const qsizetype brancos = brancos_antes(k);
    if (k == 0)
        return Maiuscula::de_frase;
    const QChar c = t[k - 1];
    if (travessoes.contains(c)) {
        qsizetype j = k - 1;
        brancos_antes(j);
        return j == 0 || t[j - 1] == u'|' ? Maiuscula::de_frase : Maiuscula::de_nome;
    }
    if (c == u'|') {
        qsizetype j = k - 1;
        const qsizetype antes = brancos_antes(j);
        return j == 0 || antes > 0 || fins_frase.contains(t[j - 1]) ? Maiuscula::de_frase
                                                                    : Maiuscula::de_nome;
    }
    return fins_frase.contains(c) || brancos >= 2 ? Maiuscula::de_frase : Maiuscula::de_nome;
}

/// The word with each part that no list holds changed to the first word its accents give;
/// empty when a part gives none.
QString sugestao_conhecida(const QString& w)
{
    // The signs around the word stay as they are ("rapàz," gives "rapaz,").
    qsizetype inicio = 0;
    while (inicio < w.size() && !w[inicio].isLetter())
        ++inicio;
    qsizetype fim = w.size();
    while (fim > inicio && !w[fim - 1].isLetter())
        --fim;
    QStringList partes = w.mid(inicio, fim - inicio).split(u'-');
    for (QString& p : partes) {
        if (std::none_of(p.cbegin(), p.cend(), vogal_marcada) || regras::palavra_da_lista(p))
            continue;
        const QStringList c = palavras_por_acento(p);
        if (c.isEmpty())
            return {};
        p = c.front();
    }
    return w.left(inicio) + partes.join(u'-') + w.mid(fim);
}

bool letra_de_palavra(QChar c)
{
    return c.isLetterOrNumber();
}

/// One word (hyphens inside) at the 1-based inicio holding a Portuguese accent: each part no
/// list holds that another accent makes a known word.
void verificar_acentos(const EntradaDetector& e, RelatorErros& relator, QStringView w,
                       qsizetype inicio)
{
    if (regras::palavra_da_lista(w))
        return;
    const bool composta = std::find(w.begin(), w.end(), u'-') != w.end();
    const QList<QStringView> partes = composta ? w.split(u'-') : QList<QStringView>{w};
    qsizetype desvio = 0;
    for (qsizetype n = 0; n < partes.size(); ++n) {
        const QStringView p = partes[n];
        const qsizetype posicao = inicio + desvio;
        desvio += p.size() + 1;
        // A verb whose last consonant fell before "-lo" carries an accent of its own ("fê-lo");
        // before another pronoun it is a word of its own ("Tirêm-me").
        if (n + 1 < partes.size() && pronome_sem_consoante(partes[n + 1]))
            continue;
        if (p.size() < 2 || std::none_of(p.begin(), p.end(), vogal_marcada) ||
            std::any_of(p.begin(), p.end(), [](QChar c) { return c.isDigit(); }) ||
            (partes.size() > 1 && regras::palavra_da_lista(p)) || regras::palavra_inglesa(p))
            continue;
        // A rule may have reported the word already ("alguêm").
        const QString erro = p.toString();
        if (relator.erro_ja_registado(e.nr_linha, static_cast<int>(posicao), erro))
            continue;
        const QStringList sugestoes = palavras_por_acento(
            p, n == 0 ? leitura_maiuscula(e.texto, inicio - 1) : Maiuscula::de_nome);
        if (sugestoes.isEmpty() || regras::excepcao_contexto(erro, e.texto, posicao))
            continue;
        apoio::reportar(e.nr_linha, relator, posicao, apoio::texto(textos::txt_tipo_acento_c), erro,
                        sugestoes.join(u", "_s));
    }
}

/// The words with an acute, a circumflex or a tilde that no list holds; the eight letters of
/// the first pass are left to it.
void procurar_acentos_trocados(const EntradaDetector& e, RelatorErros& relator)
{
    const QString& t = e.texto;
    for (qsizetype i = 0; i < t.size(); ++i) {
        if (t[i].unicode() < 0xc0 || !vogal_marcada(t[i]))
            continue;
        qsizetype inicio = i;
        while (inicio > 0 &&
               (letra_de_palavra(t[inicio - 1]) ||
                (t[inicio - 1] == u'-' && inicio > 1 && letra_de_palavra(t[inicio - 2]))))
            --inicio;
        qsizetype fim = i;
        while (fim < t.size() &&
               (letra_de_palavra(t[fim]) ||
                (t[fim] == u'-' && fim + 1 < t.size() && letra_de_palavra(t[fim + 1]))))
            ++fim;
        const QStringView w = QStringView(t).sliced(inicio, fim - inicio);
        i = fim;
        // One letter ("é", "à") is the tables' business.
        if (w.size() < 2 || std::any_of(w.begin(), w.end(), [](QChar c) {
                return c.unicode() >= 0xc0 && letra_estranha(c);
            }))
            continue;
        verificar_acentos(e, relator, w, inicio + 1);
    }
}

} // namespace

void procurar_acentos(const EntradaDetector& e, RelatorErros& relator)
{
    procurar_acentos_trocados(e, relator);
    // The whitelists are fixed: built once for the program.
    static const QStringList graves = [] {
        QStringList l;
        whitelist_acentosA(l);
        return l;
    }();
    static const QStringList acentos = [] {
        QStringList l;
        whitelist_acentos(l);
        return l;
    }();
    // A text with none of the eight letters is passed over.
    if (std::none_of(e.texto.cbegin(), e.texto.cend(),
                     [](QChar c) { return c.unicode() >= 0xc0 && letra_estranha(c); }))
        return;
    const QString t = servicos::minusculas_locale(e.texto);
    const QString tipo = apoio::texto(textos::txt_tipo_acentos_percentagens);
    // "ì" and "ù" have no replacement.
    const QStringView trocas[][2] = {{u"à", u"á"}, {u"è", u"é"}, {u"ò", u"ó"},
                                     {u"ä", u"ã"}, {u"ö", u"õ"}, {u"ë", u"e"}};

    for (const QChar letra : letras) {
        const QStringView procura(&letra, 1);
        for (qsizetype a = servicos::posicao_com_pausa(procura, t, 1); a > 0;
             a = servicos::posicao_com_pausa(procura, t, a + 1)) {
            const servicos::PalavraNaPosicao palavra = sem_sinais_em_volta(t, a);
            const QString& w = palavra.palavra;
            if (w.isEmpty())
                continue;
            const bool desculpada = letra == u'à' ? servicos::esta_na_lista(graves, w)
                                                  : servicos::procurar_na_lista(w, acentos, 0) >= 0;
            if (desculpada)
                continue;
            QString sugestao;
            bool trocada = false;
            QString troca = w;
            for (const auto& [de, para] : trocas) {
                trocada = trocada || troca.contains(de);
                troca = servicos::substituir_exacto(troca, de, para);
            }
            if (trocada)
                sugestao = troca;
            // The word the lists hold that another accent gives ("rapàz": "rapaz") before the
            // letter-for-letter exchange.
            if (sugestao.isEmpty() || !regras::palavra_da_lista(sugestao))
                if (const QString conhecida = sugestao_conhecida(w); !conhecida.isEmpty())
                    sugestao = conhecida;
            const int posicao = static_cast<int>(palavra.inicio);
            if (relator.erro_ja_registado(e.nr_linha, posicao, w) ||
                regras::excepcao_contexto(w, t, palavra.inicio))
                continue;
            relator.adicionar_erro(e.nr_linha, posicao, tipo, w, sugestao);
        }
    }
}

} // namespace analise
