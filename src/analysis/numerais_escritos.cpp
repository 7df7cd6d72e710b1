#include "analysis/numerais_escritos.h"

#include "analysis/memoria_palavras.h"
#include "services/funcoes_texto.h"

#include <QString>
#include <algorithm>
#include <array>
#include <utility>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace analise {

namespace {

// Number words of their own: units, teens, tens, the hundreds without a stem, thousands and
// millions ("catorze" and "quatorze" are both European).
constexpr std::array<QStringView, 37> cardinais{
    u"um",       u"uma",     u"dois",     u"duas",     u"três",      u"quatro",    u"cinco",
    u"seis",     u"sete",    u"oito",     u"nove",     u"dez",       u"onze",      u"doze",
    u"treze",    u"catorze", u"quatorze", u"quinze",   u"dezasseis", u"dezassete", u"dezoito",
    u"dezanove", u"vinte",   u"trinta",   u"quarenta", u"cinquenta", u"sessenta",  u"setenta",
    u"oitenta",  u"noventa", u"cem",      u"cento",    u"mil",       u"milhão",    u"milhões",
    u"bilião",   u"biliões"};

// The hundreds from two to nine hundred: stem, then "-entos" or "-entas".
constexpr std::array<QStringView, 8> centenas{u"duz",   u"trez",  u"quatroc", u"quinh",
                                              u"seisc", u"setec", u"oitoc",   u"novec"};

// The ordinals: stem, then "-o", "-a", "-os" or "-as"; both spellings of the hundreds where
// the language has two.
constexpr std::array<QStringView, 34> ordinais{
    u"primeir",       u"segund",         u"terceir",         u"quart",         u"quint",
    u"sext",          u"sétim",          u"oitav",           u"non",           u"décim",
    u"vigésim",       u"trigésim",       u"quadragésim",     u"quinquagésim",  u"sexagésim",
    u"septuagésim",   u"octogésim",      u"nonagésim",       u"centésim",      u"ducentésim",
    u"tricentésim",   u"trecentésim",    u"quadringentésim", u"quingentésim",  u"seiscentésim",
    u"sexcentésim",   u"septingentésim", u"setingentésim",   u"octingentésim", u"nongentésim",
    u"noningentésim", u"milésim",        u"milionésim",      u"bilionésim"};

// Spellings of one sound, taken in either direction, after accents and cedillas are folded
// ("ç" is "c" then).
constexpr std::array<std::pair<QStringView, QStringView>, 7> sons{{
    {u"ss", u"c"},
    {u"qu", u"c"},
    {u"qu", u"k"},
    {u"qu", u"co"},
    {u"ch", u"x"},
    {u"lh", u"li"},
    {u"nh", u"ni"},
}};

// Letters of one sound: an unstressed "o" sounds as "u", an unstressed "e" as "i" ("dizoito").
constexpr std::array<std::pair<QChar, QChar>, 7> letras_som{{{u's', u'z'},
                                                             {u's', u'c'},
                                                             {u'c', u'k'},
                                                             {u'i', u'y'},
                                                             {u'm', u'n'},
                                                             {u'o', u'u'},
                                                             {u'e', u'i'}}};

constexpr qsizetype comprimento_minimo = 3;
constexpr qsizetype comprimento_curto = 4;
constexpr std::size_t tamanho_memoria = 256;

/// Small letters without accents or cedilla.
QString dobrar(QStringView w)
{
    return servicos::remover_acentos(servicos::minusculas_locale(w));
}

struct Numeral {
    QString forma;
    QString dobrada;
};

const std::vector<Numeral>& numerais()
{
    static const std::vector<Numeral> v = [] {
        std::vector<Numeral> r;
        for (const QString& f : formas_numerais())
            if (f.size() >= comprimento_minimo)
                r.push_back({f, dobrar(f)});
        return r;
    }();
    return v;
}

bool par(QChar a, QChar b, QChar x, QChar y)
{
    return (a == x && b == y) || (a == y && b == x);
}

/// One letter for another of the same sound.
bool mesmo_som(QChar a, QChar b)
{
    return std::any_of(letras_som.begin(), letras_som.end(),
                       [a, b](const auto& s) { return par(a, b, s.first, s.second); });
}

bool mesmo_som(QStringView a, QStringView b)
{
    for (const auto& [x, y] : sons)
        if ((a == x && b == y) || (a == y && b == x))
            return true;
    return false;
}

/// How far a slip is from the number word: a sound spelt another way or a doubled letter
/// doubled or not, then two letters swapped, then any other letter.
enum class Deslize { som, troca, letra, nenhum };

/// The slip that makes the number word (folded) the word (folded).
Deslize uma_troca(QStringView w, QStringView n)
{
    qsizetype i = 0;
    while (i < w.size() && i < n.size() && w[i] == n[i])
        ++i;
    qsizetype fw = w.size();
    qsizetype fn = n.size();
    while (fw > i && fn > i && w[fw - 1] == n[fn - 1]) {
        --fw;
        --fn;
    }
    const QStringView a = w.sliced(i, fw - i);
    const QStringView b = n.sliced(i, fn - i);
    const bool curto = n.size() <= comprimento_curto;
    const auto ou_letra = [curto](bool som) {
        return som ? Deslize::som : curto ? Deslize::nenhum : Deslize::letra;
    };
    if (a.size() == 1 && b.size() == 1)
        return ou_letra(mesmo_som(a[0], b[0]));
    if (a.size() == 1 && b.isEmpty())
        return ou_letra((i > 0 && w[i - 1] == a[0]) || (i + 1 < w.size() && w[i + 1] == a[0]));
    // A letter dropped leaves at least three.
    if (a.isEmpty() && b.size() == 1) {
        if (n.size() <= comprimento_minimo)
            return Deslize::nenhum;
        const bool dobrada = (i > 0 && n[i - 1] == b[0]) || (i + 1 < n.size() && n[i + 1] == b[0]);
        return dobrada ? Deslize::som : Deslize::letra;
    }
    if (a.size() == 2 && b.size() == 2 && a[0] == b[1] && a[1] == b[0])
        return Deslize::troca;
    return mesmo_som(a, b) ? Deslize::som : Deslize::nenhum;
}

/// The closest number words, no memory.
QStringList procurar_numerais(QStringView palavra)
{
    const QString w = dobrar(palavra);
    QStringList r;
    Deslize melhor = Deslize::nenhum;
    for (const Numeral& n : numerais()) {
        if (n.dobrada == w)
            return {};
        const qsizetype d = w.size() - n.dobrada.size();
        if (d < -1 || d > 1)
            continue;
        // The closest slips only: "trez" is "três", not "treze".
        const Deslize e = uma_troca(w, n.dobrada);
        if (e < melhor) {
            melhor = e;
            r.clear();
        }
        if (e == melhor && e != Deslize::nenhum && !r.contains(n.forma))
            r << n.forma;
    }
    return r;
}

} // namespace

const QStringList& formas_numerais()
{
    static const QStringList formas = [] {
        QStringList r;
        for (const QStringView c : cardinais)
            r << c.toString();
        for (const QStringView c : centenas)
            r << c.toString() + u"entos"_s << c.toString() + u"entas"_s;
        for (const QStringView o : ordinais)
            for (const QStringView fim : {u"o", u"a", u"os", u"as"})
                r << o.toString() + fim.toString();
        return r;
    }();
    return formas;
}

QStringList numerais_proximos(QStringView palavra)
{
    if (palavra.size() < comprimento_minimo)
        return {};
    thread_local MemoriaPalavras<tamanho_memoria> memoria;
    if (const QStringList* r = memoria.procurar(palavra))
        return *r;
    QStringList r = procurar_numerais(palavra);
    memoria.guardar(palavra, r);
    return r;
}

} // namespace analise
