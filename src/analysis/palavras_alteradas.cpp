#include "analysis/acentos_trocados.h"
#include "analysis/construcoes_interno.h"
#include "analysis/detectores.h"
#include "analysis/detectores_apoio.h"
#include "analysis/formas_ocr.h"
#include "analysis/numerais_escritos.h"
#include "rules/classes_palavras.h"
#include "rules/lista_palavras.h"
#include "textos/regras.h"

#include <QStringList>
#include <algorithm>
#include <array>
#include <initializer_list>
#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace analise {

namespace {

// The letters an accent change turns into each other.
constexpr std::array<QStringView, 6> familias_acento{u"aáàâã", u"eéêè", u"iíì",
                                                     u"oóôõò", u"uúù",  u"cç"};

QStringView familia(QChar c)
{
    for (QStringView f : familias_acento)
        if (f.contains(c))
            return f;
    return {};
}

bool tem_marca(QStringView w)
{
    return std::any_of(w.begin(), w.end(), [](QChar c) {
        return c.unicode() >= 0xc0 && !familia(c.toLower()).isEmpty();
    });
}

/// A common word not yet among the candidates, after them.
void juntar_candidato(QStringList& candidatos, const QString& c)
{
    if (!candidatos.contains(c) && regras::palavra_comum(c))
        candidatos << c;
}

/// The candidates with one occurrence of a pair's first text replaced by its second, each
/// occurrence and pair in turn.
void juntar_trocas(QStringList& candidatos, const QString& w,
                   std::initializer_list<std::pair<QString, QString>> trocas)
{
    for (const auto& [lido, certo] : trocas)
        for (qsizetype i = w.indexOf(lido); i >= 0; i = w.indexOf(lido, i + 1)) {
            QString v = w;
            v.replace(i, lido.size(), certo);
            juntar_candidato(candidatos, v);
        }
}

/// The words one accent change away (a mark added, removed or changed, "c" <-> "ç"), and the
/// "-ção"/"-ções" endings written without both marks.
QStringList variantes_acento(const QString& w)
{
    QStringList r;
    QString v = w; // one copy, each letter changed in place and put back
    for (qsizetype i = 0; i < w.size(); ++i) {
        const QStringView f = familia(w[i]);
        for (const QChar c : f) {
            // An acute, a tilde or a cedilla is not taken away: "píxeis", "pára" are spellings,
            // not slips.
            if (c == w[i] || (c.unicode() < 0x80 && QStringView(u"áéíóúãõç").contains(w[i])))
                continue;
            v[i] = c;
            juntar_candidato(r, v);
        }
        v[i] = w[i];
    }
    for (const auto& [sem, com] : {std::pair{u"cao"_s, u"ção"_s}, std::pair{u"coes"_s, u"ções"_s},
                                   std::pair{u"caes"_s, u"ções"_s}})
        if (w.endsWith(sem))
            juntar_candidato(r, w.chopped(sem.size()) + com);
    return r;
}

/// The words a misreading of look-alike letters away: "l" for "I" (or the reverse) at the
/// start, else the shapes of formas_ocr.h; so_juncoes keeps to the letters merged or split.
QStringList variantes_ocr(const QString& w, QStringView original, bool so_juncoes)
{
    if (original.size() > 2 && (original[0] == u'l' || original[0] == u'I') &&
        so_minusculas(original.mid(1))) {
        QStringList r;
        QString v = w;
        v[0] = original[0] == u'l' ? u'i' : u'l';
        juntar_candidato(r, v);
        if (!r.isEmpty())
            return r;
    }
    return correccoes_ocr(w, so_juncoes);
}

/// The words of v that are frequent ones.
QStringList so_frequentes(QStringList v)
{
    v.removeIf([](const QString& c) { return !regras::palavra_frequente(c); });
    return v;
}

/// The words one common spelling slip away: "s" for "z" and back, "ss" for "ç" and back.
QStringList variantes_grafia(const QString& w)
{
    QStringList r;
    juntar_trocas(r, w,
                  {std::pair{u"z"_s, u"s"_s}, std::pair{u"s"_s, u"z"_s}, std::pair{u"ss"_s, u"ç"_s},
                   std::pair{u"ç"_s, u"ss"_s}});
    return r;
}

/// Letters that a misread digit stands for: "medicament0", "c0nheço", "ajudant3s".
QStringList variantes_algarismos(const QString& w)
{
    static const std::array<QStringView, 10> letras{u"o", u"li", u"z", u"e", u"a",
                                                    u"s", u"b",  u"t", u"b", u"g"};
    QStringList formas{QString()};
    for (const QChar c : w) {
        QStringList seguintes;
        const QStringView opcoes =
            c.isDigit() ? letras[static_cast<std::size_t>(c.digitValue())] : QStringView(&c, 1);
        for (const QString& f : formas)
            for (const QChar l : opcoes)
                seguintes << f + l;
        formas = std::move(seguintes);
        if (formas.size() > 16)
            return {};
    }
    QStringList r;
    for (const QString& f : formas)
        juntar_candidato(r, f);
    return r;
}

/// What follows a word.
enum class Depois {
    palavra,      ///< another word, with no sign between
    fim_de_frase, ///< ".", "!", "?", "…" or the subtitle's end: a sentence of its own
    sinal,        ///< a comma or another sign
};

/// Where a word stands, for what its capital may mean.
struct Lugar {
    bool inicio_frase = false;
    /// The next word follows in small letters with no sign between: no vocative ("Yago,"), no
    /// name or title of several capitalised words ("Riyal Saudita").
    bool seguida_de_minuscula = false;
    Depois depois = Depois::palavra;
    /// A small Portuguese word in capitals next to it, with no sign between ("AREA DE").
    bool entre_portuguesas = false;
};

/// What follows the word p of the text t: the first character after it that is no blank nor
/// line break.
Depois depois_de(QStringView t, const PalavraTexto& p)
{
    for (qsizetype i = p.inicio - 1 + p.texto.size(); i < t.size(); ++i) {
        const QChar c = t[i];
        if (c == u' ' || c == u'\t' || c == u'|')
            continue;
        if (QStringView(u".!?\u2026").contains(c))
            return Depois::fim_de_frase;
        return c.isLetterOrNumber() ? Depois::palavra : Depois::sinal;
    }
    return Depois::fim_de_frase;
}

/// The one name of the lists an accent away from w, in small letters ("evora": "Évora").
QStringList nomes_por_acento(const QString& w)
{
    QStringList r;
    QString v = w;
    for (qsizetype i = 0; i < w.size(); ++i) {
        if (w[i].unicode() >= 0x80)
            continue;
        for (const QChar c : familia(w[i])) {
            if (c.unicode() < 0x80 || c == u'ç' || QStringView(u"àèìòù").contains(c))
                continue;
            v[i] = c;
            if (regras::presenca_na_lista(v) == regras::Presenca::nome && !r.contains(v))
                r << v;
        }
        v[i] = w[i];
    }
    if (r.size() != 1)
        return {};
    r.front()[0] = r.front()[0].toUpper();
    return r;
}

/// A word in capitals that no list holds and that an added or changed accent makes known
/// ("FARMACIA", "ESTÀ"): an acronym seldom turns into a word so.
void verificar_maiusculas(const EntradaDetector& e, RelatorErros& relator, QStringView w,
                          qsizetype inicio, bool entre_portuguesas, bool acento_no_radical = false)
{
    if (w.size() < 4 || !std::all_of(w.begin(), w.end(), [](QChar c) { return c.isUpper(); }))
        return;
    const QString minus = w.toString().toLower();
    // An English word is meant, unless Portuguese words stand by it ("AREA DE"): then the
    // frequent Portuguese word with its accent.
    const bool inglesa = regras::palavra_inglesa(minus);
    if (inglesa && !entre_portuguesas)
        return;
    // A wrong mark: the best changes of marks first ("ESTÀ": "ESTÁ", then "ESTA").
    const bool marcada = tem_marca(w);
    QStringList sugestoes = marcada ? palavras_por_acento(w) : variantes_acento(minus);
    if (inglesa)
        sugestoes.removeIf([&minus, acento_no_radical](const QString& c) {
            if (!regras::palavra_frequente(c))
                return true;
            if (!acento_no_radical || c.size() != minus.size())
                return false;
            qsizetype k = 0;
            while (k < c.size() && c[k] == minus[k])
                ++k;
            return k >= c.size() - 2;
        });
    else if (sugestoes.isEmpty() && !marcada)
        sugestoes = nomes_por_acento(minus);
    if (sugestoes.isEmpty() || sugestoes.size() > 3)
        return;
    const int posicao = static_cast<int>(inicio);
    if (relator.erro_ja_registado(e.nr_linha, posicao, w.toString()))
        return;
    for (QString& c : sugestoes)
        c = c.toUpper();
    apoio::reportar(
        e.nr_linha, relator, inicio,
        apoio::texto(marcada ? textos::txt_tipo_acento_c : textos::txt_tipo_falta_acento),
        w.toString(), sugestoes.join(u", "_s));
}

/// A vowel alone with a grave accent, which no word carries but "à": "È velho" for "É velho".
void verificar_letra(const EntradaDetector& e, RelatorErros& relator, QStringView w,
                     qsizetype inicio)
{
    if (!e.opcoes.construcoes_acentos)
        return;
    const QChar c = w[0].toLower();
    const QString sugestao = c == u'è' ? u"é"_s : c == u'ò' ? u"ó"_s : QString();
    if (sugestao.isEmpty() ||
        relator.erro_ja_registado(e.nr_linha, static_cast<int>(inicio), w.toString()))
        return;
    apoio::reportar(e.nr_linha, relator, inicio, apoio::texto(textos::txt_tipo_acento_c),
                    w.toString(), caixa_de(sugestao, w));
}

/// One word the lists may lack: the finding of the first kind of change that makes it one.
void verificar_palavra(const EntradaDetector& e, RelatorErros& relator, QStringView w,
                       qsizetype inicio, Lugar lugar)
{
    const OpcoesAnalise& o = e.opcoes;
    const bool inicio_frase = lugar.inicio_frase;
    if (w.size() == 1) {
        verificar_letra(e, relator, w, inicio);
        return;
    }
    // Two letters without a mark ("ja", "so") are the tables' business.
    if (w.size() < 3 && !tem_marca(w))
        return;
    const auto algarismos = std::count_if(w.begin(), w.end(), [](QChar c) { return c.isDigit(); });
    // A number, or a word with more digits than one misreading makes ("mp3", "4x4").
    if (algarismos > 0 && (algarismos > 2 || algarismos * 2 >= w.size() || !w.front().isLetter()))
        return;
    const regras::Presenca presenca = regras::presenca_na_lista(w);
    if (presenca == regras::Presenca::comum) {
        // A word in capitals that English writes too ("AREA", of "arear"), among Portuguese
        // words: the frequent word with an accent before its last syllable ("ÁREA"; "PAPA"
        // stays).
        if (lugar.entre_portuguesas && algarismos == 0 && o.construcoes_acentos &&
            !so_minusculas(w.mid(1)) && regras::palavra_inglesa(w))
            verificar_maiusculas(e, relator, w, inicio, true, true);
        return;
    }
    // A word in capitals is an acronym, unless only an accent is missing; a capital inside is a
    // name or a brand.
    if (!so_minusculas(w.mid(1))) {
        if (presenca == regras::Presenca::ausente && algarismos == 0 && o.construcoes_acentos)
            verificar_maiusculas(e, relator, w, inicio, lugar.entre_portuguesas);
        return;
    }
    const QString minus = w.toString().toLower();
    // A name or a loan written as in English ("cache", "online") is no slip; in small letters,
    // a name may be a misreading of a frequent word ("bonn": "bom").
    const bool conhecida =
        presenca == regras::Presenca::nome || (algarismos == 0 && regras::palavra_inglesa(minus));
    if (conhecida && (!w[0].isLower() || algarismos > 0 || !o.construcoes_ocr))
        return;
    // A capital word inside a sentence is a name: only misreadings of the letters. At a
    // sentence's start the capital says nothing, but a name stands alone there ("Yago,") or
    // before other capitals.
    const bool nome = w[0].isUpper() && !inicio_frase;
    const bool so_juncoes = w[0].isUpper() && !(inicio_frase && lugar.seguida_de_minuscula);
    // A sentence of one word ("Ohrigada."), or a long one before a sign, is no name before
    // others: a frequent word one swap away is meant. A vocative before a comma may be a name
    // ("Yago,").
    const bool trocas_antes_de_sinal = so_juncoes && inicio_frase &&
                                       ((lugar.depois == Depois::fim_de_frase && w.size() >= 5) ||
                                        (lugar.depois == Depois::sinal && w.size() >= 6));
    QStringList sugestoes;
    const char16_t* tipo = nullptr;
    if (conhecida) {
        sugestoes = so_frequentes(correccoes_ocr(minus, true));
        tipo = textos::txt_tipo_erro_ocr_b;
    }
    else if (algarismos > 0) {
        if (o.construcoes_ocr) {
            sugestoes = variantes_algarismos(minus);
            tipo = textos::txt_tipo_erro_ocr_b;
        }
    }
    else {
        // A word with an accent may carry the wrong one, a name too ("Amêlia").
        if (o.construcoes_acentos && tem_marca(w)) {
            sugestoes = palavras_por_acento(w, nome ? Maiuscula::de_nome : Maiuscula::de_frase);
            tipo = textos::txt_tipo_acento_c;
        }
        if (sugestoes.isEmpty() && o.construcoes_acentos && !nome) {
            sugestoes = variantes_acento(minus);
            tipo = tem_marca(w) ? textos::txt_tipo_acento_c : textos::txt_tipo_falta_acento;
        }
        if (sugestoes.isEmpty() && o.construcoes_erros_comuns && !nome) {
            sugestoes = numerais_proximos(minus);
            tipo = textos::txt_tipo_erro_comum;
        }
        if (sugestoes.isEmpty() && o.construcoes_ocr) {
            sugestoes = variantes_ocr(minus, w, so_juncoes);
            if (sugestoes.isEmpty() && trocas_antes_de_sinal)
                sugestoes = so_frequentes(variantes_ocr(minus, w, false));
            tipo = textos::txt_tipo_erro_ocr_b;
        }
        if (sugestoes.isEmpty() && o.construcoes_erros_comuns && !nome && w.size() >= 4) {
            sugestoes = variantes_grafia(minus);
            tipo = textos::txt_tipo_erro_comum;
        }
    }
    if (sugestoes.isEmpty() || sugestoes.size() > 3)
        return;
    // A rule or the accent detector may have reported the word already.
    const int posicao = static_cast<int>(inicio);
    if (relator.erro_ja_registado(e.nr_linha, posicao, w.toString()) ||
        relator.erro_ja_registado(e.nr_linha, posicao, minus))
        return;
    // The capital stays; a small "l" read for a capital "I" gives one back.
    if (w[0].isUpper() || (w[0] == u'l' && sugestoes.front().startsWith(u'i')))
        for (QString& s : sugestoes)
            s[0] = s[0].toUpper();
    apoio::reportar(e.nr_linha, relator, inicio, apoio::texto(tipo), w.toString(),
                    sugestoes.join(u", "_s));
}

/// A verb before a joined pronoun ("Despaclia-te"): its accent may be one the lists lack
/// ("deixá-lo"), but not its letters. Only a word with no mark that no accent makes known, read
/// back as a word with a verb reading.
void verificar_verbo_com_pronome(const EntradaDetector& e, RelatorErros& relator, QStringView w,
                                 qsizetype inicio)
{
    if (w.size() < 4 || tem_marca(w) || !so_minusculas(w.mid(1)) ||
        regras::presenca_na_lista(w) != regras::Presenca::ausente)
        return;
    const QString minus = w.toString().toLower();
    if (regras::palavra_inglesa(minus) || !variantes_acento(minus).isEmpty())
        return;
    QStringList sugestoes = correccoes_ocr(minus, false);
    sugestoes.removeIf([](const QString& c) { return regras::e_nome(c); });
    if (sugestoes.size() != 1 ||
        relator.erro_ja_registado(e.nr_linha, static_cast<int>(inicio), w.toString()))
        return;
    apoio::reportar(e.nr_linha, relator, inicio, apoio::texto(textos::txt_tipo_erro_ocr_b),
                    w.toString(), caixa_de(sugestoes.front(), w));
}

/// The hours a clock names: "às sete", "às vinte e duas".
bool hora(QStringView w)
{
    return uma_de(w, {u"duas", u"três", u"quatro", u"cinco", u"seis", u"sete", u"oito", u"nove",
                      u"dez", u"onze", u"doze", u"treze", u"catorze", u"quinze", u"dezasseis",
                      u"dezassete", u"dezoito", u"dezanove", u"vinte"});
}

/// What follows an hour only on a clock: "e meia", "e um quarto", "e dez", "menos cinco",
/// "em ponto", "da tarde".
bool depois_de_hora(const Palavras& w, std::size_t i)
{
    const auto palavra = [&w](std::size_t k) {
        return k < w.size() && !w[k].pontuacao_antes ? w[k].texto : QStringView();
    };
    const QStringView a = palavra(i);
    const QStringView b = palavra(i + 1);
    if (a == u"e")
        return uma_de(b, {u"meia", u"um", u"cinco", u"dez", u"quinze", u"vinte", u"trinta",
                          u"quarenta", u"cinquenta"});
    if (a == u"da")
        return uma_de(b, {u"manhã", u"tarde", u"noite", u"madrugada"});
    return a == u"menos" || (a == u"em" && b == u"ponto");
}

/// The end of a clause after the word at i: the subtitle's end or a sign.
bool fim_de_oracao(const Palavras& w, std::size_t i)
{
    return i + 1 >= w.size() || w[i + 1].pontuacao_antes;
}

bool determinante(QStringView w)
{
    return uma_de(w, {u"o",      u"a",     u"os",     u"as",     u"um",      u"uma",     u"uns",
                      u"umas",   u"este",  u"esta",   u"estes",  u"estas",   u"esse",    u"essa",
                      u"esses",  u"essas", u"aquele", u"aquela", u"aqueles", u"aquelas", u"meu",
                      u"minha",  u"meus",  u"minhas", u"teu",    u"tua",     u"teus",    u"tuas",
                      u"seu",    u"sua",   u"seus",   u"suas",   u"nosso",   u"nossa",   u"nossos",
                      u"nossas", u"vosso", u"vossa",  u"vossos", u"vossas",  u"do",      u"da",
                      u"dos",    u"das",   u"no",     u"na",     u"nas",     u"ao",      u"à",
                      u"aos",    u"às",    u"pelo",   u"pela",   u"pelos",   u"pelas",   u"num",
                      u"numa",   u"dum",   u"duma"});
}

bool determinante_feminino(QStringView w)
{
    return uma_de(w,
                  {u"a",      u"as",      u"uma",   u"umas",   u"esta", u"estas", u"essa", u"essas",
                   u"aquela", u"aquelas", u"minha", u"minhas", u"tua",  u"tuas",  u"sua",  u"suas",
                   u"nossa",  u"nossas",  u"vossa", u"vossas", u"da",   u"das",   u"na",   u"nas",
                   u"à",      u"às",      u"pela",  u"pelas",  u"numa", u"duma"});
}

/// The noun or adjective that an accent makes of the bare verb form w, in the number asked.
QString nome_com_acento(QStringView w, bool plural)
{
    for (const QString& c : variantes_acento(w.toString()))
        if (regras::e_nome(c) && c.endsWith(u's') == plural)
            return c;
    return {};
}

/// The noun a determiner shows a bare verb form to be ("o radio": "rádio", "as suas analises":
/// "análises"), in the determiner's number; empty when "o", "a", "os", "as" may be a pronoun
/// before the verb ("que a critica", "ele o publico").
QString nome_depois_de_determinante(const EntradaDetector& e, const Palavras& w, std::size_t k)
{
    const QStringView det = w[k - 1].texto;
    const bool plural = det.endsWith(u's');
    const QString nome = nome_com_acento(w[k].texto, plural);
    if (nome.isEmpty() || !uma_de(det, {u"o", u"a", u"os", u"as"}))
        return nome;
    const QStringView antes = k >= 2 && !w[k - 1].pontuacao_antes ? w[k - 2].texto : QStringView();
    if (pronome_sujeito(antes))
        return {};
    // A verb the dialogue never uses ("cientificar") is read as its noun or adjective after a
    // word that may also draw a pronoun ("Só a cientifica"), but not right after a negation or
    // a question word ("Não a pronuncia", "Como a pronuncia?").
    if (regras::e_forma_de_verbo_raro(w[k].texto))
        return uma_de(antes,
                      {u"não",    u"nunca", u"jamais", u"nem",    u"já",     u"se",     u"que",
                       u"quem",   u"como",  u"onde",   u"quando", u"porque", u"também", u"ainda",
                       u"sempre", u"me",    u"te",     u"lhe",    u"nos",    u"vos",    u"lhes"})
                   ? QString()
                   : nome;
    return atrator_na_oracao(e.texto, w[k - 1].inicio) ? QString() : nome;
}

/// True when the line of the text t that holds the word p is written in capitals, with more than
/// the word itself: a sign or a shout, where an accent is often left out.
bool linha_em_maiusculas(QStringView t, const PalavraTexto& p)
{
    qsizetype a = p.inicio - 1;
    qsizetype b = a + p.texto.size();
    while (a > 0 && t[a - 1] != u'|')
        --a;
    while (b < t.size() && t[b] != u'|')
        ++b;
    qsizetype letras = 0;
    for (const QChar c : t.sliced(a, b - a)) {
        if (c.isLower())
            return false;
        letras += c.isLetter() ? 1 : 0;
    }
    return letras > p.texto.size() + 3;
}

/// "E" for "É" in a line in capitals: after a subject pronoun that opens the clause ("ISTO E
/// UMA VERGONHA", "O QUE E ISSO"), before a predicate of determiners, nouns, adjectives and
/// prepositions only, where "e" would join a second subject to a verb still to come.
bool verbo_ser_em_maiusculas(const EntradaDetector& e, const Palavras& w, std::size_t k)
{
    if (w[k].texto != u"E" || k == 0 || k + 1 >= w.size() || w[k].pontuacao_antes ||
        w[k + 1].pontuacao_antes || !linha_em_maiusculas(e.texto, w[k]))
        return false;
    const QStringView sujeito = w[k - 1].texto;
    std::size_t inicio = k - 1;
    if (igual(sujeito, u"que") && k >= 2 && igual(w[k - 2].texto, u"o") &&
        !w[k - 1].pontuacao_antes)
        inicio = k - 2;
    else if (!uma_de(sujeito, {u"isto", u"isso", u"aquilo", u"tudo", u"ele", u"ela", u"você",
                               u"quem", u"qual", u"onde"}))
        return false;
    if (inicio > 0 && !w[inicio].pontuacao_antes && !w[inicio].inicio_frase &&
        !uma_de(w[inicio - 1].texto, {u"mas", u"porque", u"pois", u"que", u"se"}))
        return false;
    for (std::size_t j = k + 1; j < w.size() && (j == k + 1 || !w[j].pontuacao_antes); ++j) {
        const QString m = w[j].texto.toString().toLower();
        const bool predicado =
            determinante(m) || regras::e_nome(m) ||
            uma_de(m,
                   {u"de",       u"em",    u"com",     u"para",    u"por",  u"sem",    u"até",
                    u"muito",    u"tão",   u"mesmo",   u"bem",     u"mais", u"menos",  u"demasiado",
                    u"bastante", u"só",    u"apenas",  u"isto",    u"isso", u"aquilo", u"aqui",
                    u"ali",      u"agora", u"verdade", u"mentira", u"tudo"});
        if (!predicado)
            return false;
    }
    return true;
}

/// A word the lists hold that its neighbours show to lack an accent: "nos" after a preposition
/// with nothing after it ("para nós."), "esta" before an article ("Aqui está a"), "as" before
/// an hour ("o voo às sete"), a verb form after a determiner that an accent makes a noun.
void verificar_acento_em_contexto(const EntradaDetector& e, const Palavras& w, std::size_t k,
                                  RelatorErros& relator)
{
    const PalavraTexto& p = w[k];
    const QStringView antes = k > 0 && !p.pontuacao_antes ? w[k - 1].texto : QStringView();
    const QStringView depois =
        k + 1 < w.size() && !w[k + 1].pontuacao_antes ? w[k + 1].texto : QStringView();
    QString sugestao;
    if (p.texto.size() >= 4 && determinante(antes) && so_minusculas(p.texto) &&
        regras::e_forma_verbal_de_nome(p.texto, determinante_feminino(antes))) {
        sugestao = nome_depois_de_determinante(e, w, k);
    }
    else if (p.texto.size() >= 6 && so_minusculas(antes) && !determinante(antes) &&
             (regras::e_nome(antes) || regras::e_nome_verbal(antes)) && so_minusculas(p.texto) &&
             regras::e_forma_de_verbo_raro(p.texto) &&
             (fim_de_oracao(w, k) ||
              uma_de(depois, {u"de", u"do", u"da", u"dos", u"das", u"em", u"no", u"na", u"nos",
                              u"nas", u"e", u"ou", u"que", u"para", u"com"}))) {
        // After a noun and before no object, an adjective whose bare form is a rare verb ("uma
        // revista cientifica."); a verb may have the noun as its subject ("a ordem contraria a
        // minha").
        sugestao = nome_com_acento(p.texto, p.texto.endsWith(u's'));
    }
    else if (verbo_ser_em_maiusculas(e, w, k)) {
        sugestao = u"É"_s;
    }
    else if (igual(p.texto, u"nos") && so_minusculas(p.texto.mid(1))) {
        // After a preposition, the stressed pronoun; before an infinitive it is the object ("para
        // nos ajudar"). Before "ser" or "estar" in the first person plural, which take no such
        // object, the subject.
        const bool depois_de_preposicao =
            uma_de(antes, {u"para", u"por", u"sem", u"entre", u"contra", u"sobre", u"de", u"até",
                           u"perante", u"após", u"desde", u"sob"}) &&
            (fim_de_oracao(w, k) ||
             uma_de(depois, {u"dois", u"três", u"todos", u"mesmos", u"próprios", u"outros"}));
        const bool sujeito =
            uma_de(depois, {u"somos", u"estamos", u"éramos", u"estávamos", u"seremos", u"estaremos",
                            u"seríamos", u"estaríamos", u"estivemos"});
        if (depois_de_preposicao || sujeito)
            sugestao = caixa_de(u"nós"_s, p.texto);
    }
    else if (igual(p.texto, u"esta") && so_minusculas(p.texto.mid(1))) {
        // The demonstrative stands before a noun, not before an article, but as an object it
        // may ("tornar esta a principal", "preferir esta a outra"): only where a subject or a
        // clause's start leaves the verb's place.
        const bool lugar_de_verbo =
            antes.isEmpty() || pronome_sujeito(antes) || regras::e_nome(antes) ||
            (maiuscula_inicial(antes) && !w[k - 1].inicio_frase) ||
            uma_de(antes,
                   {u"que",  u"aqui",   u"ali",  u"aí",    u"lá",   u"cá",     u"já",    u"ainda",
                    u"não",  u"também", u"só",   u"agora", u"hoje", u"sempre", u"nunca", u"quem",
                    u"onde", u"como",   u"tudo", u"isto",  u"isso", u"aquilo"});
        if (lugar_de_verbo &&
            uma_de(depois, {u"a", u"o", u"os", u"as", u"à", u"às", u"ao", u"aos", u"um", u"uma"}))
            sugestao = caixa_de(u"está"_s, p.texto);
    }
    else if (igual(p.texto, u"as") && so_minusculas(p.texto.mid(1)) && hora(depois)) {
        // A time after "as" where a preposition belongs: on a clock's words, or at a clause's end
        // after a noun ("o voo às sete"); not after a preposition ("para as nove") or a
        // quantifier ("todas as sete").
        const bool relogio = depois_de_hora(w, k + 2);
        const bool livre =
            !preposicao(antes) && !uma_de(antes, {u"desde", u"entre", u"após", u"sobre", u"contra",
                                                  u"durante", u"todas", u"ambas", u"as"});
        const bool depois_de_nome =
            !antes.isEmpty() && regras::e_nome(antes) &&
            (fim_de_oracao(w, k + 1) || (k + 2 < w.size() && w[k + 2].texto == u"horas" &&
                                         !w[k + 2].pontuacao_antes && fim_de_oracao(w, k + 2)));
        if (livre && (relogio || depois_de_nome))
            sugestao = caixa_de(u"às"_s, p.texto);
    }
    if (sugestao.isEmpty())
        return;
    const int posicao = static_cast<int>(p.inicio);
    if (relator.erro_ja_registado(e.nr_linha, posicao, p.texto.toString()))
        return;
    apoio::reportar(e.nr_linha, relator, p.inicio, apoio::texto(textos::txt_tipo_falta_acento),
                    p.texto.toString(), sugestao);
}

/// True when the word at k has by it, with no sign between, a small Portuguese word written in
/// capitals: an article, a preposition or a contraction ("AREA EM", "DA AREA").
bool entre_portuguesas(const Palavras& w, std::size_t k)
{
    const auto portuguesa = [](QStringView p) {
        return std::none_of(p.begin(), p.end(), [](QChar c) { return c.isLower(); }) &&
               uma_de(p, {u"de",  u"da", u"do", u"das", u"dos", u"em",   u"na",  u"no",   u"nas",
                          u"nos", u"à",  u"ao", u"aos", u"às",  u"para", u"com", u"pela", u"pelo",
                          u"sem", u"é",  u"e",  u"a",   u"o",   u"os",   u"as",  u"um",   u"uma"});
    };
    return (k > 0 && !w[k].pontuacao_antes && portuguesa(w[k - 1].texto)) ||
           (k + 1 < w.size() && !w[k + 1].pontuacao_antes && portuguesa(w[k + 1].texto));
}

} // namespace

void detectar_palavras_alteradas(const EntradaDetector& e, const Palavras& palavras,
                                 RelatorErros& relator)
{
    const OpcoesAnalise& o = e.opcoes;
    for (std::size_t k = 0; k < palavras.size(); ++k) {
        const PalavraTexto& p = palavras[k];
        if (o.construcoes_acentos)
            verificar_acento_em_contexto(e, palavras, k, relator);
        // A zero alone before a word in the singular is the article: "0 quadro", "0 que"; not
        // a number among words ("de 0 a 10", "0 para desligar", "0 significa").
        if (o.construcoes_ocr && p.texto == u"0" && k + 1 < palavras.size() &&
            !palavras[k + 1].pontuacao_antes) {
            const QStringView antes =
                k > 0 && !p.pontuacao_antes ? palavras[k - 1].texto : QStringView();
            const QStringView seguinte = palavras[k + 1].texto;
            const bool numero_antes =
                !antes.isEmpty() &&
                (antes.front().isDigit() || preposicao(antes) ||
                 uma_de(antes, {u"como", u"entre", u"valor", u"x", u"ou", u"igual"}));
            // Alone: a blank before it, and before that a word or a sentence's end ("6.0",
            // "< 0" are numbers).
            qsizetype a = p.inicio - 1;
            const bool solto = a == 0 || e.texto[a - 1] == u' ' || e.texto[a - 1] == u'|';
            while (a > 0 && (e.texto[a - 1] == u' ' || e.texto[a - 1] == u'|'))
                --a;
            const bool depois_de_palavra = a == 0 || e.texto[a - 1].isLetter() ||
                                           QStringView(u".,!?-").contains(e.texto[a - 1]);
            if (solto && depois_de_palavra && !numero_antes && so_minusculas(seguinte) &&
                !seguinte.front().isDigit() && !preposicao(seguinte) &&
                !uma_de(seguinte, {u"significa", u"é", u"se", u"ou"}) &&
                (seguinte == u"que" ||
                 (!seguinte.endsWith(u's') && regras::palavra_comum(seguinte))))
                apoio::reportar(e.nr_linha, relator, p.inicio,
                                apoio::texto(textos::txt_tipo_erro_ocr_b), u"0"_s,
                                p.inicio_frase ? u"O"_s : u"o"_s);
            continue;
        }
        // The parts of a hyphenated word one by one, unless the lists hold it whole; a pronoun
        // joined after a verb is no word to check, nor the verb before it ("deixá-lo").
        const Lugar lugar{p.inicio_frase,
                          k + 1 < palavras.size() && !palavras[k + 1].pontuacao_antes &&
                              so_minusculas(palavras[k + 1].texto),
                          depois_de(e.texto, p), entre_portuguesas(palavras, k)};
        if (!p.texto.contains(u'-')) {
            verificar_palavra(e, relator, p.texto, p.inicio, lugar);
            continue;
        }
        if (regras::palavra_da_lista(p.texto))
            continue;
        // Letters merged or split across the whole compound ("vvi-fi").
        if (o.construcoes_ocr && so_minusculas(p.texto.mid(1))) {
            const QString minus = p.texto.toString().toLower();
            if (QString c = correccao_ocr_composta(minus); !c.isEmpty()) {
                if (p.texto[0].isUpper())
                    c[0] = c[0].toUpper();
                apoio::reportar(e.nr_linha, relator, p.inicio,
                                apoio::texto(textos::txt_tipo_erro_ocr_b), p.texto.toString(), c);
                continue;
            }
        }
        const QList<QStringView> partes = p.texto.split(u'-');
        qsizetype desvio = 0;
        for (qsizetype n = 0; n < partes.size(); ++n) {
            const QStringView w = partes[n];
            const qsizetype inicio = p.inicio + desvio;
            desvio += w.size() + 1;
            if (partes.size() > 1 && pronome_depois_do_verbo(w))
                continue;
            if (n + 1 < partes.size() && pronome_depois_do_verbo(partes[n + 1])) {
                if (o.construcoes_ocr)
                    verificar_verbo_com_pronome(e, relator, w, inicio);
                continue;
            }
            verificar_palavra(e, relator, w, inicio,
                              {p.inicio_frase && n == 0, n + 1 < partes.size()});
        }
    }
}

void detectar_palavras_alteradas(const EntradaDetector& e, RelatorErros& relator)
{
    detectar_palavras_alteradas(e, palavras_do_texto(e.texto), relator);
}

} // namespace analise
