#include "analysis/construcoes.h"

#include "analysis/construcoes_interno.h"
#include "analysis/detectores.h"
#include "analysis/detectores_apoio.h"
#include "rules/classes_palavras.h"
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

bool letra_de_palavra(QChar c)
{
    return c.isLetterOrNumber();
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

/// After a sentence-opening "Nos", a verb rather than the plural noun of "em" + "os": a word
/// not ending in "s", or a first person plural whose infinitive the list holds ("vemos").
bool verbo_apos_nos(QStringView v)
{
    if (!v.endsWith(u's'))
        return true;
    return v.size() > 4 && v.endsWith(u"mos") &&
           regras::palavra_comum(QString(v.chopped(3).toString() + u'r'));
}

/// Quantifiers that draw the pronoun before the verb as the subject: "Ambos se calaram".
bool quantificador_sujeito(QStringView w)
{
    return uma_de(w, {u"ambos", u"ambas", u"todos", u"todas", u"muitos", u"muitas", u"poucos",
                      u"poucas", u"alguns", u"algumas", u"vários", u"várias"});
}

/// Words after which a quantifier opens its clause as the subject: conjunctions and adverbs of
/// time and sequence ("e todos se calaram", "depois ambos se deitaram").
bool abre_oracao(QStringView w)
{
    return uma_de(w, {u"e",    u"mas",    u"ou",     u"quando", u"que",    u"porque",
                      u"pois", u"então",  u"depois", u"agora",  u"logo",   u"ontem",
                      u"hoje", u"amanhã", u"antes",  u"assim",  u"afinal", u"entretanto",
                      u"aí",   u"ali",    u"lá",     u"cá"}) ||
           (w.size() > 6 && w.endsWith(u"mente", Qt::CaseInsensitive));
}

/// Conjunctions and relative words that draw the pronoun even with the subject between them and
/// the verb: "que o Tiago te mostre", "quando a minha mãe se deitou".
bool subordinante(QStringView w)
{
    return uma_de(w,
                  {u"que", u"quando", u"se", u"onde", u"como", u"embora", u"porque", u"enquanto"});
}

bool determinante(QStringView w)
{
    return uma_de(w, {u"o",     u"a",     u"os",     u"as",     u"um",      u"uma",    u"uns",
                      u"umas",  u"este",  u"esta",   u"estes",  u"estas",   u"esse",   u"essa",
                      u"esses", u"essas", u"aquele", u"aquela", u"aqueles", u"aquelas"});
}

bool possessivo(QStringView w)
{
    return uma_de(w, {u"meu",    u"minha",  u"meus",  u"minhas", u"teu",    u"tua",   u"teus",
                      u"tuas",   u"seu",    u"sua",   u"seus",   u"suas",   u"nosso", u"nossa",
                      u"nossos", u"nossas", u"vosso", u"vossa",  u"vossos", u"vossas"});
}

/// A name inside a sentence: a capital and small letters, no hyphen.
bool nome_proprio(const PalavraTexto& p)
{
    return !p.inicio_frase && p.texto.size() > 1 && maiuscula_inicial(p.texto) &&
           !p.texto.contains(u'-');
}

/// The index after a subject that starts at j (a pronoun, a quantifier, a name, a determiner
/// with a noun or a name: "o Tiago", "a minha mãe"), with no sign inside it; j when none.
std::size_t fim_do_sujeito(const Palavras& w, std::size_t j)
{
    const auto solta = [&w](std::size_t k) { return k < w.size() && !w[k].pontuacao_antes; };
    if (!solta(j))
        return j;
    const QStringView p = w[j].texto;
    if (pronome_sujeito(p) ||
        uma_de(p, {u"ninguém", u"alguém", u"todos", u"todas", u"ambos", u"ambas"}))
        return j + 1;
    std::size_t k = j;
    if (determinante(p) && so_minusculas(p)) {
        ++k;
        if (solta(k) && possessivo(w[k].texto) && so_minusculas(w[k].texto))
            ++k;
        if (!solta(k))
            return j;
        const QStringView nome = w[k].texto;
        if (!nome_proprio(w[k]) &&
            !(so_minusculas(nome) && !nome.contains(u'-') && regras::e_nome(nome)))
            return j;
    }
    else if (!nome_proprio(w[k])) {
        return j;
    }
    // A name of two words: "o Tiago Silva".
    if (nome_proprio(w[k]) && solta(k + 1) && nome_proprio(w[k + 1]))
        ++k;
    return k + 1;
}

/// Words of a sentence that open no clause of their own: after "Se sente" they leave the
/// "se" a pronoun, not the "if" of a condition that waits for its main clause.
bool sem_verbo(QStringView w)
{
    return uma_de(w, {u"ali",   u"aqui",  u"aí",     u"lá",     u"cá",     u"bem",    u"mal",
                      u"muito", u"pouco", u"melhor", u"pior",   u"já",     u"sempre", u"agora",
                      u"hoje",  u"ontem", u"amanhã", u"logo",   u"depois", u"antes",  u"cedo",
                      u"tarde", u"o",     u"a",      u"os",     u"as",     u"um",     u"uma",
                      u"de",    u"do",    u"da",     u"dos",    u"das",    u"em",     u"no",
                      u"na",    u"nos",   u"nas",    u"com",    u"por",    u"para",   u"pelo",
                      u"pela",  u"ao",    u"à",      u"meu",    u"minha",  u"teu",    u"tua",
                      u"seu",   u"sua",   u"tão",    u"mais",   u"menos",  u"mesmo",  u"também",
                      u"ainda", u"assim", u"sim",    u"embora", u"dentro", u"fora",   u"perto",
                      u"longe", u"favor"}) ||
           (w.size() > 6 && w.endsWith(u"mente", Qt::CaseInsensitive)) ||
           (so_minusculas(w) && regras::e_nome(w));
}

/// A third person of the present or the past whose infinitive the word list holds: "sente"
/// (sentir), "deitaram" (deitar), "vai".
bool terceira_pessoa(QStringView v)
{
    if (uma_de(v, {u"vai", u"vão", u"faz", u"fazem", u"diz", u"dizem", u"põe", u"põem", u"dá",
                   u"dão", u"vê", u"veem"}))
        return true;
    const auto infinitivo = [v](qsizetype corte, std::initializer_list<QStringView> fins) {
        if (v.size() - corte < 2)
            return false;
        const QString radical = v.chopped(corte).toString();
        return std::any_of(fins.begin(), fins.end(), [&radical](QStringView f) {
            return regras::palavra_comum(QString(radical + f.toString()));
        });
    };
    if (v.endsWith(u"aram"))
        return infinitivo(4, {u"ar"});
    if (v.endsWith(u"eram"))
        return infinitivo(4, {u"er"});
    if (v.endsWith(u"iram"))
        return infinitivo(4, {u"ir"});
    if (v.endsWith(u"ou"))
        return infinitivo(2, {u"ar"});
    if (v.endsWith(u"eu"))
        return infinitivo(2, {u"er"});
    if (v.endsWith(u"iu"))
        return infinitivo(2, {u"ir"});
    if (v.endsWith(u"am"))
        return infinitivo(2, {u"ar"});
    if (v.endsWith(u"em"))
        return infinitivo(2, {u"er", u"ir"});
    if (v.endsWith(u'a'))
        return infinitivo(1, {u"ar"});
    if (v.endsWith(u'e'))
        return infinitivo(1, {u"er", u"ir"});
    return false;
}

// Words after a sentence-opening "Me" that are no verb.
bool nao_verbo(QStringView w)
{
    return uma_de(w, {u"o",   u"a",   u"os",  u"as", u"um",   u"uma",  u"de", u"do",
                      u"da",  u"em",  u"no",  u"na", u"que",  u"e",    u"é",  u"para",
                      u"por", u"com", u"sem", u"se", u"mais", u"muito"});
}

} // namespace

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

// Prepositions and conjunctions after which a loose pronoun before an infinitive is European
// ("para te ver", "e lhe dar").
bool preposicao(QStringView w)
{
    return uma_de(w, {u"de", u"para", u"por", u"sem", u"até", u"a", u"ao", u"em", u"com", u"pra",
                      u"pelo", u"pela", u"e", u"ou", u"mas", u"antes", u"depois"});
}

namespace {

// A word that draws an object pronoun before the verb in European Portuguese: negation, some
// adverbs, indefinite and interrogative words, conjunctions.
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

/// Conjunctions after which a verb in "-r" is the future subjunctive: "se", "quando",
/// "enquanto", "caso" opening its clause, and "que" after "assim", "logo" or "sempre".
bool conjuncao_de_futuro(const Palavras& w, std::size_t i)
{
    const QStringView p = w[i].texto;
    if (uma_de(p, {u"se", u"quando", u"enquanto"}))
        return true;
    if (igual(p, u"caso"))
        return w[i].inicio_frase || w[i].pontuacao_antes || (i > 0 && abre_oracao(w[i - 1].texto));
    return igual(p, u"que") && i > 0 && !w[i].pontuacao_antes &&
           uma_de(w[i - 1].texto, {u"assim", u"logo", u"sempre"});
}

/// A future subjunctive built on an infinitive the list holds: "pedir", "pedirmos", "pedirem".
bool futuro_conjuntivo(QStringView v)
{
    if (v.endsWith(u"rmos"))
        v.chop(3);
    else if (v.endsWith(u"rem"))
        v.chop(2);
    else if (v.endsWith(u"res"))
        v.chop(2);
    return v.size() > 2 && v.endsWith(u'r') && regras::palavra_comum(v);
}

/// After a sentence-opening "Se", a third person ("sente", "deitaram") with nothing after it in
/// its sentence that could be the main clause of a condition: "Se sente ali, por favor.", but
/// not "Se chove, fico" nor "Se faz favor".
bool se_pronome(QStringView t, const Palavras& w, std::size_t k)
{
    const QStringView verbo = w[k].texto;
    if (!so_minusculas(verbo) || verbo.contains(u'-') || atrai_pronome(verbo) || nao_verbo(verbo) ||
        sem_verbo(verbo) || !terceira_pessoa(verbo) || !regras::palavra_comum(verbo))
        return false;
    std::size_t m = k + 1;
    if (igual(verbo, u"faz") && m < w.size() && igual(w[m].texto, u"favor"))
        return false;
    for (; m < w.size() && !w[m].inicio_frase; ++m)
        if (m > k + 6 || !(sem_verbo(w[m].texto) || nome_proprio(w[m])))
            return false;
    if (m < w.size())
        return true;
    // The sentence must close in this subtitle: it may go on in the next.
    const PalavraTexto& ultima = w[m - 1];
    const QStringView resto = t.mid(ultima.inicio - 1 + ultima.texto.size());
    return std::any_of(resto.begin(), resto.end(),
                       [](QChar c) { return c == u'.' || c == u'!' || c == u'?'; });
}

} // namespace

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
    // The type text is deciphered only for a report.
    const auto tipo = [] { return apoio::texto(textos::txt_tipo_const_frase); };
    for (std::size_t i = 0; i < w.size(); ++i) {
        const QStringView palavra = w[i].texto;

        // "Se sente ali" -> "Sente-se ali": a "se" that opens a sentence is the pronoun when a
        // third person follows and nothing after it in the sentence could be a main clause.
        if (w[i].inicio_frase && palavra == u"Se" && i + 1 < w.size() &&
            !w[i + 1].pontuacao_antes && se_pronome(t, w, i + 1)) {
            const QStringView verbo = w[i + 1].texto;
            const QString sugestao = caixa_de(verbo.toString(), palavra) + u"-se"_s;
            apoio::reportar(e.nr_linha, relator, w[i].inicio, tipo(),
                            trecho_entre(t, w[i], w[i + 1]), sugestao);
            ++i;
            continue;
        }

        // A pronoun that opens a sentence: "Me empresta" -> "Empresta-me"; "Nos vemos" ->
        // "Vemo-nos", where "Nos dias" is "em" and "os".
        const bool nos = igual(palavra, u"nos");
        if (w[i].inicio_frase && uma_de(palavra, {u"me", u"te", u"lhe", u"lhes", u"nos", u"vos"}) &&
            maiuscula_inicial(palavra) && i + 1 < w.size() && !w[i + 1].pontuacao_antes) {
            const QStringView verbo = w[i + 1].texto;
            if (so_minusculas(verbo) && !verbo.contains(u'-') && !nao_verbo(verbo) &&
                regras::palavra_comum(verbo) && !verbo.front().isDigit() &&
                (!nos || verbo_apos_nos(verbo))) {
                QString forma = caixa_de(verbo.toString(), palavra);
                // The first person plural loses its "s" before "nos": "Encontramo-nos".
                if (nos && forma.endsWith(u"mos"))
                    forma.chop(1);
                const QString sugestao = forma + u'-' + palavra.toString().toLower();
                apoio::reportar(e.nr_linha, relator, w[i].inicio, tipo(),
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
                apoio::reportar(e.nr_linha, relator, w[i - 1].inicio, tipo(),
                                trecho_entre(t, w[i - 1], w[i + 1]),
                                antes.toString() + u' ' + verbo.toString() + u'-' +
                                    palavra.toString());
                ++i;
                continue;
            }
        }

        // A pronoun joined after its verb where a word before draws it to the front.
        const bool quantificador = quantificador_sujeito(palavra);
        const bool conjuntivo = conjuncao_de_futuro(w, i);
        if (!atrai_pronome(palavra) && !quantificador && !conjuntivo)
            continue;
        std::size_t j = i + 1;
        // The subject may stand between a conjunction and the verb: "que o Tiago te mostre".
        if (subordinante(palavra) || conjuntivo)
            j = fim_do_sujeito(w, j);
        else if (j < w.size() && !w[j].pontuacao_antes && pronome_sujeito(w[j].texto))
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
        // After "se", "quando", "assim que" and the like, a form in "-r" with its subject
        // before it is the future subjunctive ("se eu pedir"), which draws the pronoun too.
        if (verbo.endsWith(u'r') && !(conjuntivo && j > i + 1))
            continue;
        if (!regras::palavra_comum(verbo) && !(conjuntivo && futuro_conjuntivo(verbo)))
            continue;
        if (conjuntivo && !atrai_pronome(palavra) && j == i + 1)
            continue;
        // "muito" and "pouco" draw the pronoun only at the sentence's start ("muito me custa");
        // a quantifier only as the subject, so at the start of its clause: after a sign, a
        // conjunction or an adverb ("depois, todos se deitaram", not "vi todos").
        if (uma_de(palavra, {u"muito", u"pouco"}) && !w[i].inicio_frase)
            continue;
        if (quantificador && !w[i].inicio_frase && !w[i].pontuacao_antes &&
            (i == 0 || !abre_oracao(w[i - 1].texto)))
            continue;
        // The first person plural lost its "s" before "nos": "lembramo-nos".
        if (pronome == u"nos" && verbo.endsWith(u"mo"))
            verbo += u's';
        QString sugestao = palavra.toString();
        for (std::size_t k = i + 1; k < j; ++k)
            sugestao += u' ' + w[k].texto.toString();
        sugestao += u' ' + pronome + u' ' + verbo;
        apoio::reportar(e.nr_linha, relator, w[i].inicio, tipo(), trecho_entre(t, w[i], w[j]),
                        sugestao);
        i = j;
    }
}
} // namespace

namespace {

/// "contrataste" for "contratastes": a past second person with the plural ending, the form of
/// "vós", which dialogue no longer uses; the plural is "vocês" and the third person. The word is
/// a past when the list holds its "-ste", "-ram" and "-sse" ("vistes": "viste", "viram",
/// "visse"), and no present of a verb in "-star" ("entrevistes").
QString preterito_singular(QStringView palavra)
{
    if (palavra.size() < 6 || !palavra.endsWith(u"stes", Qt::CaseInsensitive))
        return {};
    const QString minus = palavra.toString().toLower();
    const QString radical = minus.chopped(4);
    if (radical.size() < 2 || minus == u"destes")
        return {};
    const QString presente = minus.chopped(2);
    if (!regras::palavra_comum(QString(radical + u"ste"_s)) ||
        !regras::palavra_comum(QString(radical + u"ram"_s)) ||
        !regras::palavra_comum(QString(radical + u"sse"_s)) ||
        regras::palavra_comum(QString(presente + u"ar"_s)) ||
        regras::palavra_comum(QString(presente + u"er"_s)) ||
        regras::palavra_comum(QString(presente + u"ir"_s)))
        return {};
    return palavra.chopped(1).toString();
}

void preterito_tu(const EntradaDetector& e, const Palavras& w, RelatorErros& relator)
{
    for (std::size_t i = 0; i < w.size(); ++i) {
        const QStringView palavra = w[i].texto;
        if (palavra.size() < 6 || !palavra.contains(u"stes", Qt::CaseInsensitive))
            continue;
        if (!so_minusculas(palavra) && !maiuscula_inicial(palavra))
            continue;
        // "vós" in the subtitle says the plural is meant.
        if (std::any_of(w.begin(), w.end(),
                        [](const PalavraTexto& p) { return igual(p.texto, u"vós"); }))
            return;
        const qsizetype hifen = palavra.indexOf(u'-');
        const QStringView verbo = hifen < 0 ? palavra : palavra.left(hifen);
        const QStringView pronome = hifen < 0 ? QStringView() : palavra.mid(hifen + 1);
        if (!pronome.isEmpty() && !pronome_enclitico(pronome))
            continue;
        const QString singular = preterito_singular(verbo);
        if (singular.isEmpty())
            continue;
        // So does "todos" and the like after the verb: "fostes todos".
        bool plural = false;
        for (std::size_t j = i + 1; j < w.size() && j <= i + 3 && !w[j].pontuacao_antes; ++j)
            plural = plural || uma_de(w[j].texto, {u"todos", u"todas", u"ambos", u"ambas",
                                                   u"juntos", u"juntas"});
        if (plural)
            continue;
        // A rule may have reported the word already, alone or with "tu" before it.
        const QString erro = palavra.toString();
        const QString minus = erro.toLower();
        bool registado = false;
        for (std::size_t k = i >= 2 ? i - 2 : 0; k <= i && !registado; ++k) {
            const int posicao = static_cast<int>(w[k].inicio);
            registado = relator.erro_ja_registado(e.nr_linha, posicao, erro) ||
                        relator.erro_ja_registado(e.nr_linha, posicao, minus);
        }
        if (registado)
            continue;
        const QString sugestao =
            pronome.isEmpty() ? singular : singular + u'-' + pronome.toString();
        apoio::reportar(e.nr_linha, relator, w[i].inicio, apoio::texto(textos::txt_tipo_erro_comum),
                        erro, sugestao);
    }
}

} // namespace

void detectar_preterito_tu(const EntradaDetector& e, RelatorErros& relator)
{
    if (e.texto.contains(u"stes", Qt::CaseInsensitive))
        preterito_tu(e, palavras_do_texto(e.texto), relator);
}

void detectar_progressivo(const EntradaDetector& e, RelatorErros& relator)
{
    if (e.texto.contains(u"ndo"))
        progressivo(e, palavras_do_texto(e.texto), relator);
}

void detectar_colocacao_pronomes(const EntradaDetector& e, RelatorErros& relator)
{
    colocacao_pronomes(e, palavras_do_texto(e.texto), relator);
}

namespace {

/// Two "v" in a row in any case, in one pass: most subtitles have none.
bool vv_no_texto(QStringView t)
{
    for (qsizetype i = 1; i < t.size(); ++i)
        if ((t[i] == u'v' || t[i] == u'V') && (t[i - 1] == u'v' || t[i - 1] == u'V'))
            return true;
    return false;
}

} // namespace

void detectar_construcoes(const EntradaDetector& e, RelatorErros& relator)
{
    const OpcoesAnalise& o = e.opcoes;
    const Palavras w = palavras_do_texto(e.texto);
    if (o.construcoes_gerundio && e.texto.contains(u"ndo"))
        progressivo(e, w, relator);
    if (o.construcoes_frase)
        colocacao_pronomes(e, w, relator);
    if (o.construcoes_erros_comuns) {
        detectar_lapsos_gramaticais(e, w, relator);
        detectar_lapsos_frase(e, w, relator);
        if (e.texto.contains(u"stes", Qt::CaseInsensitive))
            preterito_tu(e, w, relator);
    }
    if (o.construcoes_ocr && vv_no_texto(e.texto))
        detectar_vv(e, w, relator);
    if (o.construcoes_acentos || o.construcoes_ocr || o.construcoes_erros_comuns)
        detectar_palavras_alteradas(e, w, relator);
}

} // namespace analise
