#pragma once
// Helpers shared by the source files of the construction detectors: words compared in any case,
// and the detectors over one reading of a subtitle's words.

#include "analysis/construcoes.h"

#include <QString>
#include <QStringView>
#include <algorithm>
#include <initializer_list>
#include <vector>

namespace analise {

class RelatorErros;
struct EntradaDetector;

using Palavras = std::vector<PalavraTexto>;

/// The same word in any case; the length is compared first, as most words differ in it.
inline bool igual(QStringView a, QStringView b)
{
    return a.size() == b.size() && a.compare(b, Qt::CaseInsensitive) == 0;
}

/// True when the word is one of the list's, in any case; the list is in small letters, so its
/// first letter settles most comparisons before the full one.
inline bool uma_de(QStringView palavra, std::initializer_list<QStringView> lista)
{
    if (palavra.isEmpty())
        return false;
    const QChar primeira = palavra[0].toLower();
    return std::any_of(lista.begin(), lista.end(), [palavra, primeira](QStringView w) {
        return w.size() == palavra.size() && w[0] == primeira && igual(palavra, w);
    });
}

inline bool so_minusculas(QStringView w)
{
    return std::none_of(w.begin(), w.end(), [](QChar c) { return c.isUpper(); });
}

/// A personal pronoun that can be a verb's subject: "eu", "ela", "vocês".
inline bool pronome_sujeito(QStringView w)
{
    return uma_de(
        w, {u"eu", u"tu", u"ele", u"ela", u"nós", u"vós", u"eles", u"elas", u"você", u"vocês"});
}

inline bool maiuscula_inicial(QStringView w)
{
    return !w.isEmpty() && w[0].isUpper() && so_minusculas(w.mid(1));
}

/// w with its first letter a capital when modelo's is.
[[nodiscard]] QString caixa_de(const QString& w, QStringView modelo);

/// The text from the start of `de` to the end of `ate`, line breaks as spaces.
[[nodiscard]] QString trecho_entre(QStringView t, const PalavraTexto& de, const PalavraTexto& ate);

/// An object pronoun as it stands joined after a verb ("me", "o", "lho").
[[nodiscard]] bool pronome_enclitico(QStringView w);

/// Prepositions and conjunctions after which a loose pronoun before an infinitive is European
/// ("para te ver", "e lhe dar").
[[nodiscard]] bool preposicao(QStringView w);

/// The detectors of construcoes.h over words already read.
void detectar_lapsos_gramaticais(const EntradaDetector& e, const Palavras& w,
                                 RelatorErros& relator);
void detectar_palavras_alteradas(const EntradaDetector& e, const Palavras& palavras,
                                 RelatorErros& relator);
void detectar_lapsos_frase(const EntradaDetector& e, const Palavras& w, RelatorErros& relator);
void detectar_vv(const EntradaDetector& e, const Palavras& w, RelatorErros& relator);

} // namespace analise
