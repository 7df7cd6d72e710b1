#include "analysis/acentos_trocados.h"
#include "analysis/construcoes_interno.h"
#include "analysis/detectores.h"
#include "analysis/detectores_apoio.h"
#include "analysis/formas_ocr.h"
#include "analysis/numerais_escritos.h"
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
    return std::any_of(w.begin(), w.end(),
                       [](QChar c) { return c.unicode() >= 0xc0 && !familia(c).isEmpty(); });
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
/// start, else the shapes of formas_ocr.h; a word with a capital, a name perhaps even at the
/// start of a sentence ("Riyal"), keeps to the letters merged or split.
QStringList variantes_ocr(const QString& w, QStringView original)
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
    return correccoes_ocr(w, original.front().isUpper());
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

} // namespace

void detectar_palavras_alteradas(const EntradaDetector& e, const Palavras& palavras,
                                 RelatorErros& relator)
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
        if (!p.texto.contains(u'-')) {
            verificar_palavra(e, relator, p.texto, p.inicio, p.inicio_frase);
            continue;
        }
        if (regras::palavra_da_lista(p.texto))
            continue;
        const QList<QStringView> partes = p.texto.split(u'-');
        qsizetype desvio = 0;
        for (qsizetype n = 0; n < partes.size(); ++n) {
            const QStringView w = partes[n];
            const qsizetype inicio = p.inicio + desvio;
            desvio += w.size() + 1;
            if (partes.size() > 1 &&
                (pronome_depois_do_verbo(w) ||
                 (n + 1 < partes.size() && pronome_depois_do_verbo(partes[n + 1]))))
                continue;
            verificar_palavra(e, relator, w, inicio, p.inicio_frase && n == 0);
        }
    }
}

void detectar_palavras_alteradas(const EntradaDetector& e, RelatorErros& relator)
{
    detectar_palavras_alteradas(e, palavras_do_texto(e.texto), relator);
}

} // namespace analise
