#include "analysis/acentos_trocados.h"

#include "analysis/construcoes_interno.h"
#include "analysis/memoria_palavras.h"
#include "rules/lista_palavras.h"
#include "services/funcoes_texto.h"

#include <QString>
#include <algorithm>
#include <array>
#include <vector>

namespace analise {

namespace {

/// A vowel, the marks Portuguese writes on it, and every mark it may be met with.
struct Familia {
    QChar base;
    QStringView certas;
    QStringView todas;
};

constexpr std::array<Familia, 5> familias{{
    {u'a', u"áâãà", u"áàâãä"},
    {u'e', u"éê", u"éèêë"},
    {u'i', u"í", u"íìîï"},
    {u'o', u"óôõ", u"óòôõö"},
    {u'u', u"ú", u"úùûü"},
}};

constexpr int latin1 = 0x100;

/// For each character of Latin-1, the index of its vowel's family, -1 for any other; marked
/// capitals too (a Latin-1 capital is its small letter less 0x20).
constexpr std::array<signed char, latin1> indice_familias = [] {
    std::array<signed char, latin1> t{};
    t.fill(-1);
    for (std::size_t i = 0; i < familias.size(); ++i) {
        const auto k = static_cast<signed char>(i);
        t[familias[i].base.unicode()] = k;
        const QStringView todas = familias[i].todas;
        for (qsizetype j = 0; j < todas.size(); ++j) {
            t[todas[j].unicode()] = k;
            t[todas[j].unicode() - 0x20] = k;
        }
    }
    return t;
}();

/// The family of a small vowel, marked or not; null for any other letter.
const Familia* familia(QChar c)
{
    if (c.unicode() >= latin1 || indice_familias[c.unicode()] < 0)
        return nullptr;
    return &familias[static_cast<std::size_t>(indice_familias[c.unicode()])];
}

bool agudo(QChar c)
{
    return QStringView(u"áéíóú").contains(c);
}

bool til(QChar c)
{
    return c == u'ã' || c == u'õ';
}

// Endings after which a paroxytone takes its accent by rule ("píxeis", "ténis", "açúcar"):
// without it the word is stressed on its last syllable, another word.
constexpr std::array<QStringView, 18> fins_paroxitona{u"eis", u"ei", u"ons", u"om", u"uns", u"um",
                                                      u"ãos", u"ão", u"ãs",  u"ã",  u"is",  u"us",
                                                      u"ps",  u"i",  u"l",   u"n",  u"r",   u"x"};

bool vogal(QChar c)
{
    return familia(c) != nullptr;
}

/// True when the mark at p stands on the last syllable but one of a word ending in one of
/// fins_paroxitona: one syllable follows.
bool acento_de_paroxitona(QStringView m, qsizetype p)
{
    if (std::none_of(fins_paroxitona.begin(), fins_paroxitona.end(),
                     [m](QStringView f) { return m.endsWith(f); }))
        return false;
    const QStringView resto = m.sliced(p + 1);
    if (resto.isEmpty() || vogal(resto.front()))
        return false;
    // One run of vowels after the consonants: the last syllable.
    qsizetype grupos = 0;
    for (qsizetype i = 0; i < resto.size(); ++i)
        if (vogal(resto[i]) && (i == 0 || !vogal(resto[i - 1])))
            ++grupos;
    return grupos == 1;
}

/// True when the mark at p opens a final diphthong that keeps it ("papéis", "pixéis", "céu",
/// "heróis"): without it the diphthong closes, another word.
bool acento_de_ditongo(QStringView m, qsizetype p)
{
    const QStringView resto = m.sliced(p + 1);
    return (m[p] == u'é' && (resto == u"i" || resto == u"is" || resto == u"u" || resto == u"us")) ||
           (m[p] == u'ó' && (resto == u"i" || resto == u"is"));
}

/// True when the mark at p is the last letter, or the last but an "s", on "a", "e" or "o": an
/// oxytone's accent, which such a word keeps ("Tó", "Lilá", "Zés").
bool acento_de_oxitona(QStringView m, qsizetype p)
{
    const QStringView resto = m.sliced(p + 1);
    return QStringView(u"áéóâêô").contains(m[p]) && (resto.isEmpty() || resto == u"s");
}

/// An infinitive that lost its "r" before a pronoun ("silenciá-lo", "pará-lo"): the lists hold
/// it, but a word standing alone is seldom one.
bool infinitivo_sem_r(QStringView c)
{
    if (!QStringView(u"áêô").contains(c.back()))
        return false;
    QString v = c.toString();
    v.back() = familia(v.back())->base;
    return regras::palavra_comum(v + u'r');
}

constexpr std::size_t max_marcas = 3;
constexpr std::size_t tamanho_memoria = 256;
constexpr qsizetype comprimento_nome = 5;
constexpr qsizetype max_candidatos = 3;

/// How a candidate was reached, best first; a change of several marks counts each mark taken
/// away after it.
enum class Mudanca { troca, mudanca, retirada, varias };

/// The candidates of one word in small letters.
class Candidatos {
  public:
    Candidatos(QString minusculas, bool maiuscula, bool nome)
        : m_(std::move(minusculas)), v_(m_), maiuscula_(maiuscula), nome_(nome)
    {
        for (qsizetype i = 0; i < m_.size(); ++i)
            if (const Familia* f = familia(m_[i]))
                (m_[i] == f->base ? vogais_ : marcas_).push_back(i);
    }

    [[nodiscard]] bool valido() const { return !marcas_.empty() && marcas_.size() <= max_marcas; }

    /// Another mark in place of one.
    void trocar()
    {
        for (const qsizetype p : marcas_) {
            for (const QChar c : familia(m_[p])->certas)
                if (c != m_[p])
                    tentar(p, c, Mudanca::troca);
        }
    }

    /// One mark taken off its vowel and put on another one.
    void mudar()
    {
        for (const qsizetype p : marcas_) {
            v_[p] = familia(m_[p])->base;
            for (const qsizetype q : vogais_) {
                // "à" is no stressed vowel; a tilde moves only as a tilde.
                for (const QChar c : familia(m_[q])->certas)
                    if (c != u'à' && til(c) == til(m_[p]))
                        tentar(q, c, Mudanca::mudanca);
            }
            v_[p] = m_[p];
        }
    }

    /// One mark taken away. Where the accentuation asks for the mark, the word without it is
    /// another word, and the accented one may be a word the lists lack ("píxeis" beside
    /// "pixeis"): taken away only when the word it leaves is a frequent one ("Ganhéi"). A
    /// capitalised word keeps an oxytone's accent: a name or a nickname ("Tó, anda").
    void tirar()
    {
        for (const qsizetype p : marcas_) {
            if (maiuscula_ && acento_de_oxitona(m_, p))
                continue;
            const QChar base = familia(m_[p])->base;
            if (!til(m_[p]) && (acento_de_paroxitona(m_, p) || acento_de_ditongo(m_, p))) {
                v_[p] = base;
                const bool frequente = regras::palavra_frequente(v_);
                v_[p] = m_[p];
                if (!frequente)
                    continue;
            }
            tentar(p, base, Mudanca::retirada, agudo(m_[p]));
        }
    }

    [[nodiscard]] bool vazio() const { return r_.empty(); }

    /// Two or three marks changed at once, each to any mark of its vowel or none.
    void combinar()
    {
        if (marcas_.size() >= 2)
            combinar_desde(0, 0, 0, false);
    }

    /// The candidates, best first, with the word's capitals.
    [[nodiscard]] QStringList resultado(QStringView modelo) const
    {
        std::vector<Candidato> c = r_;
        std::stable_sort(c.begin(), c.end(),
                         [](const Candidato& a, const Candidato& b) { return a.ordem < b.ordem; });
        // An infinitive without its "r" only in the mark's own place ("estâ": "está"), or when
        // nothing else is found ("pára": "para", not "pará").
        const auto fraco = [](const Candidato& k) {
            return k.ordem != 0 && infinitivo_sem_r(k.palavra);
        };
        const bool outros =
            std::any_of(c.begin(), c.end(), [&](const Candidato& k) { return !fraco(k); });
        const bool todas = modelo.size() > 1 && std::none_of(modelo.begin(), modelo.end(),
                                                             [](QChar x) { return x.isLower(); });
        QStringList r;
        for (const Candidato& k : c) {
            if (r.size() == max_candidatos)
                break;
            if (outros && fraco(k))
                continue;
            QString s = k.palavra;
            if (todas)
                s = servicos::maiusculas_locale(s);
            else if (maiuscula_)
                s[0] = servicos::maiuscula_locale(s[0]);
            r << s;
        }
        return r;
    }

  private:
    struct Candidato {
        QString palavra;
        int ordem = 0;
    };

    /// v_ with c at p, kept when the lists hold it; v_ is put back.
    void tentar(qsizetype p, QChar c, Mudanca m, bool tirou_agudo = false)
    {
        const QChar antes = v_[p];
        v_[p] = c;
        juntar(static_cast<int>(m), tirou_agudo);
        v_[p] = antes;
    }

    void juntar(int ordem, bool tirou_agudo)
    {
        if (std::any_of(r_.begin(), r_.end(),
                        [this](const Candidato& k) { return k.palavra == v_; }))
            return;
        // A foreign name keeps its acute ("Ramón", "Sofía"): only a common word is reached so.
        const regras::Presenca p = regras::presenca_na_lista(v_);
        if ((p == regras::Presenca::comum && !nome_) ||
            (maiuscula_ && p == regras::Presenca::nome && !tirou_agudo))
            r_.push_back({v_, ordem});
    }

    void combinar_desde(std::size_t k, int mudadas, int tiradas, bool tirou_agudo)
    {
        if (k == marcas_.size()) {
            if (mudadas >= 2)
                juntar(static_cast<int>(Mudanca::varias) + tiradas, tirou_agudo);
            return;
        }
        const qsizetype p = marcas_[k];
        const Familia& f = *familia(m_[p]);
        combinar_desde(k + 1, mudadas, tiradas, tirou_agudo);
        v_[p] = f.base;
        combinar_desde(k + 1, mudadas + 1, tiradas + 1, tirou_agudo || agudo(m_[p]));
        for (const QChar c : f.certas)
            if (c != m_[p]) {
                v_[p] = c;
                combinar_desde(k + 1, mudadas + 1, tiradas, tirou_agudo);
            }
        v_[p] = m_[p];
    }

    QString m_;
    QString v_;
    bool maiuscula_ = false;
    bool nome_ = false;
    std::vector<qsizetype> marcas_;
    std::vector<qsizetype> vogais_;
    std::vector<Candidato> r_;
};

} // namespace

bool vogal_marcada(QChar c)
{
    return c.unicode() >= 0xc0 && c.unicode() < latin1 && indice_familias[c.unicode()] >= 0;
}

QStringList palavras_por_acento(QStringView palavra, Maiuscula maiuscula)
{
    if (palavra.isEmpty())
        return {};
    const bool capital = palavra[0].isUpper();
    const bool todas = capital && std::none_of(palavra.begin(), palavra.end(),
                                               [](QChar x) { return x.isLower(); });
    // Inside a sentence a short capitalised word is a name ("o Tó" is no "tô"); a longer one
    // may be a noun of a title ("o Ministêrio").
    const bool nome =
        capital && !todas && palavra.size() < comprimento_nome && maiuscula == Maiuscula::de_nome;
    // A name and a sentence's first word are kept apart: the same letters give other words.
    thread_local MemoriaPalavras<tamanho_memoria> memoria;
    thread_local MemoriaPalavras<tamanho_memoria> memoria_nomes;
    MemoriaPalavras<tamanho_memoria>& m = nome ? memoria_nomes : memoria;
    if (const QStringList* r = m.procurar(palavra))
        return *r;
    Candidatos c(servicos::minusculas_locale(palavra), capital, nome);
    QStringList r;
    if (c.valido()) {
        c.trocar();
        c.mudar();
        c.tirar();
        if (c.vazio())
            c.combinar();
        r = c.resultado(palavra);
    }
    m.guardar(palavra, r);
    return r;
}

bool pronome_sem_consoante(QStringView w)
{
    return uma_de(w, {u"lo", u"la", u"los", u"las"});
}

bool pronome_depois_do_verbo(QStringView w)
{
    return pronome_enclitico(w) || pronome_sem_consoante(w) || uma_de(w, {u"no", u"na", u"nas"});
}

} // namespace analise
