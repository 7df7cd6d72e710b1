#include "services/normalizacao.h"

#include "services/funcoes_texto.h"
#include "services/morvanti_scrambler.h"
#include "services/pares_pontuacao.h"
#include "textos/servicos.h"

#include <QByteArray>
#include <QStringBuilder>
#include <QVarLengthArray>
#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace servicos {

namespace {

using namespace pares_pontuacao;

QString minusculas_com_espacos(QStringView texto)
{
    QString r(texto.size() + 2, Qt::Uninitialized);
    QChar* c = r.data();
    *c++ = u' ';
    for (const QChar u : texto) {
        *c++ = minuscula_locale(u);
    }
    *c = u' ';
    return r;
}

// limpar_pontuacao's steps with their tokens deciphered once per run. A step runs only when
// the text may hold its trigger (a blanked sign or a token's first unit): one scan finds which
// triggers occur, and a step's replacement adds its own units, so a skipped step is one the
// reference would find nothing for.
class PlanoPontuacao {
  public:
    PlanoPontuacao()
    {
        em_branco_se(Condicao::sempre, {u'"'});
        em_branco_se(Condicao::limpar, {u',', u'?', u'!'});
        em_branco_se(Condicao::sempre, {u'\t', u'|'});
        pares_se({1, 2, 3, 4, 5, 6});
        em_branco_se(Condicao::limpar, {u':', u'.'});
        em_branco_se(Condicao::sempre, {u'[', u']', u'\u2018', u'\u00ab', u'\u00bb'});
        em_branco_se(Condicao::utf8, {u'?'});
        em_branco_se(Condicao::sempre, {u';', u')', u'('});
        pares_se({7, 8, 9});
        em_branco_se(Condicao::sempre, {u'\u00a1'});
        pares_se({10, 11, 12, 13});
        em_branco_se(Condicao::sempre, {u'/'});
        for (const char16_t* marca : marcas) {
            const QString token = descodificar_literal(marca);
            troca_se(token, QString(token.size(), u' '));
        }
        so_frase_difere_ = so_frase_difere();
    }

    /// The three search forms. When the plan allows it (so_frase_difere) the text is cleaned
    /// once, keeping the sentence punctuation: form C is that lowered, and forms B and A are that
    /// and form C with the sentence signs blanked place by place (lowering keeps a space).
    FormasPesquisa formas(QStringView texto, OrigemTexto origem) const
    {
        const QString mantida = aplicar(texto, Pontuacao::manter, origem);
        FormasPesquisa f;
        f.c = minusculas_com_espacos(mantida);
        if (so_frase_difere_) {
            f.b = QChar(u' ') % mantida % QChar(u' ');
            f.a = f.c;
            // Read-only until a sign is found: without one the forms keep their shared copies.
            const qsizetype primeiro = std::find_if(mantida.cbegin(), mantida.cend(),
                                                    [this](QChar c) { return da_frase(c); }) -
                                       mantida.cbegin();
            for (qsizetype i = primeiro; i < mantida.size(); ++i) {
                if (da_frase(mantida.at(i))) {
                    f.b[i + 1] = u' ';
                    f.a[i + 1] = u' ';
                }
            }
        }
        else {
            const QString limpo = aplicar(texto, Pontuacao::limpar, origem);
            f.a = minusculas_com_espacos(limpo);
            f.b = QChar(u' ') % limpo % QChar(u' ');
        }
        f.a.replace(u'\'', u' ');
        return f;
    }

    QString aplicar(QStringView texto, Pontuacao pontuacao, OrigemTexto origem) const
    {
        std::uint64_t presentes = 0;
        for (const QChar c : texto) {
            presentes |= bit(c.unicode());
        }
        QString t = texto.toString();
        // Blanking steps in a row share one pass, made before the next token step reads the
        // text: they only turn signs into spaces, and none of them blanks a space.
        QVarLengthArray<const Passo*, 8> a_branco;
        std::uint64_t gatilhos_a_branco = 0;
        const auto branquear = [&] {
            if (a_branco.isEmpty()) {
                return;
            }
            for (QChar& c : t) {
                if ((bit(c.unicode()) & gatilhos_a_branco) != 0 &&
                    (bits_unicos() ||
                     std::any_of(a_branco.cbegin(), a_branco.cend(),
                                 [c](const Passo* p) { return p->em_branco.contains(c); }))) {
                    c = u' ';
                }
            }
            a_branco.clear();
            gatilhos_a_branco = 0;
        };
        for (const Passo& passo : passos_) {
            if ((passo.condicao == Condicao::limpar && pontuacao != Pontuacao::limpar) ||
                (passo.condicao == Condicao::utf8 && origem != OrigemTexto::utf8) ||
                (passo.gatilhos & presentes) == 0) {
                continue;
            }
            if (passo.sinal.isEmpty()) {
                a_branco.append(&passo);
                gatilhos_a_branco |= passo.gatilhos;
                presentes |= bit(u' ');
                continue;
            }
            branquear();
            if (pode_ocorrer(t, passo.sinal)) {
                t = substituir(t, passo.sinal, passo.troca);
                for (const QChar c : passo.troca) {
                    presentes |= bit(c.unicode());
                }
            }
        }
        branquear();
        return t;
    }

    // The units (upper-cased) from which a place of the cleaned text may come to hold c, every
    // step taken as if it ran; nullopt when a replacement changes the length, as then places
    // move. A place keeps its unit, becomes a space or takes the unit of a replacement at its
    // offset, so the set closes over the signs and token units that turn into its members.
    std::optional<std::vector<char16_t>> origens(QChar c) const
    {
        std::vector<char16_t> resultado{maiuscula_locale(c).unicode()};
        const auto contem = [&resultado](QChar u) {
            return std::find(resultado.begin(), resultado.end(), maiuscula_locale(u).unicode()) !=
                   resultado.end();
        };
        for (bool mudou = true; mudou;) {
            mudou = false;
            const auto juntar = [&](QChar u) {
                if (!contem(u)) {
                    resultado.push_back(maiuscula_locale(u).unicode());
                    mudou = true;
                }
            };
            for (const Passo& passo : passos_) {
                if (passo.sinal.isEmpty()) {
                    if (contem(u' ')) {
                        std::for_each(passo.em_branco.cbegin(), passo.em_branco.cend(), juntar);
                    }
                    continue;
                }
                if (passo.troca.size() != passo.sinal.size()) {
                    return std::nullopt;
                }
                for (qsizetype k = 0; k < passo.sinal.size(); ++k) {
                    if (contem(passo.troca[k])) {
                        juntar(passo.sinal[k]);
                    }
                }
            }
        }
        return resultado;
    }

  private:
    enum class Condicao {
        sempre,
        limpar, ///< only when the sentence punctuation goes too
        utf8,   ///< only for a UTF-8 file
    };

    // A blanking step (empty sinal) or a token replacement. gatilhos: its triggers' bits (every
    // bit for a token whose first unit has case: it always runs); past 63 triggers they share
    // the last bit, so a bit says "may occur" and em_branco decides.
    struct Passo {
        Condicao condicao;
        std::uint64_t gatilhos;
        QString em_branco;
        QString sinal;
        QString troca;
    };

    static constexpr std::uint64_t todos = ~std::uint64_t{0};
    static constexpr int bits_gatilhos = 64;

    // While every trigger has a bit of its own, a bit names its unit.
    bool bits_unicos() const { return numero_gatilhos_ <= bits_gatilhos; }

    std::uint64_t bit(char16_t c) const
    {
        if (c < latinos_.size()) {
            return latinos_[c];
        }
        for (const auto& [unidade, b] : outros_) {
            if (unidade == c) {
                return b;
            }
        }
        return 0;
    }

    std::uint64_t registar(char16_t c)
    {
        if (bit(c) == 0) {
            const std::uint64_t b = std::uint64_t{1}
                                    << std::min(numero_gatilhos_++, bits_gatilhos - 1);
            if (c < latinos_.size()) {
                latinos_[c] = b;
            }
            else {
                outros_.emplace_back(c, b);
            }
        }
        return bit(c);
    }

    void em_branco_se(Condicao condicao, std::initializer_list<char16_t> sinais)
    {
        std::uint64_t gatilhos = 0;
        QString em_branco;
        for (const char16_t c : sinais) {
            gatilhos |= registar(c);
            em_branco += QChar(c);
        }
        passos_.push_back({condicao, gatilhos, em_branco, {}, {}});
    }

    void troca_se(const QString& sinal, const QString& troca)
    {
        if (sinal.isEmpty()) {
            return; // substituir changes nothing
        }
        const QChar primeiro = sinal.front();
        const bool sem_caixa = primeiro.toUpper() == primeiro && primeiro.toLower() == primeiro;
        for (const QChar c : troca) {
            registar(c.unicode());
        }
        passos_.push_back(
            {Condicao::sempre, sem_caixa ? registar(primeiro.unicode()) : todos, {}, sinal, troca});
    }

    void pares_se(std::initializer_list<int> numeros)
    {
        for (const int n : numeros) {
            const ParTroca& par = pares[static_cast<std::size_t>(n - 1)];
            troca_se(descodificar_literal(par.sinal), descodificar_literal(par.troca));
        }
    }

    // True when the two punctuation options differ only where the text holds sentence
    // punctuation: no token holds a sentence sign or a space (so blanking those signs early or
    // late changes no match) and no replacement yields a sentence sign.
    bool so_frase_difere()
    {
        for (const Passo& passo : passos_) {
            if (passo.condicao == Condicao::limpar) {
                frase_ += passo.em_branco;
                gatilhos_frase_ |= passo.gatilhos;
            }
        }
        const auto na_frase = [this](QChar c) {
            return std::any_of(frase_.cbegin(), frase_.cend(),
                               [c](QChar f) { return maiuscula_locale(f) == maiuscula_locale(c); });
        };
        return std::none_of(passos_.cbegin(), passos_.cend(), [&](const Passo& passo) {
            return std::any_of(passo.sinal.cbegin(), passo.sinal.cend(),
                               [&](QChar c) { return na_frase(c) || c == u' '; }) ||
                   std::any_of(passo.troca.cbegin(), passo.troca.cend(), na_frase);
        });
    }

    bool da_frase(QChar c) const
    {
        return (bit(c.unicode()) & gatilhos_frase_) != 0 && (bits_unicos() || frase_.contains(c));
    }

    QString frase_; ///< the signs blanked only with Pontuacao::limpar
    std::uint64_t gatilhos_frase_ = 0;
    bool so_frase_difere_ = false;
    int numero_gatilhos_ = 0;
    std::array<std::uint64_t, 256> latinos_{};               ///< trigger bits of U+0000..U+00FF
    std::vector<std::pair<char16_t, std::uint64_t>> outros_; ///< and of the few units past them
    std::vector<Passo> passos_;
};

const PlanoPontuacao& plano_pontuacao()
{
    static const PlanoPontuacao plano;
    return plano;
}

} // namespace

QString substituir_interrogacao(QStringView texto)
{
    QString resultado = texto.toString();
    resultado.replace(u'?', u' ');
    return resultado;
}

QString limpar_pontuacao(QStringView texto, Pontuacao pontuacao, OrigemTexto origem)
{
    return plano_pontuacao().aplicar(texto, pontuacao, origem);
}

OrigensLimpeza::OrigensLimpeza(QStringView procura)
{
    for (const QChar c : procura) {
        auto origens = plano_pontuacao().origens(c);
        if (!origens) {
            sempre_ = true;
            return;
        }
        Origens& o = origens_.emplace_back();
        o.unidades = *std::move(origens);
        for (char16_t u = 0; u < o.ascii.size(); ++u) {
            o.ascii[u] = o.origem_geral(QChar(u));
        }
    }
}

// A unit counts as itself and as its lower case, so a text lowered before cleaning is answered
// for on the text as it was.
bool OrigensLimpeza::Origens::origem_geral(QChar u) const
{
    const auto tem = [this](QChar v) {
        return std::find(unidades.begin(), unidades.end(), maiuscula_locale(v).unicode()) !=
               unidades.end();
    };
    return tem(u) || tem(minuscula_locale(u));
}

bool OrigensLimpeza::pode_conter(QStringView texto) const
{
    if (sempre_ || origens_.empty()) {
        return true;
    }
    const auto m = static_cast<qsizetype>(origens_.size());
    const Origens& primeira = origens_.front();
    for (qsizetype i = 0; i + m <= texto.size(); ++i) {
        if (!primeira.origem(texto[i])) {
            continue;
        }
        qsizetype k = 1;
        while (k < m && origens_[static_cast<std::size_t>(k)].origem(texto[i + k])) {
            ++k;
        }
        if (k == m) {
            return true;
        }
    }
    return false;
}

QString limpar_pontuacao_excepto(QStringView texto, QStringView manter)
{
    QString t = texto.toString();
    for (const char16_t c :
         {u'.', u',', u'"', u'?', u'!', u':', u';', u')', u'(', u'\'', u'\u00ab', u'\u00bb'}) {
        if (!manter.contains(QChar(c))) {
            em_branco(t, {c});
        }
    }
    aplicar_pares(t, {7, 8, 9});
    em_branco(t, {u'\u00a1', u'\t', u'|'});
    aplicar_pares(t, {3, 4, 1, 2});
    aplicar_pares(t, {11, 12});
    return t;
}

FormasPesquisa formas_pesquisa(QStringView texto, OrigemTexto origem)
{
    return plano_pontuacao().formas(texto, origem);
}

QString espacar_travessoes(QStringView texto, QChar quebra)
{
    QStringList pecas = separar_texto(texto, QStringView(&quebra, 1));
    for (qsizetype i = 0; i < pecas.size(); ++i) {
        const bool palavra_cortada =
            i > 0 && pecas[i - 1].size() >= 2 && pecas[i - 1].endsWith(u'-');
        QString& peca = pecas[i];
        if (peca.startsWith(u'-') && !peca.startsWith(u"- ") && !palavra_cortada) {
            peca.insert(1, u' ');
        }
    }
    return pecas.join(quebra);
}

} // namespace servicos
