// Common errors read from the words around them: compounds written apart, "mal"/"bem" before a
// noun, impersonal verbs made plural by an auxiliary, "há" and "a" confused, "senão"/"se não",
// "porque" ending a clause, "de mais", "acerca de", "mais" for "mas", "aonde" without motion, a
// singular verb before its plural subject; and "vv" read for "w".

#include "analysis/construcoes_interno.h"
#include "analysis/detectores.h"
#include "analysis/detectores_apoio.h"
#include "rules/classes_palavras.h"
#include "rules/lista_palavras.h"
#include "textos/regras.h"

#include <QHash>
#include <algorithm>
#include <array>
#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace analise {

namespace {

/// The words of one subtitle with the text they stand in.
struct Leitura {
    QStringView t;
    const Palavras& w;

    /// Word k when it exists and no sign stands between it and the word before.
    [[nodiscard]] QStringView junto(std::size_t k) const
    {
        return k < w.size() && !w[k].pontuacao_antes ? w[k].texto : QStringView();
    }

    /// Word k - 1 when no sign stands between it and word k.
    [[nodiscard]] QStringView antes(std::size_t k) const
    {
        return k > 0 && k < w.size() && !w[k].pontuacao_antes ? w[k - 1].texto : QStringView();
    }

    /// The first character after word k that is no space or line break; null at the end.
    [[nodiscard]] QChar sinal_depois(std::size_t k) const
    {
        qsizetype p = w[k].inicio - 1 + w[k].texto.size();
        while (p < t.size() && (t[p] == u' ' || t[p] == u'|'))
            ++p;
        return p < t.size() ? t[p] : QChar();
    }

    /// True when word k ends its sentence: a full stop, "?" or "!" after it (not "..."), or
    /// the subtitle ends with it.
    [[nodiscard]] bool fim_de_frase(std::size_t k) const
    {
        const qsizetype p = w[k].inicio - 1 + w[k].texto.size();
        if (p >= t.size())
            return true;
        const QChar c = sinal_depois(k);
        if (c == u'?' || c == u'!')
            return true;
        return c == u'.' && !t.mid(p).trimmed().startsWith(u".."_s);
    }

    /// True when word k ends its clause: fim_de_frase, or a comma, colon or semicolon after it.
    [[nodiscard]] bool fim_de_oracao(std::size_t k) const
    {
        const QChar c = sinal_depois(k);
        return fim_de_frase(k) || c == u',' || c == u';' || c == u':';
    }
};

bool minuscula_ou_inicial(QStringView w)
{
    return so_minusculas(w.mid(1));
}

QString minusculas(QStringView w)
{
    return w.toString().toLower();
}

bool determinante(QStringView w)
{
    return uma_de(
        w, {u"o",     u"a",     u"os",    u"as",     u"um",     u"uma",    u"uns",     u"umas",
            u"do",    u"da",    u"dos",   u"das",    u"no",     u"na",     u"nos",     u"nas",
            u"ao",    u"à",     u"aos",   u"às",     u"pelo",   u"pela",   u"pelos",   u"pelas",
            u"num",   u"numa",  u"dum",   u"duma",   u"este",   u"esta",   u"estes",   u"estas",
            u"esse",  u"essa",  u"esses", u"essas",  u"aquele", u"aquela", u"aqueles", u"aquelas",
            u"deste", u"desta", u"desse", u"dessa",  u"neste",  u"nesta",  u"nesse",   u"nessa",
            u"meu",   u"minha", u"meus",  u"minhas", u"teu",    u"tua",    u"teus",    u"tuas",
            u"seu",   u"sua",   u"seus",  u"suas",   u"nosso",  u"nossa",  u"nossos",  u"nossas",
            u"vosso", u"vossa", u"outro", u"outra",  u"outros", u"outras", u"qualquer"});
}

bool quantidade(QStringView x)
{
    return uma_de(x,
                  {u"um",        u"uma",       u"dois",       u"duas",    u"três",    u"quatro",
                   u"cinco",     u"seis",      u"sete",       u"oito",    u"nove",    u"dez",
                   u"onze",      u"doze",      u"treze",      u"catorze", u"quinze",  u"dezasseis",
                   u"dezassete", u"dezoito",   u"dezanove",   u"vinte",   u"trinta",  u"quarenta",
                   u"cinquenta", u"sessenta",  u"setenta",    u"oitenta", u"noventa", u"cem",
                   u"duzentos",  u"trezentos", u"quinhentos", u"mil",     u"muitos",  u"muitas",
                   u"uns",       u"umas",      u"alguns",     u"algumas", u"vários",  u"várias",
                   u"tantos",    u"tantas",    u"poucos",     u"poucas",  u"meia",    u"meio"}) ||
           (!x.isEmpty() && x.front().isDigit());
}

/// A noun of recurring time that "todos os", "muitas" or a number make an adverbial: "todas as
/// manhãs", "duas vezes", "todos os domingos".
bool tempo_repetido(QStringView x)
{
    return uma_de(x, {u"vezes",    u"manhãs",  u"tardes",         u"noites",     u"dias",
                      u"semanas",  u"meses",   u"anos",           u"horas",      u"minutos",
                      u"domingos", u"sábados", u"segundas",       u"terças",     u"quartas",
                      u"quintas",  u"sextas",  u"fins-de-semana", u"madrugadas", u"serões",
                      u"invernos", u"verões",  u"épocas",         u"alturas",    u"décadas"});
}

bool unidade_tempo(QStringView x)
{
    return uma_de(x, {u"ano",     u"anos",    u"mês",     u"meses",    u"semana",
                      u"semanas", u"dia",     u"dias",    u"hora",     u"horas",
                      u"minuto",  u"minutos", u"segundo", u"segundos", u"século",
                      u"séculos", u"década",  u"décadas", u"noite",    u"noites"});
}

/// A time span from word k: "dois anos", "muito tempo", "pouco", "meia hora".
bool periodo(const Leitura& l, std::size_t k)
{
    const QStringView a = l.junto(k);
    if (uma_de(a, {u"pouco",   u"bocado", u"muito",   u"tempo",    u"tanto",    u"cerca",  u"mais",
                   u"menos",   u"quase",  u"algum",   u"bastante", u"anos",     u"meses",  u"dias",
                   u"semanas", u"horas",  u"séculos", u"minutos",  u"segundos", u"décadas"}))
        return true;
    return quantidade(a) && unidade_tempo(l.junto(k + 1));
}

bool infinitivo(QStringView w)
{
    return w.size() >= 2 &&
           (w.endsWith(u"ar") || w.endsWith(u"er") || w.endsWith(u"ir") || w.endsWith(u"ôr") ||
            w.endsWith(u"or")) &&
           regras::palavra_comum(w);
}

/// The future of the indicative: "chegarás", "irei".
bool futuro(QStringView w)
{
    for (QStringView fim : {u"rei", u"rás", u"rá", u"remos", u"rão"})
        if (w.size() > fim.size() + 1 && w.endsWith(fim))
            return regras::palavra_comum(w);
    return false;
}

/// The subjunctive a conditional "se" takes: future ("for", "quiseres", "chegares") or past
/// ("fosse").
bool conjuntivo(QStringView w)
{
    if (uma_de(w, {u"fosse",      u"fosses",    u"fossem",    u"fôssemos", u"for",     u"fores",
                   u"formos",     u"forem",     u"tiver",     u"tiveres",  u"tiverem", u"quiser",
                   u"quiseres",   u"quiserem",  u"puder",     u"puderes",  u"puderem", u"souber",
                   u"souberes",   u"houver",    u"fizer",     u"fizeres",  u"fizerem", u"disser",
                   u"disseres",   u"vier",      u"vieres",    u"vierem",   u"der",     u"deres",
                   u"estiver",    u"estiveres", u"estiverem", u"puser",    u"trouxer", u"conseguir",
                   u"conseguires"}))
        return true;
    for (QStringView fim : {u"sse", u"sses", u"ssemos", u"ssem"})
        if (w.size() >= fim.size() + 2 && w.endsWith(fim))
            return regras::palavra_comum(w);
    // Regular future subjunctive: the infinitive with the person's ending.
    for (QStringView fim : {u"es", u"em", u"mos"})
        if (w.size() > fim.size() + 3 && w.endsWith(fim) && infinitivo(w.chopped(fim.size())))
            return true;
    return false;
}

bool clitico(QStringView w)
{
    return uma_de(w,
                  {u"me", u"te", u"se", u"lhe", u"lhes", u"nos", u"vos", u"o", u"a", u"os", u"as"});
}

void reportar(const EntradaDetector& e, RelatorErros& relator, const char16_t* tipo,
              const Leitura& l, std::size_t de, std::size_t ate, const QString& sugestao)
{
    apoio::reportar(e.nr_linha, relator, l.w[de].inicio, apoio::texto(tipo),
                    trecho_entre(l.t, l.w[de], l.w[ate]), sugestao);
}

// --- Compounds written apart -------------------------------------------------------------

/// Endings of feminine nouns ("oposição", "igualdade", "independência").
constexpr std::array<QStringView, 14> femininos{u"ção",   u"ções",   u"são",  u"sões",  u"dade",
                                                u"dades", u"gem",    u"gens", u"ência", u"ências",
                                                u"ância", u"âncias", u"ura",  u"uras"};

/// "vice presidente" -> "vice-presidente", "os sem abrigo" -> "os sem-abrigo".
void compostos(const EntradaDetector& e, const Leitura& l, std::size_t i, const char16_t* tipo,
               RelatorErros& relator)
{
    const QStringView a = l.w[i].texto;
    if (!uma_de(a, {u"ex", u"vice", u"pré", u"pós", u"pró", u"recém", u"além", u"aquém", u"sem",
                    u"bem", u"mal"}) ||
        !minuscula_ou_inicial(a))
        return;
    const QStringView b = l.junto(i + 1);
    if (b.isEmpty() || !so_minusculas(b) || b.contains(u'-') || b.front().isDigit())
        return;
    const QString prefixo = minusculas(a);
    const QString junto = prefixo + u'-' + b.toString();
    const QStringView antes = l.antes(i);
    bool composto = regras::e_composto_hifen(junto);
    // The agreement joins ex-, vice-, pré- and pós- to any noun ("ex-mulher", "pós-jogo"), and
    // pró- to any that "para o" cannot stand before: a feminine one ("pró oposição").
    if (!composto && uma_de(prefixo, {u"ex", u"vice", u"pré", u"pós"}))
        composto = b.size() > 2 && regras::e_nome(b);
    if (!composto && prefixo == u"pró" && regras::e_nome(b))
        composto = std::any_of(femininos.begin(), femininos.end(),
                               [b](QStringView fim) { return b.endsWith(fim); });
    // A noun that is also a verb form after a determiner and a prefix that stands alone as no
    // noun: "na pré reforma", "o pós jogo".
    if (!composto && uma_de(prefixo, {u"pré", u"pós", u"pró"}) && determinante(antes))
        composto = b.size() > 2 && regras::e_nome_verbal(b);
    if (!composto)
        return;
    if (prefixo == u"sem" && !determinante(antes))
        return; // "ficaram sem abrigo", "uma estrada sem fim"
    if (prefixo == u"pós" &&
        uma_de(antes, {u"os", u"uns", u"dos", u"nos", u"aos", u"pelos", u"estes", u"esses"}))
        return; // "os pós" are powders
    if (prefixo == u"bem" || prefixo == u"mal") {
        // Adverb and participle is also a reading ("foi mal entendido", "está bem arrumado"):
        // only as a noun or an adjective, after a determiner, a degree word or "ser", or alone.
        const auto copula = [](QStringView w) {
            return uma_de(w, {u"é", u"és", u"são", u"sou", u"somos", u"era", u"eras", u"eram",
                              u"ser", u"seja", u"sejas", u"sejam", u"sejamos"});
        };
        // A second element that is no verb form reads as the compound anywhere:
        // "um homem mal humorado", "Não seja mal humorado".
        const bool adjectivo = regras::e_composto_adjectivo(junto);
        const bool nome_antes = adjectivo || determinante(antes) || igual(antes, u"que");
        // "é muito mal-educado": a degree word after "ser".
        const bool grau = uma_de(antes, {u"tão", u"muito", u"bastante"}) && copula(l.antes(i - 1));
        const bool sozinho = l.w[i].inicio_frase && l.fim_de_frase(i + 1);
        if (!(nome_antes || ((copula(antes) || grau || sozinho) && b != u"estar")))
            return;
    }
    reportar(e, relator, tipo, l, i, i + 1, a.toString() + u'-' + b.toString());
}

// --- "mal"/"bem" for "mau"/"bom" before a noun --------------------------------------------

void adjectivo_por_adverbio(const EntradaDetector& e, const Leitura& l, std::size_t i,
                            const char16_t* tipo, RelatorErros& relator)
{
    const QStringView a = l.w[i].texto;
    const bool mal = igual(a, u"mal");
    if (!(mal || igual(a, u"bem")) || !so_minusculas(a))
        return;
    const QStringView antes = l.antes(i);
    const bool determina =
        uma_de(antes, {u"um",    u"o",     u"do",      u"no",     u"pelo",     u"ao",    u"num",
                       u"dum",   u"este",  u"esse",    u"aquele", u"deste",    u"desse", u"daquele",
                       u"neste", u"nesse", u"naquele", u"nenhum", u"qualquer", u"tão",   u"que"}) ||
        (mal && igual(antes, u"muito"));
    const QStringView b = l.junto(i + 1);
    // A noun of agent is masculine after these determiners even when it is also an
    // adjective: "um bem jogador", "um mal trabalhador".
    const bool agente = regras::e_nome(b) && (b.endsWith(u"dor") || b.endsWith(u"tor") ||
                                              b.endsWith(u"sor") || b.endsWith(u"ista"));
    // "é bem sinal?": a noun alone after the copula, no participle nor adjective reading.
    const bool copula = !mal && uma_de(antes, {u"é", u"foi", u"era", u"será", u"seria"}) &&
                        regras::e_nome_masculino(b) && !regras::e_verbo_modo(b) &&
                        !regras::e_nome_verbal(b) && l.fim_de_oracao(i + 1) &&
                        !b.endsWith(u"ado") && !b.endsWith(u"ido") && !b.endsWith(u"to") &&
                        !b.endsWith(u"vel") && !b.endsWith(u"az") && !b.endsWith(u"oso");
    if (!(determina || copula) || b.isEmpty() || !so_minusculas(b) ||
        !(regras::e_nome_masculino(b) || agente))
        return;
    reportar(e, relator, tipo, l, i, i + 1, (mal ? u"mau "_s : u"bom "_s) + b.toString());
}

/// "mau" or "bom" for the adverb after a verb that takes no predicative adjective: "Porta-se
/// mau", "Isto cheira mau", "Correu bom".
void adverbio_por_adjectivo(const EntradaDetector& e, const Leitura& l, std::size_t i,
                            const char16_t* tipo, RelatorErros& relator)
{
    const QStringView a = l.w[i].texto;
    const bool mau = igual(a, u"mau");
    // Or before a preposition that opens no noun of "bom": "não dorme bom com barulho".
    const bool preposicao = uma_de(l.junto(i + 1), {u"com", u"em", u"no", u"na", u"nos", u"nas",
                                                    u"sem", u"por", u"quando", u"porque"});
    if (!(mau || igual(a, u"bom")) || !so_minusculas(a) || !(l.fim_de_oracao(i) || preposicao))
        return;
    const QStringView antes = l.antes(i);
    const qsizetype hifen = antes.indexOf(u'-');
    // A verb with its pronoun joined ("sinto-me", "porta-se"; "bom" only after a verb of the
    // class: "acho-o bom" is right), or a form of a verb of the class.
    const bool verbo = hifen > 0 ? pronome_enclitico(antes.mid(hifen + 1)) &&
                                       (mau || regras::e_verbo_modo(antes.left(hifen)))
                                 : regras::e_verbo_modo(antes);
    if (verbo)
        apoio::reportar(e.nr_linha, relator, l.w[i].inicio, apoio::texto(tipo), a.toString(),
                        mau ? u"mal"_s : u"bem"_s);
}

/// "mau" opening a clause before a verb is "mal" ("as soon as"): "Mau chegaste, saíste".
void mal_ao_abrir(const EntradaDetector& e, const Leitura& l, std::size_t i, const char16_t* tipo,
                  RelatorErros& relator)
{
    const QStringView a = l.w[i].texto;
    if (!igual(a, u"mau") || !minuscula_ou_inicial(a))
        return;
    const bool abre =
        l.w[i].inicio_frase || (i > 0 && l.w[i].pontuacao_antes) || pronome_sujeito(l.antes(i));
    const QStringView b = l.junto(i + 1);
    if (abre && so_minusculas(b) && regras::e_verbo_modo(b))
        apoio::reportar(e.nr_linha, relator, l.w[i].inicio, apoio::texto(tipo), a.toString(),
                        caixa_de(u"mal"_s, a));
}

// --- Impersonal "haver" and "fazer" made plural by an auxiliary --------------------------

QString auxiliar_singular(QStringView w)
{
    static const QHash<QString, QString> pares{{u"deviam"_s, u"devia"_s},
                                               {u"devem"_s, u"deve"_s},
                                               {u"deverão"_s, u"deverá"_s},
                                               {u"deveriam"_s, u"deveria"_s},
                                               {u"devessem"_s, u"devesse"_s},
                                               {u"podem"_s, u"pode"_s},
                                               {u"podiam"_s, u"podia"_s},
                                               {u"poderão"_s, u"poderá"_s},
                                               {u"poderiam"_s, u"poderia"_s},
                                               {u"puderam"_s, u"pôde"_s},
                                               {u"pudessem"_s, u"pudesse"_s},
                                               {u"possam"_s, u"possa"_s},
                                               {u"vão"_s, u"vai"_s},
                                               {u"iam"_s, u"ia"_s},
                                               {u"irão"_s, u"irá"_s},
                                               {u"iriam"_s, u"iria"_s},
                                               {u"costumam"_s, u"costuma"_s},
                                               {u"costumavam"_s, u"costumava"_s},
                                               {u"começam"_s, u"começa"_s},
                                               {u"começaram"_s, u"começou"_s},
                                               {u"começavam"_s, u"começava"_s},
                                               {u"continuam"_s, u"continua"_s},
                                               {u"continuaram"_s, u"continuou"_s},
                                               {u"continuavam"_s, u"continuava"_s},
                                               {u"voltam"_s, u"volta"_s},
                                               {u"voltaram"_s, u"voltou"_s},
                                               {u"deixam"_s, u"deixa"_s},
                                               {u"deixaram"_s, u"deixou"_s},
                                               {u"parecem"_s, u"parece"_s},
                                               {u"pareciam"_s, u"parecia"_s},
                                               {u"têm"_s, u"tem"_s},
                                               {u"tinham"_s, u"tinha"_s},
                                               {u"tiveram"_s, u"teve"_s},
                                               {u"hão"_s, u"há"_s},
                                               {u"precisam"_s, u"precisa"_s},
                                               {u"tendem"_s, u"tende"_s}};
    if (w.size() < 3 || !(w.endsWith(u'm') || w.endsWith(u"ão")))
        return {};
    return pares.value(minusculas(w));
}

constexpr std::array<QStringView, 6> participios{u"ado", u"ados", u"ido", u"idos", u"ído", u"ídos"};

void impessoal_auxiliar(const EntradaDetector& e, const Leitura& l, std::size_t i,
                        const char16_t* tipo, RelatorErros& relator)
{
    const QStringView a = l.w[i].texto;
    const QString singular = auxiliar_singular(a);
    if (singular.isEmpty())
        return;
    std::size_t k = i + 1;
    if (uma_de(l.junto(k), {u"de", u"a"}))
        ++k;
    const QStringView verbo = l.junto(k);
    if (igual(verbo, u"haver")) {
        // "devem haver saído" is the compound infinitive; "haver-se" is another verb.
        const QStringView b = l.junto(k + 1);
        if (b.isEmpty() || uma_de(b, {u"de", u"sido", u"que"}) ||
            std::any_of(participios.begin(), participios.end(),
                        [b](QStringView fim) { return b.endsWith(fim); }))
            return;
    }
    else if (igual(verbo, u"fazer")) {
        // Elapsed time with nothing that could be a subject before: "Vão fazer três meses".
        const QStringView antes = l.antes(i);
        if (!(l.w[i].inicio_frase ||
              uma_de(antes, {u"já", u"amanhã", u"hoje", u"agora", u"quase", u"breve", u"logo"})))
            return;
        std::size_t j = k + 1;
        if (!quantidade(l.junto(j)) || !unidade_tempo(l.junto(j + 1)))
            return;
        j += 1;
        if (!(l.fim_de_oracao(j) || uma_de(l.junto(j + 1), {u"que", u"desde", u"amanhã"})))
            return;
    }
    else {
        return;
    }
    apoio::reportar(e.nr_linha, relator, l.w[i].inicio, apoio::texto(tipo), a.toString(),
                    caixa_de(singular, a));
}

// --- "há", "à" and "a" --------------------------------------------------------------------

bool verbo_movimento(QStringView w)
{
    // A pronoun joined after the verb does not change the motion: "levou-o".
    const qsizetype hifen = w.indexOf(u'-');
    const QStringView v = hifen > 0 ? w.left(hifen) : w;
    return uma_de(v,
                  {u"chegámos",    u"voltámos",    u"fomos",  u"levei",  u"levámos", u"regressei",
                   u"regressámos", u"regressaram", u"vim",    u"vieste", u"veio",    u"viemos",
                   u"vieram",      u"venho",       u"vens",   u"vem",    u"vêm",     u"ir",
                   u"vir",         u"chegar",      u"voltar", u"levar",  u"trouxe",  u"trouxeram",
                   u"traz",        u"trazes"}) ||
           uma_de(v, {u"vou",      u"vais",   u"vai",      u"vamos",    u"vão",      u"ia",
                      u"ias",      u"íamos",  u"iam",      u"fui",      u"foste",    u"fomos",
                      u"foram",    u"irei",   u"irá",      u"iremos",   u"irão",     u"chego",
                      u"chegas",   u"chega",  u"chegamos", u"chegam",   u"cheguei",  u"chegou",
                      u"chegaram", u"volto",  u"voltas",   u"volta",    u"voltamos", u"voltam",
                      u"voltei",   u"voltou", u"voltaram", u"regresso", u"regressa", u"regressou",
                      u"levo",     u"levas",  u"leva",     u"levou",    u"levaram",  u"corre",
                      u"correu",   u"desce",  u"desceu",   u"sobe",     u"subiu",    u"fugiu",
                      u"dirigiu",  u"entrou", u"saltou",   u"atirou",   u"mandou",   u"enviou"});
}

/// A verb in the past, with a pronoun joined or not. `junto`: the word stands just before
/// the span, where any common word of a past's ending passes; further back, only a form of a
/// verb the lists know.
bool preterito(QStringView w, bool junto)
{
    const qsizetype hifen = w.indexOf(u'-');
    const QStringView verbo = hifen > 0 ? w.left(hifen) : w;
    if (uma_de(verbo, {u"foi",       u"fui",       u"foste",     u"fomos",   u"foram",  u"vi",
                       u"tive",      u"teve",      u"tivemos",   u"tiveram", u"estive", u"esteve",
                       u"estivemos", u"estiveram", u"estiveste", u"disse",   u"fez",    u"fiz",
                       u"vim",       u"veio",      u"pus",       u"pôs",     u"soube",  u"quis",
                       u"fiquei",    u"ficou",     u"ficámos",   u"ficaram", u"era",    u"eram",
                       u"estava",    u"estavam",   u"tinha",     u"tinham"}))
        return true;
    if (!(junto ? regras::palavra_comum(verbo) : regras::e_verbo_modo(verbo)) ||
        uma_de(verbo, {u"dou", u"sei"}))
        return false;
    for (QStringView fim : {u"ei", u"ou", u"eu", u"iu", u"aste", u"este", u"iste", u"aram", u"eram",
                            u"iram", u"ámos"})
        if (verbo.size() > fim.size() + 1 && verbo.endsWith(fim))
            return true;
    if (!junto)
        for (QStringView fim : {u"ava", u"avam", u"ávamos", u"ia", u"iam", u"íamos"})
            if (verbo.size() > fim.size() + 1 && verbo.endsWith(fim))
                return true;
    // The first person of "-er" and "-ir" verbs: "conheci" beside "conheceu".
    if (verbo.size() > 3 && verbo.endsWith(u'i')) {
        const QString raiz = verbo.chopped(1).toString().toLower();
        return regras::palavra_comum(QString(raiz + u"eu"_s)) ||
               regras::palavra_comum(QString(raiz + u"iu"_s));
    }
    return false;
}

/// True when a verb in the past stands in word i's clause before it, and nothing between
/// makes "a" the end of a span ("de dois a três", "daqui a", "até") or a word's complement
/// ("condenado a", "começar a").
bool passado_antes(const Leitura& l, std::size_t i)
{
    const QStringView antes = l.antes(i);
    if (antes.isEmpty() || quantidade(antes) || infinitivo(antes) ||
        std::any_of(participios.begin(), participios.end(),
                    [antes](QStringView fim) { return antes.endsWith(fim); }) ||
        antes.endsWith(u"ada") || antes.endsWith(u"adas") || antes.endsWith(u"ida"))
        return false;
    for (std::size_t k = i; k > 0 && !l.w[k].pontuacao_antes && !l.w[k].inicio_frase; --k) {
        const QStringView v = l.w[k - 1].texto;
        if (uma_de(v, {u"daqui", u"até", u"dentro", u"desde"}))
            return false;
        if (preterito(v, k == i))
            return true;
    }
    return false;
}

bool estar_ou_ficar(QStringView w)
{
    return uma_de(w, {u"estou", u"estás", u"está", u"estamos", u"estão", u"estava", u"estavas",
                      u"estávamos", u"estavam", u"estar", u"fica", u"ficas", u"ficamos", u"ficam",
                      u"ficava", u"ficavam", u"ficar"});
}

/// A distance in time or space that "a" measures to an event ahead: "um mês", "dois passos".
bool distancia(const Leitura& l, std::size_t k)
{
    const QStringView u = l.junto(k + 1);
    return quantidade(l.junto(k)) &&
           (unidade_tempo(u) || uma_de(u, {u"passo", u"passos", u"metro", u"metros", u"quilómetro",
                                           u"quilómetros", u"km"}));
}

void ha_a(const EntradaDetector& e, const Leitura& l, std::size_t i, const char16_t* tipo,
          RelatorErros& relator)
{
    const QStringView a = l.w[i].texto;
    const QStringView antes = l.antes(i);
    // The distance to an event ahead takes "a": "Estamos há um mês do casamento", "Fica há
    // dois passos da porta", "Estou há dois dias de acabar".
    if (igual(a, u"há") && so_minusculas(a) && distancia(l, i + 1)) {
        const bool verbo =
            estar_ou_ficar(antes) ||
            (uma_de(antes, {u"só", u"apenas", u"mesmo", u"já"}) && estar_ou_ficar(l.antes(i - 1)));
        const QStringView de = l.junto(i + 3);
        const bool evento = uma_de(de, {u"do", u"da", u"dos", u"das"}) ||
                            (igual(de, u"de") && infinitivo(l.junto(i + 4)));
        if (verbo && evento) {
            reportar(e, relator, tipo, l, i, i + 2,
                     u"a "_s + trecho_entre(l.t, l.w[i + 1], l.w[i + 2]));
            return;
        }
    }
    // A span counted forward from a day: "de hoje há oito dias" -> "de hoje a oito dias",
    // "daqui há pouco" -> "daqui a pouco".
    if (igual(a, u"há") && so_minusculas(a) && periodo(l, i + 1) &&
        (igual(antes, u"daqui") ||
         (uma_de(antes, {u"hoje", u"amanhã"}) && igual(l.antes(i - 1), u"de")))) {
        apoio::reportar(e.nr_linha, relator, l.w[i].inicio, apoio::texto(tipo), a.toString(),
                        u"a"_s);
        return;
    }
    // "há" cannot stand in the adverbial phrases of "à": "Vire há direita", "Fique há
    // vontade"; "há" before a noun of will or wait is the verb ("Não há pressa", "Há espera").
    if (igual(a, u"há") && so_minusculas(a) && !antes.isEmpty()) {
        const QStringView b = l.junto(i + 1);
        const QString parado = minusculas(antes);
        const bool lado = uma_de(b, {u"direita", u"esquerda"}) ||
                          (igual(b, u"frente") && !regras::e_nome(l.junto(i + 2)));
        const bool fixa =
            (uma_de(b, {u"vontade", u"espera", u"procura", u"pressa", u"beira", u"volta", u"noite",
                        u"tarde"}) &&
             (estar_ou_ficar(antes) || parado.startsWith(u"fiqu") || parado.startsWith(u"estej") ||
              uma_de(parado,
                     {u"ficou", u"fiquei", u"ficaram", u"esteve", u"estive", u"estiveram"})));
        if (lado || fixa) {
            reportar(e, relator, tipo, l, i, i + 1, u"à "_s + b.toString());
            return;
        }
    }
    // A future span takes "daqui a": "Chegarei há duas horas".
    if (igual(a, u"há") && futuro(antes) && periodo(l, i + 1)) {
        apoio::reportar(e.nr_linha, relator, l.w[i].inicio, apoio::texto(tipo), a.toString(),
                        u"daqui a"_s);
        return;
    }
    if (igual(a, u"há") && so_minusculas(a) && !antes.isEmpty()) {
        const QStringView b = l.junto(i + 1);
        if (b.isEmpty() || periodo(l, i + 1) || b.front().isDigit())
            return;
        // A destination after a verb of motion: "Vou há praia" -> "Vou à praia".
        if (verbo_movimento(antes) &&
            !uma_de(b, {u"que", u"quem", u"alguém", u"gente", u"algum", u"alguma", u"um", u"uma",
                        u"uns", u"umas", u"muitos", u"muitas", u"mais", u"menos", u"nada", u"tanto",
                        u"tanta"}) &&
            !clitico(b) && !pronome_sujeito(b)) {
            const QString prep = b.front().isUpper() || igual(b, u"casa") ? u"a"_s : u"à"_s;
            reportar(e, relator, tipo, l, i, i + 1, prep + u' ' + b.toString());
        }
        return;
    }
    // Elapsed time in a clause in the past: "Vi-o a dois dias.", "Estive no Algarve a trinta
    // anos, com ele." -> "há".
    // Opening a clause, "a" and a span before "que" or "atrás" is elapsed time too: "A uma
    // semana que digo o mesmo."
    const bool abre = l.w[i].inicio_frase || (i > 0 && l.w[i].pontuacao_antes);
    if ((a == u"a" || (a == u"A" && abre)) && quantidade(l.junto(i + 1)) &&
        !uma_de(l.junto(i + 1), {u"meio"}) && unidade_tempo(l.junto(i + 2)) &&
        ((abre && uma_de(l.junto(i + 3), {u"que", u"atrás"})) ||
         (a == u"a" && (l.fim_de_oracao(i + 2) || uma_de(l.junto(i + 3), {u"que", u"atrás"})) &&
          passado_antes(l, i))))
        reportar(e, relator, tipo, l, i, i + 2,
                 caixa_de(u"há "_s, a) + trecho_entre(l.t, l.w[i + 1], l.w[i + 2]));
}

// --- "senão" and "se não" -------------------------------------------------------------------

/// A form of a frequent irregular verb, finite: "é", "estavas", "tem".
bool verbo_irregular(QStringView w)
{
    return uma_de(w,
                  {u"é",       u"és",     u"sou",     u"somos",   u"são",      u"era",   u"eras",
                   u"eram",    u"foi",    u"foste",   u"foram",   u"está",     u"estás", u"estou",
                   u"estão",   u"estava", u"estavas", u"estavam", u"tem",      u"tens",  u"têm",
                   u"tenho",   u"tinha",  u"tinhas",  u"tinham",  u"há",       u"houve", u"havia",
                   u"vai",     u"vais",   u"vou",     u"vão",     u"ia",       u"iam",   u"fez",
                   u"fizeste", u"faz",    u"fazes",   u"disse",   u"disseste", u"diz",   u"dizes",
                   u"quer",    u"queres", u"queria",  u"pode",    u"podes",    u"podia", u"sabe",
                   u"sabes",   u"sabia",  u"veio",    u"vieste",  u"vem",      u"vens",  u"deu",
                   u"deste",   u"dá",     u"dás",     u"pôs",     u"puseste",  u"ficou", u"ficaste",
                   u"fica",    u"ficas"});
}

/// A finite verb form by the word classes: a verb of manner, a noun that is also a verb, a
/// frequent irregular, a past or a future.
bool verbo_finito(QStringView w)
{
    return !w.isEmpty() && so_minusculas(w) &&
           (verbo_irregular(w) || regras::e_verbo_modo(w) || regras::e_nome_verbal(w) ||
            futuro(w) || preterito(w, true));
}

/// The imperative of "tu" (the present's third person, "fala", "traz", "corre"), alone or
/// with its pronoun joined ("despacha-te").
bool forma_de_ordem(QStringView v)
{
    const qsizetype hifen = v.indexOf(u'-');
    if (hifen > 0 && !pronome_enclitico(v.mid(hifen + 1)))
        return false;
    const QStringView verbo = hifen > 0 ? v.left(hifen) : v;
    if (uma_de(verbo, {u"faz", u"traz", u"diz", u"vem", u"vai", u"põe", u"sai", u"dá", u"vê", u"lê",
                       u"sê", u"tem", u"anda", u"olha", u"espera", u"ouve", u"pára"}))
        return true;
    return (verbo.endsWith(u'a') || verbo.endsWith(u'e')) && !verbo.endsWith(u"ava") &&
           !verbo.endsWith(u"ia") && !preterito(verbo, true) &&
           (regras::e_verbo_modo(verbo) || regras::e_nome_verbal(verbo));
}

/// True when the clause that ends at word k is a command ("Fala baixo", "E traz bolachas",
/// "Bruno, fala com a defesa") or a need ("Tenho de sair", "Precisas de comer").
bool oracao_de_ordem(const Leitura& l, std::size_t k)
{
    std::size_t j = k;
    while (j > 0 && !l.w[j].inicio_frase && !l.w[j].pontuacao_antes)
        --j;
    // A name called before the command: "Fala tu, Bruno, se não...".
    if (j == k && j > 0 && !l.w[j].inicio_frase && maiuscula_inicial(l.w[j].texto)) {
        j = k - 1;
        while (j > 0 && !l.w[j].inicio_frase && !l.w[j].pontuacao_antes)
            --j;
    }
    for (std::size_t m = j; m <= k; ++m) {
        const QStringView v = l.w[m].texto;
        if (uma_de(v, {u"tenho", u"tens", u"tem", u"temos", u"têm", u"preciso", u"precisas",
                       u"precisa", u"precisamos", u"precisam"}) &&
            uma_de(l.junto(m + 1), {u"de", u"que"}) && infinitivo(l.junto(m + 2)))
            return true;
    }
    if (uma_de(l.w[j].texto, {u"e", u"mas", u"então", u"agora", u"vá"}) && j < k)
        ++j;
    return forma_de_ordem(l.w[j].texto);
}

/// True when the sentence before word i, in the same subtitle, opens with a command: a verb
/// in the imperative's form with its pronoun joined ("Troca-a", "Despacha-te"), or such a verb
/// alone before "!".
bool ordem(const Leitura& l, std::size_t i)
{
    std::size_t j = i - 1;
    while (j > 0 && !l.w[j].inicio_frase)
        --j;
    if (j + 1 < i && uma_de(l.w[j].texto, {u"e", u"então", u"agora"}))
        ++j;
    // "vá" and an infinitive give an order: "Então vá chamá-la."
    if (j + 1 < i && uma_de(l.w[j].texto, {u"vá", u"vão"})) {
        const QStringView inf = l.w[j + 1].texto;
        const qsizetype h = inf.indexOf(u'-');
        if (infinitivo(h > 0 ? inf.left(h) : inf) ||
            (h > 0 && (inf.left(h).endsWith(u"á") || inf.left(h).endsWith(u"ê") ||
                       inf.left(h).endsWith(u"i"))))
            return true;
    }
    const QStringView v = l.w[j].texto;
    const qsizetype hifen = v.indexOf(u'-');
    const QStringView verbo = hifen > 0 ? v.left(hifen) : v;
    const bool forma = (verbo.endsWith(u'a') || verbo.endsWith(u'e')) && !verbo.endsWith(u"ava") &&
                       !verbo.endsWith(u"ia") && !preterito(verbo, true);
    if (hifen > 0)
        return forma && pronome_enclitico(v.mid(hifen + 1)) && regras::palavra_comum(verbo);
    return forma && regras::e_verbo_modo(verbo) && l.sinal_depois(i - 1) == u'!';
}

void senao(const EntradaDetector& e, const Leitura& l, std::size_t i, const char16_t* tipo,
           RelatorErros& relator)
{
    const QStringView a = l.w[i].texto;
    if (igual(a, u"senão") && minuscula_ou_inicial(a)) {
        std::size_t k = i + 1;
        const bool com_clitico = clitico(l.junto(k));
        if (com_clitico)
            ++k;
        const QStringView verbo = l.junto(k);
        // The condition with its subjunctive: "Senão fosse ele" -> "Se não fosse ele".
        bool condicao = !verbo.isEmpty() && conjuntivo(verbo);
        // A clause opening a sentence, pronoun before its verb, then the main clause after a
        // comma: "Senão te importas, fecha a porta."
        // Or the future subjunctive of a regular verb, the infinitive's shape: "Senão chover,
        // ficamos."
        if (!condicao && l.w[i].inicio_frase && (com_clitico || infinitivo(verbo)) &&
            !verbo.isEmpty()) {
            for (std::size_t j = k; j + 1 < l.w.size() && !l.w[j + 1].inicio_frase; ++j)
                if (l.sinal_depois(j) == u',') {
                    condicao = true;
                    break;
                }
        }
        if (condicao)
            apoio::reportar(e.nr_linha, relator, l.w[i].inicio, apoio::texto(tipo), a.toString(),
                            caixa_de(u"se não"_s, a));
        return;
    }
    if (!igual(a, u"se") || !igual(l.junto(i + 1), u"não") || !minuscula_ou_inicial(a))
        return;
    const QStringView b = l.junto(i + 2);
    bool senao = false;
    // "Quem, se não tu?", "ninguém se não ele": "senão" is "except".
    if (pronome_sujeito(b) && l.fim_de_frase(i + 2))
        senao = true;
    if (uma_de(b, {u"quando"}))
        senao = true;
    // An article and a noun, no pronoun and its verb: ", se não o prato perde a graça".
    if (i > 0 && l.w[i].pontuacao_antes && uma_de(b, {u"o", u"a", u"os", u"as"}) &&
        regras::e_nome(l.junto(i + 3)) && so_minusculas(l.junto(i + 3)))
        senao = true;
    // "otherwise", after a command: "Despacha-te, se não vais perder o comboio", "Corre, se não
    // chegas tarde." (a condition would take the subjunctive, or a main clause after it).
    if (!senao && i > 0 && l.w[i].pontuacao_antes && l.sinal_depois(i - 1) == u',' &&
        !b.isEmpty() && !clitico(b) && !conjuntivo(b) && so_minusculas(b)) {
        if (futuro(b) ||
            (uma_de(b, {u"vais", u"vai", u"vamos", u"vão"}) && infinitivo(l.junto(i + 3)))) {
            senao = true;
        }
        else if (l.w[i - 1].inicio_frase) {
            // One word before the comma, and no other clause after.
            bool outra_oracao = false;
            for (std::size_t j = i + 2; j + 1 < l.w.size() && !l.w[j + 1].inicio_frase; ++j)
                outra_oracao = outra_oracao || l.sinal_depois(j) == u',';
            senao = !outra_oracao && regras::palavra_comum(b) &&
                    (b.endsWith(u's') || b.endsWith(u"mos") || b.endsWith(u'm'));
        }
    }
    // "otherwise" after a clause of command or need, before a verb of the indicative or a
    // pronoun: "Bruno, fala com a defesa, se não ninguém se entende", "E traz bolachas, se não
    // adormeço aqui.", "Tenho de ir, se não perco o comboio."
    if (!senao && i > 0 && l.w[i].pontuacao_antes && l.sinal_depois(i - 1) == u',' &&
        !b.isEmpty() && so_minusculas(b) && !clitico(b) && !conjuntivo(b) && !infinitivo(b) &&
        oracao_de_ordem(l, i - 1)) {
        bool outra_oracao = false;
        for (std::size_t j = i + 2; j + 1 < l.w.size() && !l.w[j + 1].inicio_frase; ++j)
            outra_oracao = outra_oracao || l.sinal_depois(j) == u',';
        const bool indicativo =
            verbo_finito(b) ||
            (regras::palavra_comum(b) &&
             (b.endsWith(u'o') || b.endsWith(u's') || b.endsWith(u'm')) && !regras::e_nome(b));
        senao = !outra_oracao &&
                (indicativo || pronome_sujeito(b) ||
                 uma_de(b, {u"ninguém", u"nada", u"nunca", u"tudo", u"todos", u"ainda", u"já"}));
    }
    // "except" after a negation and "outro" or "nada" in the same clause: "Não faz outra coisa
    // se não gritar", "Não há outra saída se não esta", "Não quero nada se não isso".
    if (!senao && i > 0 && !l.w[i].pontuacao_antes && !l.w[i].inicio_frase && !b.isEmpty() &&
        so_minusculas(b) && !clitico(b) && !conjuntivo(b)) {
        bool negacao = false;
        bool outro = false;
        bool nada = false;
        for (std::size_t j = i; j > 0;) {
            --j;
            const QStringView v = l.w[j].texto;
            negacao = negacao || uma_de(v, {u"não", u"nunca", u"nem", u"ninguém", u"nada"});
            outro = outro || uma_de(v, {u"outro", u"outra", u"outros", u"outras"});
            nada = nada || uma_de(v, {u"nada", u"ninguém", u"nenhum", u"nenhuma"});
            if (l.w[j].inicio_frase || l.w[j].pontuacao_antes)
                break;
        }
        const bool nome =
            determinante(b) || pronome_sujeito(b) || uma_de(b, {u"isso", u"isto", u"aquilo"});
        senao = negacao && ((outro && (nome || infinitivo(b))) ||
                            (nada && nome && !verbo_finito(l.junto(i + 3))));
    }
    // "Se não," opening a sentence after a command: "Troca-a por uma cheia. Se não, amanhã
    // alguém fica sem ar." ("if not" answers a question or a statement).
    if (!senao && l.w[i].inicio_frase && i > 0 && l.sinal_depois(i + 1) == u',' &&
        (l.sinal_depois(i - 1) == u'.' || l.sinal_depois(i - 1) == u'!'))
        senao = ordem(l, i);
    if (senao)
        reportar(e, relator, tipo, l, i, i + 1, caixa_de(u"senão"_s, a));
}

// --- Smaller pairs -------------------------------------------------------------------------

void pares_de_palavras(const EntradaDetector& e, const Leitura& l, std::size_t i,
                       const char16_t* tipo, RelatorErros& relator)
{
    const QStringView a = l.w[i].texto;

    // "porque" ending a clause is the noun or the stressed form: "Não sei porque." -> "porquê".
    const bool artigo =
        uma_de(l.antes(i), {u"o", u"um", u"do", u"no", u"pelo", u"ao"}) &&
        (l.fim_de_oracao(i) || uma_de(l.junto(i + 1), {u"de", u"da", u"do", u"disso", u"disto",
                                                       u"dessa", u"desse", u"das", u"dos"}));
    if (igual(a, u"porque") && ((l.fim_de_frase(i) && l.sinal_depois(i) != QChar()) || artigo)) {
        apoio::reportar(e.nr_linha, relator, l.w[i].inicio, apoio::texto(tipo), a.toString(),
                        caixa_de(u"porquê"_s, a));
        return;
    }

    // "porquê" stands alone or ends its clause; before a clause it is "porque": "Porquê é que
    // insistes?", "Porquê ele nunca veio?", "Não sabes porquê estavas com sono".
    if (igual(a, u"porquê") &&
        !uma_de(l.antes(i), {u"o", u"um", u"do", u"no", u"pelo", u"ao", u"seu", u"teu", u"meu"})) {
        const QStringView b = l.junto(i + 1);
        const QStringView c = l.junto(i + 2);
        const bool adverbio = uma_de(c, {u"não", u"nunca", u"já", u"sempre", u"ainda", u"também",
                                         u"só", u"me", u"te", u"se", u"lhe", u"nos"});
        bool porque = igual(b, u"é") && igual(c, u"que");
        porque = porque || (pronome_sujeito(b) && (adverbio || verbo_finito(c)));
        porque =
            porque ||
            (uma_de(b, {u"não", u"nunca", u"me", u"te", u"se", u"lhe", u"nos", u"vos", u"lhes"}) &&
             !c.isEmpty() && so_minusculas(c));
        porque = porque ||
                 (!igual(b, u"é") && (regras::e_verbo_modo(b) || verbo_irregular(b) || futuro(b)));
        // A subject and its verb: "Porquê a direção quer números".
        const QStringView d = l.junto(i + 3);
        porque = porque || (determinante(b) && regras::e_nome(c) && so_minusculas(c) &&
                            !d.isEmpty() && (verbo_irregular(d) || regras::e_verbo_modo(d)));
        if (porque) {
            apoio::reportar(e.nr_linha, relator, l.w[i].inicio, apoio::texto(tipo), a.toString(),
                            caixa_de(u"porque"_s, a));
            return;
        }
    }

    // "mas" for "mais" before a quantity: "Vou tentar mas uma vez", "mas ou menos", "mas do
    // que isso"; after a comma or opening a sentence it is the conjunction.
    if (igual(a, u"mas") && i > 0 && !l.w[i].inicio_frase && !l.w[i].pontuacao_antes) {
        const QStringView b = l.junto(i + 1);
        const QStringView c = l.junto(i + 2);
        const bool mais = (igual(b, u"uma") && igual(c, u"vez")) ||
                          (igual(b, u"ou") && igual(c, u"menos")) ||
                          (igual(b, u"do") && igual(c, u"que")) ||
                          (igual(b, u"um") && uma_de(c, {u"pouco", u"bocado", u"bocadinho"}) &&
                           l.fim_de_oracao(i + 2));
        // "nunca mais" before its verb: "Nunca mas faças isto".
        const bool nunca = igual(l.antes(i), u"nunca") && !b.isEmpty() && so_minusculas(b) &&
                           !clitico(b) && !determinante(b) && !regras::e_nome(b);
        if (mais || nunca) {
            apoio::reportar(e.nr_linha, relator, l.w[i].inicio, apoio::texto(tipo), a.toString(),
                            u"mais"_s);
            return;
        }
    }

    // "as de mais pessoas" -> "as demais pessoas"; "os de mais idade" is right.
    if (igual(a, u"de") && igual(l.junto(i + 1), u"mais") &&
        uma_de(l.antes(i),
               {u"os", u"as", u"aos", u"às", u"dos", u"das", u"nos", u"nas", u"pelos", u"pelas"})) {
        const QStringView b = l.junto(i + 2);
        // Or the verb of the subject it stands for: "os de mais passaram".
        const bool verbo = (b.endsWith(u"am") || b.endsWith(u"ão")) && regras::e_verbo_modo(b);
        if ((b.size() > 2 && b.endsWith(u's') && so_minusculas(b) && regras::palavra_comum(b)) ||
            verbo) {
            reportar(e, relator, tipo, l, i, i + 1, u"demais"_s);
            return;
        }
    }

    // "a cerca" of what is said or known: "a cerca do que viu", "Falou a cerca disso"; "a
    // cerca do quintal" is a fence.
    if (a == u"a" && igual(l.junto(i + 1), u"cerca")) {
        const QStringView b = l.junto(i + 2);
        const QStringView c = l.junto(i + 3);
        const bool assunto = uma_de(b, {u"disso", u"disto", u"daquilo", u"dele", u"dela", u"deles",
                                        u"delas", u"de"}) ||
                             (uma_de(b, {u"do", u"da", u"dos", u"das"}) && igual(c, u"que"));
        bool fala = false;
        for (std::size_t j = i; j > 0 && j + 3 > i && !fala;) {
            --j;
            const QString v = minusculas(l.w[j].texto);
            for (QStringView raiz : {u"fal", u"diz", u"diss", u"dig", u"sab", u"soub", u"sei",
                                     u"pergunt", u"explic", u"cont", u"pens", u"convers"})
                fala = fala || (v.startsWith(raiz) && regras::e_verbo_modo(v)) ||
                       (v.startsWith(raiz) && infinitivo(v));
        }
        if (!quantidade(c) && (assunto || (fala && uma_de(b, {u"do", u"da", u"dos", u"das"})))) {
            reportar(e, relator, tipo, l, i, i + 1, u"acerca"_s);
            return;
        }
    }

    // "acerca de" before a time span is "há cerca de"; "há cerca de" before a person or a
    // thing is "acerca de".
    if (igual(a, u"acerca") && igual(l.junto(i + 1), u"de") && quantidade(l.junto(i + 2)) &&
        unidade_tempo(l.junto(i + 3))) {
        reportar(e, relator, tipo, l, i, i + 1, caixa_de(u"há cerca de"_s, a));
        return;
    }
    if (igual(a, u"há") && igual(l.junto(i + 1), u"cerca") && igual(l.junto(i + 2), u"de") &&
        uma_de(l.junto(i + 3),
               {u"o",    u"a",    u"os",  u"as",   u"isso", u"isto", u"aquilo", u"ti",
                u"mim",  u"si",   u"ele", u"ela",  u"eles", u"elas", u"nós",    u"vocês",
                u"você", u"tudo", u"que", u"quem", u"como", u"onde", u"tal",    u"ti"})) {
        reportar(e, relator, tipo, l, i, i + 2, caixa_de(u"acerca de"_s, a));
        return;
    }
    // "de" joined to what it speaks of, and no number after: "há cerca da ponte", "há cerca
    // disso" ("há cerca dos vinte anos" is a span).
    if (igual(a, u"há") && igual(l.junto(i + 1), u"cerca")) {
        const QStringView b = l.junto(i + 2);
        if (uma_de(b,
                   {u"do",      u"da",      u"dos",      u"das",     u"dum",   u"duma",   u"disso",
                    u"disto",   u"daquilo", u"dele",     u"dela",    u"deles", u"delas",  u"deste",
                    u"desta",   u"destes",  u"destas",   u"desse",   u"dessa", u"desses", u"dessas",
                    u"daquele", u"daquela", u"daqueles", u"daquelas"}) &&
            !quantidade(l.junto(i + 3))) {
            reportar(e, relator, tipo, l, i, i + 2, caixa_de(u"acerca "_s, a) + b.toString());
            return;
        }
    }

    // "mais" where the clause is opposed: "Mais não foi isso", "Queria, mais eu não posso",
    // "não é isso, mais sim", "não só ... mais também".
    if (igual(a, u"mais")) {
        const bool virgula = i > 0 && l.w[i].pontuacao_antes && l.sinal_depois(i - 1) == u',';
        const bool abre = l.w[i].inicio_frase || virgula;
        const QStringView b = l.junto(i + 1);
        const QStringView c = l.junto(i + 2);
        bool mas = abre && pronome_sujeito(b) && !c.isEmpty() && so_minusculas(c) &&
                   !uma_de(c, {u"do", u"que", u"de"});
        mas =
            mas || (abre && igual(b, u"não") &&
                    uma_de(c, {u"é",        u"foi",       u"era",   u"está",  u"estava", u"são",
                               u"eram",     u"estão",     u"tem",   u"tinha", u"tens",   u"consigo",
                               u"consegui", u"conseguiu", u"pode",  u"podes", u"deu",    u"dá",
                               u"quer",     u"queria",    u"gosto", u"gosta"}) &&
                    !uma_de(l.junto(i + 3), {u"do", u"que", u"senão"}));
        mas = mas || (virgula && igual(b, u"sim"));
        // "mais" cannot stand before a question word or a demonstrative subject: "Mais porquê
        // às terças?", "Mais isso não chega".
        mas = mas || (abre && uma_de(b, {u"porquê", u"porque"}));
        // "Mais quem?" asks who else; before its verb it is "mas": "Mais quem te disse?".
        mas = mas || (abre && igual(b, u"quem") && !c.isEmpty() && so_minusculas(c));
        mas = mas || (abre && uma_de(b, {u"isso", u"isto", u"aquilo"}) && !c.isEmpty() &&
                      so_minusculas(c) && !uma_de(c, {u"do", u"que", u"de"}));
        if (!mas && igual(b, u"também"))
            for (std::size_t j = 0; j + 1 < i && !mas; ++j)
                mas = igual(l.w[j].texto, u"não") && uma_de(l.w[j + 1].texto, {u"só", u"apenas"});
        if (mas)
            apoio::reportar(e.nr_linha, relator, l.w[i].inicio, apoio::texto(tipo), a.toString(),
                            caixa_de(u"mas"_s, a));
        return;
    }

    // "aonde" asks for a destination: with a verb of rest it is "onde" ("Aonde vives?").
    if (igual(a, u"aonde")) {
        std::size_t k = i + 1;
        if (igual(l.junto(k), u"é") && igual(l.junto(k + 1), u"que"))
            k += 2;
        if (pronome_sujeito(l.junto(k)))
            ++k;
        const QStringView v = l.junto(k);
        if (v.isEmpty() || !so_minusculas(v))
            return;
        bool repouso = uma_de(v, {u"é", u"era", u"fica", u"ficas", u"ficam", u"ficava", u"há",
                                  u"pus", u"pôs", u"puseste", u"puseram"});
        for (QStringView raiz : {u"viv", u"mor", u"est", u"fic", u"trabalh", u"nasc", u"guard",
                                 u"deix", u"escond", u"dorm", u"encontr", u"compr", u"mora"})
            repouso = repouso || (v.size() > raiz.size() && v.startsWith(raiz));
        // "Aonde estás a ir?": the progressive of a verb of motion.
        if (repouso && !(igual(l.junto(k + 1), u"a") && infinitivo(l.junto(k + 2))) &&
            regras::palavra_comum(v))
            apoio::reportar(e.nr_linha, relator, l.w[i].inicio, apoio::texto(tipo), a.toString(),
                            caixa_de(u"onde"_s, a));
    }
}

// --- A singular verb before a plural subject ----------------------------------------------

/// The third person plural of a verb that takes its subject after it and no direct object
/// ("Chegou os convidados" -> "Chegaram"), from the singular; empty for any other word.
QString plural_posposto(QStringView w)
{
    static const QHash<QString, QString> formas = [] {
        QHash<QString, QString> f;
        const std::array<std::pair<QStringView, QStringView>, 6> ar{{{u"a", u"am"},
                                                                     {u"ou", u"aram"},
                                                                     {u"ava", u"avam"},
                                                                     {u"ará", u"arão"},
                                                                     {u"aria", u"ariam"},
                                                                     {u"asse", u"assem"}}};
        const std::array<std::pair<QStringView, QStringView>, 6> er{{{u"e", u"em"},
                                                                     {u"eu", u"eram"},
                                                                     {u"ia", u"iam"},
                                                                     {u"erá", u"erão"},
                                                                     {u"eria", u"eriam"},
                                                                     {u"esse", u"essem"}}};
        const std::array<std::pair<QStringView, QStringView>, 6> ir{{{u"e", u"em"},
                                                                     {u"iu", u"iram"},
                                                                     {u"ia", u"iam"},
                                                                     {u"irá", u"irão"},
                                                                     {u"iria", u"iriam"},
                                                                     {u"isse", u"issem"}}};
        // Verbs of existence, happening, motion and lack: they take no direct object, so a
        // plural noun phrase after one is its subject.
        for (QStringView r : {u"cheg", u"falt", u"sobr", u"rest", u"bast", u"entr", u"volt",
                              u"regress", u"fic", u"tard"})
            for (const auto& [s, p] : ar)
                f.insert(r.toString() + s.toString(), r.toString() + p.toString());
        for (QStringView r : {u"aparec", u"desaparec", u"acontec", u"morr", u"nasc", u"ocorr",
                              u"decorr", u"cresc", u"surg"})
            for (const auto& [s, p] : er)
                f.insert(r.toString() + s.toString(), r.toString() + p.toString());
        for (QStringView r : {u"exist", u"surg"})
            for (const auto& [s, p] : ir)
                f.insert(r.toString() + s.toString(), r.toString() + p.toString());
        for (QStringView r : {u"sa", u"ca"}) {
            const QString raiz = r.toString();
            f.insert(raiz + u"i"_s, raiz + u"em"_s);
            f.insert(raiz + u"iu"_s, raiz + u"íram"_s);
            f.insert(raiz + u"ía"_s, raiz + u"íam"_s);
            f.insert(raiz + u"irá"_s, raiz + u"irão"_s);
        }
        f.insert(u"vem"_s, u"vêm"_s);
        f.insert(u"veio"_s, u"vieram"_s);
        f.insert(u"vinha"_s, u"vinham"_s);
        f.insert(u"virá"_s, u"virão"_s);
        // "surge" keeps its "g" in both conjugations read above; "surgiu" is regular.
        return f;
    }();
    return formas.value(minusculas(w));
}

/// The third person plural of any verb from its singular by the regular endings, when the
/// word list holds it ("vende" -> "vendem", "acabou" -> "acabaram"); empty otherwise.
QString plural_regular(QStringView w)
{
    static const std::array<std::pair<QStringView, QStringView>, 14> fins{{{u"ou", u"aram"},
                                                                           {u"eu", u"eram"},
                                                                           {u"iu", u"iram"},
                                                                           {u"ava", u"avam"},
                                                                           {u"ia", u"iam"},
                                                                           {u"ará", u"arão"},
                                                                           {u"erá", u"erão"},
                                                                           {u"irá", u"irão"},
                                                                           {u"asse", u"assem"},
                                                                           {u"esse", u"essem"},
                                                                           {u"isse", u"issem"},
                                                                           {u"a", u"am"},
                                                                           {u"e", u"em"},
                                                                           {u"z", u"zem"}}};
    if (w.size() < 3)
        return {};
    const QString m = minusculas(w);
    for (const auto& [s, p] : fins) {
        if (!m.endsWith(s))
            continue;
        QString plural = m.chopped(s.size()) + p.toString();
        return regras::palavra_comum(plural) ? plural : QString();
    }
    return {};
}

bool adverbio_solto(QStringView w)
{
    return uma_de(w, {u"ontem",      u"hoje",   u"já",         u"agora",  u"ainda",
                      u"finalmente", u"depois", u"então",      u"aqui",   u"ali",
                      u"lá",         u"cá",     u"também",     u"só",     u"não",
                      u"sempre",     u"nunca",  u"entretanto", u"afinal", u"logo"});
}

/// A word of a time phrase that may open a clause before its verb: "Ontem à noite", "De
/// repente", "Na semana passada".
bool palavra_de_tempo(QStringView w)
{
    return adverbio_solto(w) ||
           uma_de(w,
                  {u"à",       u"de",        u"na",     u"no",   u"noite", u"manhã",   u"tarde",
                   u"repente", u"seguida",   u"semana", u"mês",  u"ano",   u"passada", u"passado",
                   u"fim",     u"anteontem", u"amanhã", u"cedo", u"mesmo", u"hora"});
}

/// A cardinal greater than one, in words.
bool cardinal_plural(QStringView x)
{
    return quantidade(x) && !x.front().isDigit() &&
           !uma_de(x, {u"um", u"uma", u"meia", u"meio", u"muitos", u"muitas", u"uns", u"umas",
                       u"alguns", u"algumas", u"vários", u"várias", u"tantos", u"tantas", u"poucos",
                       u"poucas"});
}

/// True when a plural subject starts at word k: a plural determiner or a number with a plural
/// noun ("os convidados", "dois doentes", "20 pessoas"), or a number alone that ends the
/// clause or stands before a preposition ("Faltou três ao treino").
bool sujeito_plural(const Leitura& l, std::size_t k)
{
    // "todos os convidados".
    if (uma_de(l.junto(k), {u"todos", u"todas"}) && uma_de(l.junto(k + 1), {u"os", u"as"})) {
        if (tempo_repetido(l.junto(k + 2)))
            return false;
        ++k;
    }
    const QStringView det = l.junto(k);
    if (det.isEmpty())
        return false;
    QStringView nome = l.junto(k + 1);
    const bool numero = quantidade(det) && !uma_de(det, {u"um", u"uma", u"meia", u"meio"});
    if (cardinal_plural(det) &&
        (l.fim_de_oracao(k) ||
         uma_de(nome,
                {u"a",  u"ao", u"aos", u"à",   u"às",  u"de",   u"do",  u"da",  u"dos",  u"das",
                 u"em", u"no", u"na",  u"nos", u"nas", u"para", u"com", u"por", u"pelo", u"pela"})))
        return true;
    // A bare plural noun: "Vende-se casas", "Aconteceu coisas estranhas" ("Chegou horas
    // depois" says when).
    if (det.size() > 3 && det.endsWith(u's') && so_minusculas(det) && !igual(det, u"vezes") &&
        !unidade_tempo(det) && !quantidade(det) && !determinante(det) &&
        (regras::e_nome(det) || regras::e_nome_verbal(det)))
        return true;
    // "os sessenta euros": the number between the determiner and its noun.
    if (uma_de(det,
               {u"os", u"as", u"estes", u"estas", u"esses", u"essas", u"aqueles", u"aquelas"}) &&
        cardinal_plural(nome)) {
        ++k;
        nome = l.junto(k + 1);
    }
    if (nome.isEmpty() || !so_minusculas(nome) || !nome.endsWith(u's') || nome.size() < 3)
        return false;
    // "mais convidados": a plural noun, no adjective ("mais rápidos") nor time.
    if (uma_de(det, {u"mais", u"menos"}))
        return nome.size() > 3 && regras::palavra_comum(nome) && !tempo_repetido(nome) &&
               !regras::e_verbo_modo(nome);
    const bool plural_det =
        uma_de(det, {u"os",      u"as",      u"uns",    u"umas",    u"muitos", u"muitas",
                     u"vários",  u"várias",  u"alguns", u"algumas", u"poucos", u"poucas",
                     u"tantos",  u"tantas",  u"estes",  u"estas",   u"esses",  u"essas",
                     u"aqueles", u"aquelas", u"meus",   u"minhas",  u"teus",   u"tuas",
                     u"seus",    u"suas",    u"nossos", u"nossas",  u"todos",  u"todas"}) ||
        numero;
    // "muitas manhãs", "várias vezes" say when; a number of them may be the subject ("Faltam
    // dois dias").
    if (!plural_det || quantidade(nome) || igual(nome, u"vezes") ||
        (!numero && tempo_repetido(nome)))
        return false;
    if (uma_de(det, {u"todos", u"todas"}) && !uma_de(nome, {u"os", u"as"}))
        return regras::e_nome(nome);
    // "as três" is a time of day; "muitas vezes" and "dois dias depois" say when ("Faltam dois
    // dias" is the subject, "Chegou dois dias atrasado" is not).
    return !(unidade_tempo(nome) &&
             uma_de(l.junto(k + 2), {u"depois", u"antes", u"atrás", u"mais", u"seguidos",
                                     u"seguidas", u"após", u"atrasado", u"atrasada", u"atrasados",
                                     u"adiantado", u"adiantada", u"cedo", u"tarde", u"inteiros"}));
}

void verbo_antes_do_sujeito(const EntradaDetector& e, const Leitura& l, std::size_t i,
                            bool abre_oracao, const char16_t* tipo, RelatorErros& relator)
{
    const QStringView a = l.w[i].texto;
    if (!minuscula_ou_inicial(a))
        return;
    // With "-se" the verb is passive or of a reflexive that takes no object: "Vende-se casas",
    // "acabou-se os pastéis"; with no pronoun only at a clause's start and a verb of the class.
    QString plural;
    if (a.endsWith(u"-se")) {
        const QStringView verbo = a.chopped(3);
        plural = plural_posposto(verbo);
        if (plural.isEmpty() && !verbo.contains(u'-'))
            plural = plural_regular(verbo);
        if (!plural.isEmpty())
            plural += u"-se"_s;
    }
    else if (abre_oracao) {
        plural = plural_posposto(a);
    }
    if (plural.isEmpty())
        return;
    std::size_t k = i + 1;
    while (k < l.w.size() && k <= i + 2 && adverbio_solto(l.junto(k)))
        ++k;
    if (!sujeito_plural(l, k))
        return;
    apoio::reportar(e.nr_linha, relator, l.w[i].inicio, apoio::texto(tipo), a.toString(),
                    caixa_de(plural, a));
}

} // namespace

void detectar_lapsos_frase(const EntradaDetector& e, const Palavras& w, RelatorErros& relator)
{
    // Deciphered only for a report.
    const char16_t* tipo = textos::txt_tipo_erro_comum;
    const Leitura l{e.texto, w};
    // Whether only adverbs stand between the sentence's start and word i: a verb there has no
    // subject before it.
    // A comma opens a clause too: "Dona Amélia, acabou-se os pastéis".
    bool abre_oracao = false;
    for (std::size_t i = 0; i < w.size(); ++i) {
        abre_oracao = w[i].inicio_frase ||
                      (w[i].pontuacao_antes && l.sinal_depois(i - 1) == u',') ||
                      (abre_oracao && !w[i].pontuacao_antes && palavra_de_tempo(w[i - 1].texto));
        if (abre_oracao || w[i].texto.endsWith(u"-se"))
            verbo_antes_do_sujeito(e, l, i, abre_oracao, tipo, relator);
        const QStringView a = w[i].texto;
        if (a.endsWith(u'm') || a.endsWith(u"ão"))
            impessoal_auxiliar(e, l, i, tipo, relator);
        // Every other check starts at a word of a few first letters.
        switch (a.front().toLower().unicode()) {
        case u'a':
            ha_a(e, l, i, tipo, relator);
            compostos(e, l, i, tipo, relator);
            pares_de_palavras(e, l, i, tipo, relator);
            break;
        case u'b':
        case u'm':
            compostos(e, l, i, tipo, relator);
            adjectivo_por_adverbio(e, l, i, tipo, relator);
            adverbio_por_adjectivo(e, l, i, tipo, relator);
            mal_ao_abrir(e, l, i, tipo, relator);
            pares_de_palavras(e, l, i, tipo, relator);
            break;
        case u'h':
            ha_a(e, l, i, tipo, relator);
            pares_de_palavras(e, l, i, tipo, relator);
            break;
        case u's':
            compostos(e, l, i, tipo, relator);
            senao(e, l, i, tipo, relator);
            break;
        case u'e':
        case u'v':
        case u'r':
            compostos(e, l, i, tipo, relator);
            break;
        case u'p':
            compostos(e, l, i, tipo, relator);
            pares_de_palavras(e, l, i, tipo, relator);
            break;
        case u'd':
            pares_de_palavras(e, l, i, tipo, relator);
            break;
        default:
            break;
        }
    }
}

void detectar_vv(const EntradaDetector& e, const Palavras& w, RelatorErros& relator)
{
    for (std::size_t i = 0; i < w.size(); ++i) {
        const QStringView p = w[i].texto;
        if (p.size() < 2 || !p.contains(u"vv"_s, Qt::CaseInsensitive))
            continue;
        QString troca = p.toString();
        troca.replace(u"VV"_s, u"W"_s).replace(u"Vv"_s, u"W"_s).replace(u"vv"_s, u"w"_s);
        const bool numero_antes = i > 0 && w[i - 1].texto.front().isDigit();
        // A unit of power after a number ("60 VV", "2 kVVh"), or a word the lists know only with
        // a "w" ("vvhisky", "vveb").
        const bool unidade =
            numero_antes && uma_de(troca, {u"w", u"kw", u"mw", u"gw", u"wh", u"kwh", u"mwh"});
        if (!unidade &&
            (troca.size() < 3 || regras::palavra_da_lista(p) || regras::palavra_inglesa(p) ||
             !(regras::palavra_da_lista(troca) || regras::palavra_inglesa(troca))))
            continue;
        apoio::reportar(e.nr_linha, relator, w[i].inicio, apoio::texto(textos::txt_tipo_erro_ocr_b),
                        p.toString(), troca);
    }
}

void detectar_lapsos_frase(const EntradaDetector& e, RelatorErros& relator)
{
    detectar_lapsos_frase(e, palavras_do_texto(e.texto), relator);
}

void detectar_vv(const EntradaDetector& e, RelatorErros& relator)
{
    detectar_vv(e, palavras_do_texto(e.texto), relator);
}

} // namespace analise
