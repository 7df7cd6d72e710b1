#include "analysis/formas_ocr.h"

#include "analysis/listas_detectores.h"
#include "rules/lista_palavras.h"

#include <QSet>
#include <QString>
#include <QVarLengthArray>
#include <array>
#include <initializer_list>
#include <utility>

namespace analise {

namespace {

/// Two shapes a scanner reads for each other, either way.
struct Par {
    QStringView a;
    QStringView b;
    bool juncao;          ///< letters merged or split ("rn" and "m"), not one letter for another
    bool parecida = true; ///< a shape so alike that a rare word it reaches is still a reading
};

// "o" for "a" and "l" for "i" also change a word's gender or make another word's stem: only a
// frequent word they reach is taken.
constexpr std::array<Par, 17> pares{{
    {u"rn", u"m", true},
    {u"nn", u"m", true},
    {u"cl", u"d", true},
    {u"ol", u"d", true},
    {u"li", u"h", true},
    {u"lc", u"k", true},
    {u"ii", u"u", true},
    {u"vv", u"w", true},
    {u"ri", u"n", true},
    {u"e", u"c", false},
    {u"o", u"a", false, false},
    {u"h", u"b", false},
    {u"y", u"v", false},
    {u"f", u"t", false},
    {u"ç", u"c", false},
    {u"l", u"i", false, false},
    {u"q", u"g", false},
}};

/// One place of the word where a shape may have been misread, and what stood there.
struct Sitio {
    qsizetype inicio;
    qsizetype tamanho;
    QStringView certo;
    bool juncao;
    bool parecida;
};

// A word this long that one look-alike swap turns into a single listed word, rare as it may be,
// is that word misread: chance seldom lands so near a long word.
constexpr qsizetype letras_para_rara = 7;

// Longer words have too many places for two misreadings to be told apart.
constexpr qsizetype maximo_letras = 24;
constexpr qsizetype maximo_sitios = 16;

using Sitios = QVarLengthArray<Sitio, maximo_sitios * 2>;

Sitios sitios_de(QStringView w)
{
    Sitios s;
    for (const Par& p : pares)
        for (const auto& [lido, certo] : {std::pair{p.a, p.b}, std::pair{p.b, p.a}})
            for (qsizetype i = w.indexOf(lido); i >= 0; i = w.indexOf(lido, i + 1))
                s.append({i, lido.size(), certo, p.juncao, p.parecida});
    return s;
}

/// A word being tried, on the stack: most tries find no word and need no string.
using Forma = QVarLengthArray<QChar, maximo_letras + 8>;

/// w with the shapes of the given places put back (places in order, not overlapping).
void com_trocas(QStringView w, std::initializer_list<const Sitio*> sitios, Forma& v)
{
    v.clear();
    qsizetype desde = 0;
    for (const Sitio* s : sitios) {
        v.append(w.data() + desde, s->inicio - desde);
        v.append(s->certo.data(), s->certo.size());
        desde = s->inicio + s->tamanho;
    }
    v.append(w.data() + desde, w.size() - desde);
}

/// True when v is a word of the list in small letters, added to the list when not there yet.
bool juntar(QStringList& lista, const Forma& v)
{
    const QStringView forma(v.constData(), v.size());
    if (!regras::palavra_comum(forma))
        return false;
    if (!lista.contains(forma))
        lista << forma.toString();
    return true;
}

/// A plural or the other gender of a word of the list ("noves", "negrita"): a form the lists
/// lack, no misreading.
bool flexao_de_palavra(QStringView w)
{
    if (w.endsWith(u's') && regras::palavra_comum(w.chopped(1)))
        return true;
    if (w.endsWith(u"es") && regras::palavra_comum(w.chopped(2)))
        return true;
    constexpr std::pair<QStringView, QStringView> generos[]{
        {u"o", u"a"}, {u"a", u"o"}, {u"os", u"as"}, {u"as", u"os"}};
    for (const auto& [fim, outro] : generos)
        if (w.endsWith(fim) &&
            regras::palavra_comum(w.chopped(fim.size()).toString().append(outro)))
            return true;
    return false;
}

/// True when w is a form of one of the common verbs of dialogue ("trouxe", "disseram"), which
/// the frequent words hold only in part.
bool forma_de_verbo_comum(const QString& w)
{
    static const QSet<QString> formas = [] {
        QStringList v;
        preencher_lista_verbos(v);
        return QSet<QString>(v.begin(), v.end());
    }();
    return formas.contains(w);
}

/// The one word found, when it is a frequent one: a rare word reached by swapped letters is as
/// likely a chance as a misreading. A rare one is taken only when rara allows it.
QStringList so_frequente(QStringList candidatos, bool rara = false)
{
    if (candidatos.size() == 1 && (rara || regras::palavra_frequente(candidatos.front())))
        return candidatos;
    return {};
}

} // namespace

QStringList correccoes_ocr(QStringView w, bool so_juncoes)
{
    if (w.size() < 3 || w.size() > maximo_letras)
        return {};
    const Sitios sitios = sitios_de(w);
    QStringList juncoes;
    QStringList trocas;
    bool so_parecidas = true; // every swap that reached a word was of a close look-alike
    Forma v;
    for (const Sitio& s : sitios) {
        if (s.juncao || !so_juncoes) {
            com_trocas(w, {&s}, v);
            if (juntar(s.juncao ? juncoes : trocas, v) && !s.juncao)
                so_parecidas = so_parecidas && s.parecida;
        }
    }
    if (!juncoes.isEmpty())
        return juncoes.size() <= 3 ? juncoes : QStringList();
    // One letter for another turns many short words, and many forms the lists lack, into
    // others: one frequent reading, or none.
    if (so_juncoes || w.size() < 4 || flexao_de_palavra(w))
        return {};
    // One swap reaching a form of a common verb is a reading too ("trauxe": "trouxe").
    if (!trocas.isEmpty())
        return so_frequente(trocas, (so_parecidas && w.size() >= letras_para_rara) ||
                                        forma_de_verbo_comum(trocas.front()));
    if (w.size() < 5 || sitios.size() > maximo_sitios)
        return {};
    QStringList duas;
    for (qsizetype i = 0; i < sitios.size(); ++i)
        for (qsizetype j = 0; j < sitios.size(); ++j) {
            const Sitio& a = sitios[i];
            const Sitio& b = sitios[j];
            // Two letters swapped in a word of five change too much of it to be read back.
            if (a.inicio + a.tamanho > b.inicio || (!a.juncao && !b.juncao && w.size() < 6))
                continue;
            com_trocas(w, {&a, &b}, v);
            juntar(duas, v);
            if (duas.size() > 1)
                return {};
        }
    return so_frequente(duas);
}

QString correccao_ocr_composta(QStringView w)
{
    if (w.size() > maximo_letras || !w.contains(u'-'))
        return {};
    const auto conhecida = [](QStringView f) {
        return regras::palavra_da_lista(f) || regras::palavra_inglesa(f);
    };
    QString achada;
    Forma v;
    for (const Sitio& s : sitios_de(w)) {
        if (!s.juncao)
            continue;
        com_trocas(w, {&s}, v);
        const QStringView forma(v.constData(), v.size());
        QString junta = forma.toString();
        junta.remove(u'-');
        if (!conhecida(forma) && !conhecida(junta))
            continue;
        if (!achada.isEmpty() && achada != forma)
            return {};
        achada = forma.toString();
    }
    return achada;
}

} // namespace analise
