#include "analysis/construcoes.h"

#include "analysis/detectores.h"
#include "analysis/detectores_apoio.h"
#include "rules/lista_palavras.h"
#include "textos/regras.h"

#include <QSet>
#include <QStringList>
#include <algorithm>
#include <array>
#include <initializer_list>

using namespace Qt::Literals::StringLiterals;

namespace analise {

namespace {

using Palavras = std::vector<PalavraTexto>;

/// The same word in any case; the length is compared first, as most words differ in it.
bool igual(QStringView a, QStringView b)
{
    return a.size() == b.size() && a.compare(b, Qt::CaseInsensitive) == 0;
}

bool uma_de(QStringView palavra, std::initializer_list<QStringView> lista)
{
    return std::any_of(lista.begin(), lista.end(),
                       [palavra](QStringView w) { return igual(palavra, w); });
}

bool letra_de_palavra(QChar c)
{
    return c.isLetterOrNumber();
}

bool so_minusculas(QStringView w)
{
    return std::none_of(w.begin(), w.end(), [](QChar c) { return c.isUpper(); });
}

bool maiuscula_inicial(QStringView w)
{
    return !w.isEmpty() && w[0].isUpper() && so_minusculas(w.mid(1));
}

/// w with its first letter a capital when modelo's is.
QString caixa_de(const QString& w, QStringView modelo)
{
    if (w.isEmpty() || modelo.isEmpty() || !modelo[0].isUpper())
        return w;
    QString r = w;
    r[0] = r[0].toUpper();
    return r;
}

/// The text from the start of `de` to the end of `ate`, line breaks as spaces.
QString trecho_entre(QStringView t, const PalavraTexto& de, const PalavraTexto& ate)
{
    const qsizetype fim = ate.inicio - 1 + ate.texto.size();
    QString r = t.mid(de.inicio - 1, fim - (de.inicio - 1)).toString();
    r.replace(u'|', u' ');
    return r;
}

// Object pronouns as they stand joined after a verb.
constexpr std::array<QStringView, 23> pronomes_encliticos{
    u"me", u"te",  u"se",  u"lhe", u"lhes", u"nos", u"vos", u"o",   u"a",   u"os",   u"as",  u"mo",
    u"ma", u"mos", u"mas", u"to",  u"ta",   u"tos", u"tas", u"lho", u"lha", u"lhos", u"lhas"};

bool pronome_enclitico(QStringView w)
{
    return std::any_of(pronomes_encliticos.begin(), pronomes_encliticos.end(),
                       [w](QStringView p) { return igual(w, p); });
}

bool pronome_solto(QStringView w)
{
    return uma_de(w, {u"me", u"te", u"se", u"lhe", u"lhes", u"nos", u"vos"});
}

// --- The progressive ---------------------------------------------------------------------

// The forms of the five verbs of the progressive, every tense.
bool auxiliar_progressivo(QStringView w)
{
    static const QSet<QString> formas = [] {
        QStringList l{
            // estar
            u"estou"_s,      u"estás"_s,     u"está"_s,       u"estamos"_s,      u"estais"_s,
            u"estão"_s,      u"estava"_s,    u"estavas"_s,    u"estávamos"_s,    u"estáveis"_s,
            u"estavam"_s,    u"estive"_s,    u"estiveste"_s,  u"esteve"_s,       u"estivemos"_s,
            u"estivestes"_s, u"estiveram"_s, u"estivera"_s,   u"estiveras"_s,    u"estivéramos"_s,
            u"estarei"_s,    u"estarás"_s,   u"estará"_s,     u"estaremos"_s,    u"estareis"_s,
            u"estarão"_s,    u"estaria"_s,   u"estarias"_s,   u"estaríamos"_s,   u"estaríeis"_s,
            u"estariam"_s,   u"esteja"_s,    u"estejas"_s,    u"estejamos"_s,    u"estejais"_s,
            u"estejam"_s,    u"estivesse"_s, u"estivesses"_s, u"estivéssemos"_s, u"estivésseis"_s,
            u"estivessem"_s, u"estiver"_s,   u"estiveres"_s,  u"estivermos"_s,   u"estiverdes"_s,
            u"estiverem"_s,  u"estar"_s,     u"estares"_s,    u"estarmos"_s,     u"estardes"_s,
            u"estarem"_s,    u"estando"_s};
        // andar, ficar and continuar are regular: their forms from the stem.
        const QStringList terminacoes_ar{
            u"o"_s,     u"as"_s,     u"a"_s,       u"amos"_s,   u"ais"_s,     u"am"_s,
            u"ava"_s,   u"avas"_s,   u"ávamos"_s,  u"áveis"_s,  u"avam"_s,    u"ei"_s,
            u"aste"_s,  u"ou"_s,     u"ámos"_s,    u"astes"_s,  u"aram"_s,    u"ara"_s,
            u"aras"_s,  u"áramos"_s, u"arei"_s,    u"arás"_s,   u"ará"_s,     u"aremos"_s,
            u"areis"_s, u"arão"_s,   u"aria"_s,    u"arias"_s,  u"aríamos"_s, u"aríeis"_s,
            u"ariam"_s, u"e"_s,      u"es"_s,      u"emos"_s,   u"eis"_s,     u"em"_s,
            u"asse"_s,  u"asses"_s,  u"ássemos"_s, u"ásseis"_s, u"assem"_s,   u"ar"_s,
            u"ares"_s,  u"armos"_s,  u"ardes"_s,   u"arem"_s};
        for (const QString& radical : {u"and"_s, u"fic"_s, u"continu"_s})
            for (const QString& t : terminacoes_ar) {
                // "c" becomes "qu" before "e": "fiquei", "fique".
                if (radical == u"fic" && t.startsWith(u'e'))
                    l << u"fiqu"_s + t;
                else
                    l << radical + t;
            }
        // viver: the forms that cannot be read as anything else ("viva!" can).
        l << QStringList{u"vivo"_s,      u"vives"_s,   u"vive"_s,     u"vivemos"_s,  u"vivem"_s,
                         u"vivia"_s,     u"vivias"_s,  u"vivíamos"_s, u"viviam"_s,   u"vivi"_s,
                         u"viveste"_s,   u"viveu"_s,   u"viveram"_s,  u"viverei"_s,  u"viverá"_s,
                         u"viveremos"_s, u"viverão"_s, u"viveria"_s,  u"viveriam"_s, u"vivesse"_s,
                         u"vivessem"_s,  u"viver"_s,   u"viverem"_s};
        return QSet<QString>(l.begin(), l.end());
    }();
    // Every form starts with one of these letters: most words are passed over unlowered.
    if (w.size() < 3 || !QStringView(u"eEaAfFcCvV").contains(w[0]))
        return false;
    return formas.contains(w.toString().toLower());
}

// Words that may stand between the auxiliary and the gerund.
bool adverbio_intercalado(QStringView w)
{
    return uma_de(w,
                  {u"sempre", u"ainda", u"já",    u"só",    u"mesmo",  u"muito",  u"bem",  u"lá",
                   u"cá",     u"aqui",  u"ali",   u"agora", u"também", u"apenas", u"todo", u"toda",
                   u"todos",  u"todas", u"tu",    u"eu",    u"ele",    u"ela",    u"nós",  u"eles",
                   u"elas",   u"você",  u"vocês", u"tanto", u"mais",   u"assim"}) ||
           (w.size() > 6 && w.endsWith(u"mente", Qt::CaseInsensitive));
}

/// The infinitive with a pronoun joined: "fazer" + "o" -> "fazê-lo".
QString infinitivo_com_pronome(const QString& infinitivo, const QString& pronome)
{
    if (pronome.isEmpty())
        return infinitivo;
    if (!uma_de(pronome, {u"o", u"a", u"os", u"as"}))
        return infinitivo + u'-' + pronome;
    const QString lo = u'l' + pronome.toLower();
    const QString sem_r = infinitivo.chopped(1);
    if (sem_r.endsWith(u'a'))
        return sem_r.chopped(1) + u"á-"_s + lo;
    if (sem_r.endsWith(u'e'))
        return sem_r.chopped(1) + u"ê-"_s + lo;
    if (sem_r.endsWith(u'o') || sem_r.endsWith(u'ô'))
        return sem_r.chopped(1) + u"ô-"_s + lo;
    return sem_r + u'-' + lo;
}

// --- Pronoun placement ---------------------------------------------------------------------

// Subjects that may stand between such a word and the verb: "que ele me disse".
bool sujeito_intercalado(QStringView w)
{
    return uma_de(
        w, {u"eu", u"tu", u"ele", u"ela", u"nós", u"vós", u"eles", u"elas", u"você", u"vocês"});
}

// Prepositions and conjunctions after which a loose pronoun before an infinitive is European
// ("para te ver", "e lhe dar").
bool preposicao(QStringView w)
{
    return uma_de(w, {u"de", u"para", u"por", u"sem", u"até", u"a", u"ao", u"em", u"com", u"pra",
                      u"pelo", u"pela", u"e", u"ou", u"mas", u"antes", u"depois"});
}

// Words after a sentence-opening "Me" that are no verb.
bool nao_verbo(QStringView w)
{
    return uma_de(w, {u"o",   u"a",   u"os",  u"as", u"um",   u"uma",  u"de", u"do",
                      u"da",  u"em",  u"no",  u"na", u"que",  u"e",    u"é",  u"para",
                      u"por", u"com", u"sem", u"se", u"mais", u"muito"});
}

// --- Words the list lacks -----------------------------------------------------------------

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
        return c.unicode() >= 0xc0 && !familia(c).isEmpty() && c != u'c';
    });
}

/// Up to tres candidates, each a common word, in the order found.
void juntar_candidato(QStringList& candidatos, const QString& c)
{
    if (!candidatos.contains(c) && regras::palavra_comum(c))
        candidatos << c;
}

/// The words one accent change away (a mark added, removed or changed, "c" <-> "ç"), and the
/// "-ção"/"-ções" endings written without both marks.
QStringList variantes_acento(const QString& w)
{
    QStringList r;
    for (qsizetype i = 0; i < w.size(); ++i) {
        const QStringView f = familia(w[i]);
        for (const QChar c : f) {
            // An acute, a tilde or a cedilla is not taken away: "píxeis", "pára" are spellings,
            // not slips.
            if (c == w[i] || (c.unicode() < 0x80 && QStringView(u"áéíóúãõç").contains(w[i])))
                continue;
            QString v = w;
            v[i] = c;
            juntar_candidato(r, v);
        }
    }
    for (const auto& [sem, com] : {std::pair{u"cao"_s, u"ção"_s}, std::pair{u"coes"_s, u"ções"_s},
                                   std::pair{u"caes"_s, u"ções"_s}})
        if (w.endsWith(sem))
            juntar_candidato(r, w.chopped(sem.size()) + com);
    return r;
}

/// The words one known misreading of the letters away: "rn" for "m", "cl" for "d", "li" for
/// "h", and "l" for "I" (or the reverse) at the start.
QStringList variantes_ocr(const QString& w, QStringView original)
{
    QStringList r;
    for (const auto& [lido, certo] : {std::pair{u"rn"_s, u"m"_s}, std::pair{u"cl"_s, u"d"_s},
                                      std::pair{u"li"_s, u"h"_s}, std::pair{u"m"_s, u"rn"_s}}) {
        for (qsizetype i = w.indexOf(lido); i >= 0; i = w.indexOf(lido, i + 1)) {
            QString v = w;
            v.replace(i, lido.size(), certo);
            juntar_candidato(r, v);
        }
    }
    // A capital "I" read as "l", or the reverse, at the start of the word.
    if (original.size() > 2 && (original[0] == u'l' || original[0] == u'I') &&
        so_minusculas(original.mid(1))) {
        QString v = w;
        v[0] = original[0] == u'l' ? u'i' : u'l';
        if (regras::palavra_comum(v) && !r.contains(v))
            r << v;
    }
    return r;
}

/// The words one common spelling slip away: "s" for "z" and back, "ss" for "ç" and back.
QStringList variantes_grafia(const QString& w)
{
    QStringList r;
    for (const auto& [lido, certo] : {std::pair{u"z"_s, u"s"_s}, std::pair{u"s"_s, u"z"_s},
                                      std::pair{u"ss"_s, u"ç"_s}, std::pair{u"ç"_s, u"ss"_s}}) {
        for (qsizetype i = w.indexOf(lido); i >= 0; i = w.indexOf(lido, i + 1)) {
            QString v = w;
            v.replace(i, lido.size(), certo);
            juntar_candidato(r, v);
        }
    }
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

/// One word the lists may lack: the finding of the first kind of change that makes it one.
void verificar_palavra(const EntradaDetector& e, RelatorErros& relator, QStringView w,
                       qsizetype inicio, bool inicio_frase)
{
    const OpcoesAnalise& o = e.opcoes;
    // Two letters without a mark ("ja", "so") are the tables' business.
    if (w.size() < 2 || (w.size() < 3 && !tem_marca(w)))
        return;
    const auto algarismos = std::count_if(w.begin(), w.end(), [](QChar c) { return c.isDigit(); });
    // A number, or a word with more digits than one misreading makes ("mp3", "4x4").
    if (algarismos > 0 && (algarismos > 2 || algarismos * 2 >= w.size() || !w.front().isLetter()))
        return;
    // A word in capitals is an acronym; a capital inside is a name or a brand.
    if (!so_minusculas(w.mid(1)) || regras::palavra_da_lista(w))
        return;
    const QString minus = w.toString().toLower();
    // A loan written as in English ("cache", "online") is no slip.
    if (algarismos == 0 && regras::palavra_inglesa(minus))
        return;
    // A capital word inside a sentence is a name: only misreadings of the letters.
    const bool nome = w[0].isUpper() && !inicio_frase;
    QStringList sugestoes;
    const char16_t* tipo = nullptr;
    if (algarismos > 0) {
        if (o.construcoes_ocr) {
            sugestoes = variantes_algarismos(minus);
            tipo = textos::txt_tipo_erro_ocr_b;
        }
    }
    else {
        if (o.construcoes_acentos && !nome) {
            sugestoes = variantes_acento(minus);
            tipo = tem_marca(w) ? textos::txt_tipo_acento_c : textos::txt_tipo_falta_acento;
        }
        if (sugestoes.isEmpty() && o.construcoes_ocr) {
            sugestoes = variantes_ocr(minus, w);
            tipo = textos::txt_tipo_erro_ocr_b;
        }
        if (sugestoes.isEmpty() && o.construcoes_erros_comuns && !nome && w.size() >= 4) {
            sugestoes = variantes_grafia(minus);
            tipo = textos::txt_tipo_erro_comum;
        }
    }
    if (sugestoes.isEmpty() || sugestoes.size() > 3)
        return;
    // The capital stays; a small "l" read for a capital "I" gives one back.
    if (w[0].isUpper() || (w[0] == u'l' && sugestoes.front().startsWith(u'i')))
        for (QString& s : sugestoes)
            s[0] = s[0].toUpper();
    apoio::reportar(e.nr_linha, relator, inicio, apoio::texto(tipo), w.toString(),
                    sugestoes.join(u", "_s));
}

} // namespace

bool atrai_pronome(QStringView w)
{
    return uma_de(w, {u"não",     u"nunca",   u"jamais",     u"nem",      u"já",       u"também",
                      u"só",      u"ainda",   u"sempre",     u"talvez",   u"quase",    u"apenas",
                      u"alguém",  u"ninguém", u"tudo",       u"nada",     u"algo",     u"nenhum",
                      u"nenhuma", u"quem",    u"que",        u"onde",     u"aonde",    u"como",
                      u"quando",  u"porque",  u"qual",       u"quais",    u"quanto",   u"quantos",
                      u"quanta",  u"quantas", u"se",         u"embora",   u"enquanto", u"oxalá",
                      u"decerto", u"acaso",   u"porventura", u"tampouco", u"pouco",    u"muito"});
}

bool atrator_na_oracao(QStringView texto, qsizetype posicao)
{
    qsizetype fim = std::clamp<qsizetype>(posicao - 1, 0, texto.size());
    qsizetype inicio = fim;
    // Back to the clause's start: a sign that ends or cuts it, or the subtitle's start.
    while (inicio > 0 && !QStringView(u".,;:!?\u2026()\"").contains(texto[inicio - 1]))
        --inicio;
    for (const PalavraTexto& p : palavras_do_texto(texto.mid(inicio, fim - inicio)))
        if (atrai_pronome(p.texto))
            return true;
    return false;
}

std::vector<PalavraTexto> palavras_do_texto(QStringView t)
{
    std::vector<PalavraTexto> r;
    qsizetype i = 0;
    bool frase = true;
    bool sinal = false;
    bool inicio_linha = true;
    while (i < t.size()) {
        const QChar c = t[i];
        if (!letra_de_palavra(c)) {
            if (c == u'|') {
                inicio_linha = true;
            }
            else if (c != u' ' && c != u'\t') {
                sinal = true;
                if (c == u'.' || c == u'!' || c == u'?' || c == u'\u2026' ||
                    (c == u'-' && inicio_linha))
                    frase = true;
                inicio_linha = false;
            }
            ++i;
            continue;
        }
        qsizetype fim = i;
        while (fim < t.size() &&
               (letra_de_palavra(t[fim]) ||
                (t[fim] == u'-' && fim + 1 < t.size() && letra_de_palavra(t[fim + 1]) && fim > i)))
            ++fim;
        r.push_back({t.mid(i, fim - i), i + 1, frase, sinal});
        frase = sinal = inicio_linha = false;
        i = fim;
    }
    return r;
}

QString infinitivo_do_gerundio(QStringView gerundio)
{
    const QString g = gerundio.toString().toLower();
    if (g.size() < 4 || !g.endsWith(u"ndo"))
        return {};
    QString inf;
    if (g.endsWith(u"pondo"))
        inf = g.size() == 5 ? u"pôr"_s : g.chopped(5) + u"por"_s;
    else if (g.endsWith(u"ando"))
        inf = g.chopped(4) + u"ar"_s;
    else if (g.endsWith(u"endo"))
        inf = g.chopped(4) + u"er"_s;
    else if (g.endsWith(u"indo"))
        inf = g.chopped(4) + u"ir"_s;
    if (inf.size() < 2 || !regras::palavra_comum(inf) || !regras::palavra_comum(g))
        return {};
    return inf;
}

namespace {

void progressivo(const EntradaDetector& e, const Palavras& w, RelatorErros& relator)
{
    const QStringView t = e.texto;
    for (std::size_t i = 0; i < w.size(); ++i) {
        if (!auxiliar_progressivo(w[i].texto))
            continue;
        // A pronoun or adverb or two may stand between.
        std::size_t j = i + 1;
        QString proclitico;
        QStringList entre;
        while (j < w.size() && j <= i + 3 && !w[j].pontuacao_antes &&
               (pronome_solto(w[j].texto) || adverbio_intercalado(w[j].texto))) {
            if (pronome_solto(w[j].texto) && proclitico.isEmpty())
                proclitico = w[j].texto.toString().toLower();
            else
                entre << w[j].texto.toString();
            ++j;
        }
        if (j >= w.size() || w[j].pontuacao_antes)
            continue;
        // The gerund, perhaps with a pronoun joined: "dizendo-me".
        const QStringView palavra = w[j].texto;
        const qsizetype hifen = palavra.indexOf(u'-');
        const QStringView gerundio = hifen < 0 ? palavra : palavra.left(hifen);
        QString enclitico = hifen < 0 ? QString() : palavra.mid(hifen + 1).toString().toLower();
        if (!enclitico.isEmpty() && !pronome_enclitico(enclitico))
            continue;
        const QString infinitivo = infinitivo_do_gerundio(gerundio);
        if (infinitivo.isEmpty())
            continue;
        if (enclitico.isEmpty())
            enclitico = proclitico;
        QStringList sugestao{w[i].texto.toString()};
        sugestao << entre << u"a"_s << infinitivo_com_pronome(infinitivo, enclitico);
        apoio::reportar(e.nr_linha, relator, w[i].inicio, apoio::texto(textos::txt_tipo_gerundio),
                        trecho_entre(t, w[i], w[j]), sugestao.join(u' '));
        i = j;
    }
}

void colocacao_pronomes(const EntradaDetector& e, const Palavras& w, RelatorErros& relator)
{
    const QStringView t = e.texto;
    const QString tipo = apoio::texto(textos::txt_tipo_const_frase);
    for (std::size_t i = 0; i < w.size(); ++i) {
        const QStringView palavra = w[i].texto;

        // A pronoun that opens a sentence: "Me empresta" -> "Empresta-me".
        if (w[i].inicio_frase && uma_de(palavra, {u"me", u"te", u"lhe", u"lhes"}) &&
            maiuscula_inicial(palavra) && i + 1 < w.size() && !w[i + 1].pontuacao_antes) {
            const QStringView verbo = w[i + 1].texto;
            if (so_minusculas(verbo) && !verbo.contains(u'-') && !nao_verbo(verbo) &&
                regras::palavra_comum(verbo) && !verbo.front().isDigit()) {
                const QString sugestao =
                    caixa_de(verbo.toString(), palavra) + u'-' + palavra.toString().toLower();
                apoio::reportar(e.nr_linha, relator, w[i].inicio, tipo,
                                trecho_entre(t, w[i], w[i + 1]), sugestao);
                ++i;
                continue;
            }
        }

        // A pronoun loose before an infinitive, after a verb and with nothing that draws it
        // to the front: "quer te conhecer" -> "quer conhecer-te".
        if (i > 0 && i + 1 < w.size() && !w[i].inicio_frase && !w[i].pontuacao_antes &&
            !w[i + 1].pontuacao_antes && uma_de(palavra, {u"me", u"te", u"lhe", u"lhes", u"vos"}) &&
            so_minusculas(palavra)) {
            const QStringView antes = w[i - 1].texto;
            const QStringView verbo = w[i + 1].texto;
            const bool infinitivo = verbo.endsWith(u"ar") || verbo.endsWith(u"er") ||
                                    verbo.endsWith(u"ir") || verbo.endsWith(u"or") ||
                                    verbo.endsWith(u"ôr");
            if (infinitivo && so_minusculas(verbo) && regras::palavra_comum(verbo) &&
                !atrai_pronome(antes) && !preposicao(antes) && !atrator_na_oracao(t, w[i].inicio)) {
                apoio::reportar(
                    e.nr_linha, relator, w[i - 1].inicio, tipo, trecho_entre(t, w[i - 1], w[i + 1]),
                    antes.toString() + u' ' + verbo.toString() + u'-' + palavra.toString());
                ++i;
                continue;
            }
        }

        // A pronoun joined after its verb where a word before draws it to the front.
        if (!atrai_pronome(palavra))
            continue;
        std::size_t j = i + 1;
        if (j < w.size() && !w[j].pontuacao_antes && sujeito_intercalado(w[j].texto))
            ++j;
        if (j >= w.size() || w[j].pontuacao_antes)
            continue;
        const QStringView forma = w[j].texto;
        const qsizetype hifen = forma.indexOf(u'-');
        if (hifen <= 0 || forma.indexOf(u'-', hifen + 1) >= 0)
            continue;
        QString verbo = forma.left(hifen).toString();
        const QString pronome = forma.mid(hifen + 1).toString();
        if (!pronome_enclitico(pronome) || !so_minusculas(forma) || !so_minusculas(pronome))
            continue;
        // An infinitive may keep the pronoun after it ("para não dizer-lhe"); a gerund takes
        // it before after these words too ("não o fazendo"), and "atendo" is no gerund.
        if (verbo.endsWith(u'r') || !regras::palavra_comum(verbo))
            continue;
        // "muito" and "pouco" draw the pronoun only as the subject: "muito me custa".
        if (uma_de(palavra, {u"muito", u"pouco"}) && !w[i].inicio_frase)
            continue;
        // The first person plural lost its "s" before "nos": "lembramo-nos".
        if (pronome == u"nos" && verbo.endsWith(u"mo"))
            verbo += u's';
        QString sugestao = palavra.toString();
        if (j == i + 2)
            sugestao += u' ' + w[i + 1].texto.toString();
        sugestao += u' ' + pronome + u' ' + verbo;
        apoio::reportar(e.nr_linha, relator, w[i].inicio, tipo, trecho_entre(t, w[i], w[j]),
                        sugestao);
        i = j;
    }
}

void lapsos_gramaticais(const EntradaDetector& e, const Palavras& w, RelatorErros& relator)
{
    const QStringView t = e.texto;
    const QString tipo = apoio::texto(textos::txt_tipo_erro_comum);
    const auto unidade_tempo = [](QStringView x) {
        return uma_de(x, {u"anos", u"meses", u"semanas", u"dias", u"horas", u"minutos", u"segundos",
                          u"séculos", u"décadas", u"tempos", u"instantes"});
    };
    const auto quantidade = [](QStringView x) {
        return uma_de(x, {u"dois",    u"duas",   u"três",   u"quatro",   u"cinco",     u"seis",
                          u"sete",    u"oito",   u"nove",   u"dez",      u"onze",      u"doze",
                          u"quinze",  u"vinte",  u"trinta", u"quarenta", u"cinquenta", u"cem",
                          u"mil",     u"muitos", u"muitas", u"uns",      u"umas",      u"alguns",
                          u"algumas", u"vários", u"várias", u"tantos",   u"tantas",    u"poucos",
                          u"poucas",  u"meia"}) ||
               (!x.isEmpty() && x.front().isDigit());
    };
    const auto participio = [](QStringView x) {
        for (QStringView fim : {u"ado", u"ada", u"ados", u"adas", u"ido", u"ida", u"idos", u"idas"})
            if (x.size() > fim.size() + 2 && x.endsWith(fim, Qt::CaseInsensitive))
                return true;
        return uma_de(x,
                      {u"feito", u"feita",   u"dito",    u"dita",   u"posto",  u"posta",   u"visto",
                       u"vista", u"escrito", u"escrita", u"aberto", u"aberta", u"coberto", u"pago",
                       u"paga",  u"gasto",   u"ganho",   u"morto",  u"sido",   u"tido"});
    };
    for (std::size_t i = 0; i < w.size(); ++i) {
        const QStringView a = w[i].texto;
        const auto seguinte = [&](std::size_t k) -> QStringView {
            return k < w.size() && !w[k].pontuacao_antes ? w[k].texto : QStringView();
        };

        // Impersonal "haver" in the plural: "Haviam pessoas" -> "Havia pessoas"; "haviam
        // feito" (the auxiliary) and "haviam de" are right.
        static const std::array<std::pair<QStringView, QStringView>, 6> haver{
            {{u"haviam", u"havia"},
             {u"houveram", u"houve"},
             {u"haverão", u"haverá"},
             {u"haveriam", u"haveria"},
             {u"houvessem", u"houvesse"},
             {u"hajam", u"haja"}}};
        for (const auto& [plural, singular] : haver) {
            if (!igual(a, plural))
                continue;
            const QStringView b = seguinte(i + 1);
            if (b.isEmpty() || participio(b) || uma_de(b, {u"de", u"se", u"sido"}) ||
                b.contains(u'-'))
                break;
            apoio::reportar(e.nr_linha, relator, w[i].inicio, tipo, a.toString(),
                            caixa_de(singular.toString(), a));
            break;
        }

        // Impersonal "fazer" of elapsed time: "Fazem dois anos que" -> "Faz dois anos que".
        static const std::array<std::pair<QStringView, QStringView>, 5> fazer{
            {{u"fazem", u"faz"},
             {u"fizeram", u"fez"},
             {u"faziam", u"fazia"},
             {u"farão", u"fará"},
             {u"fariam", u"faria"}}};
        for (const auto& [plural, singular] : fazer) {
            if (!igual(a, plural))
                continue;
            std::size_t k = i + 1;
            if (uma_de(seguinte(k), {u"hoje", u"já", u"agora", u"amanhã"}))
                ++k;
            if (quantidade(seguinte(k)))
                ++k;
            // "que" or "desde" after the unit: "fazem anos" alone is a birthday.
            if (unidade_tempo(seguinte(k)) && uma_de(seguinte(k + 1), {u"que", u"desde"}))
                apoio::reportar(e.nr_linha, relator, w[i].inicio, tipo, a.toString(),
                                caixa_de(singular.toString(), a));
            break;
        }

        // "mau" before a participle, inside a sentence and without a determiner before it:
        // "mau feito" -> "mal feito"; "mau estado", "mau pedido" are nouns.
        if (igual(a, u"mau") && !w[i].inicio_frase && participio(seguinte(i + 1)) &&
            !uma_de(seguinte(i + 1),
                    {u"pedido",  u"estado",  u"resultado", u"bocado",  u"olhado",
                     u"partido", u"sentido", u"passado",   u"tratado", u"grado",
                     u"fado",    u"pecado",  u"soldado",   u"mercado", u"recado",
                     u"cuidado", u"marido",  u"ruído",     u"vestido", u"ouvido",
                     u"bocado",  u"agrado",  u"legado",    u"achado",  u"bom-bocado"}) &&
            !(i > 0 && !w[i].pontuacao_antes &&
              uma_de(w[i - 1].texto, {u"o", u"um", u"do", u"no", u"pelo", u"num", u"dum", u"este",
                                      u"esse", u"aquele", u"que", u"tão", u"muito", u"mais",
                                      u"menos", u"de", u"seu", u"teu", u"meu"})))
            apoio::reportar(e.nr_linha, relator, w[i].inicio, tipo, a.toString(),
                            caixa_de(u"mal"_s, a));

        // "à" for "há" before a span of time: "à dois anos" -> "há dois anos"; "à uma hora" is
        // a time of day.
        if (igual(a, u"à")) {
            const QStringView b = seguinte(i + 1);
            const bool tempo = (quantidade(b) && unidade_tempo(seguinte(i + 2))) ||
                               (uma_de(b, {u"muito", u"pouco", u"bastante", u"algum", u"quanto"}) &&
                                uma_de(seguinte(i + 2), {u"tempo", u"tempos"})) ||
                               uma_de(b, {u"pouco", u"bocado"}) || unidade_tempo(b) ||
                               (uma_de(b, {u"meia"}) && uma_de(seguinte(i + 2), {u"hora"}));
            if (tempo)
                apoio::reportar(e.nr_linha, relator, w[i].inicio, tipo,
                                trecho_entre(t, w[i], w[i + 1]),
                                caixa_de(u"há "_s, a) + b.toString());
        }

        // "daqui há" for "daqui a": the future takes the preposition.
        if (igual(a, u"daqui") && igual(seguinte(i + 1), u"há"))
            apoio::reportar(e.nr_linha, relator, w[i].inicio, tipo, trecho_entre(t, w[i], w[i + 1]),
                            caixa_de(u"daqui a"_s, a));
    }
}

void palavras_alteradas(const EntradaDetector& e, const Palavras& palavras, RelatorErros& relator)
{
    const OpcoesAnalise& o = e.opcoes;
    for (std::size_t k = 0; k < palavras.size(); ++k) {
        const PalavraTexto& p = palavras[k];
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
        if (p.texto.contains(u'-') && regras::palavra_da_lista(p.texto))
            continue;
        const QList<QStringView> partes = p.texto.split(u'-');
        qsizetype desvio = 0;
        for (qsizetype n = 0; n < partes.size(); ++n) {
            const QStringView w = partes[n];
            const qsizetype inicio = p.inicio + desvio;
            desvio += w.size() + 1;
            if (partes.size() > 1 && (pronome_enclitico(w) ||
                                      (n + 1 < partes.size() && pronome_enclitico(partes[n + 1]))))
                continue;
            verificar_palavra(e, relator, w, inicio, p.inicio_frase && n == 0);
        }
    }
}

} // namespace

void detectar_progressivo(const EntradaDetector& e, RelatorErros& relator)
{
    if (e.texto.contains(u"ndo"))
        progressivo(e, palavras_do_texto(e.texto), relator);
}

void detectar_colocacao_pronomes(const EntradaDetector& e, RelatorErros& relator)
{
    colocacao_pronomes(e, palavras_do_texto(e.texto), relator);
}

void detectar_lapsos_gramaticais(const EntradaDetector& e, RelatorErros& relator)
{
    lapsos_gramaticais(e, palavras_do_texto(e.texto), relator);
}

void detectar_palavras_alteradas(const EntradaDetector& e, RelatorErros& relator)
{
    palavras_alteradas(e, palavras_do_texto(e.texto), relator);
}

void detectar_construcoes(const EntradaDetector& e, RelatorErros& relator)
{
    const OpcoesAnalise& o = e.opcoes;
    const Palavras w = palavras_do_texto(e.texto);
    if (o.construcoes_gerundio && e.texto.contains(u"ndo"))
        progressivo(e, w, relator);
    if (o.construcoes_frase)
        colocacao_pronomes(e, w, relator);
    if (o.construcoes_erros_comuns)
        lapsos_gramaticais(e, w, relator);
    if (o.construcoes_acentos || o.construcoes_ocr || o.construcoes_erros_comuns)
        palavras_alteradas(e, w, relator);
}

} // namespace analise
