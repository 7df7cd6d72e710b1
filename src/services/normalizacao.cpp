#include "services/normalizacao.h"

#include "services/funcoes_texto.h"
#include "services/morvanti_scrambler.h"
#include "textos/servicos.h"

#include <QByteArray>
#include <QStringBuilder>
#include <QUrl>
#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace servicos {

namespace {

struct ParTroca {
    const char16_t* sinal;
    const char16_t* troca;
};

// Token pairs by pair number (1-based): token and its replacement of the same length.
constexpr std::array<ParTroca, 13> pares = {{
    {textos::txt_sinal_01, textos::txt_troca_a},
    {textos::txt_sinal_02, textos::txt_troca_b},
    {textos::txt_sinal_03, textos::txt_troca_a},
    {textos::txt_sinal_04, textos::txt_troca_b},
    {textos::txt_sinal_05, textos::txt_troca_a},
    {textos::txt_sinal_06, textos::txt_troca_b},
    {textos::txt_sinal_07, textos::txt_troca_b},
    {textos::txt_sinal_08, textos::txt_troca_c},
    {textos::txt_sinal_09, textos::txt_troca_a},
    {textos::txt_sinal_10, textos::txt_troca_d},
    {textos::txt_sinal_11, textos::txt_troca_d},
    {textos::txt_sinal_12, textos::txt_troca_d},
    {textos::txt_sinal_13, textos::txt_troca_c},
}};

constexpr std::array<const char16_t*, 4> marcas = {textos::txt_marca_1, textos::txt_marca_2,
                                                   textos::txt_marca_3, textos::txt_marca_4};

constexpr std::array<const char16_t*, 16> variantes_maiusculas = {
    textos::txt_variante_01, textos::txt_variante_02, textos::txt_variante_03,
    textos::txt_variante_04, textos::txt_variante_05, textos::txt_variante_06,
    textos::txt_variante_07, textos::txt_variante_08, textos::txt_variante_09,
    textos::txt_variante_10, textos::txt_variante_11, textos::txt_variante_12,
    textos::txt_variante_13, textos::txt_variante_14, textos::txt_variante_15,
    textos::txt_variante_16};

void aplicar_pares(QString& texto, std::initializer_list<int> numeros)
{
    for (const int n : numeros) {
        const ParTroca& par = pares[static_cast<std::size_t>(n - 1)];
        const QString sinal = descodificar_literal(par.sinal);
        if (pode_ocorrer(texto, sinal)) {
            texto = substituir(texto, sinal, descodificar_literal(par.troca));
        }
    }
}

// The signs have no case, so a plain in-place replace is substituir's result.
void em_branco(QString& texto, std::initializer_list<char16_t> sinais)
{
    for (const char16_t c : sinais) {
        texto.replace(QChar(c), u' ');
    }
}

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

// limpar_pontuacao's steps with their tokens deciphered once per run. Each run of steps that
// turn one caseless unit into one unit (the blanked signs, the one-sign pairs) is one map of
// units, composed in their order for each pair of options: one pass over the text does them
// all. The other tokens are replaced as the reference replaces them, after the map before them.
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
            passos_.push_back({Condicao::sempre, {}, token, QString(token.size(), u' ')});
        }
        for (const Pontuacao pontuacao : {Pontuacao::limpar, Pontuacao::manter}) {
            for (const OrigemTexto origem : {OrigemTexto::ansi, OrigemTexto::utf8}) {
                compilar(pontuacao, origem);
            }
        }
    }

    QString aplicar(QStringView texto, Pontuacao pontuacao, OrigemTexto origem) const
    {
        const std::vector<Etapa>& etapas = etapas_[indice(pontuacao, origem)];
        QString t = texto.toString();
        // The units the text may hold: a token whose caseless first unit is not among them is
        // not looked for.
        Presenca presentes;
        if (!etapas.empty() && !etapas.front().mapa) {
            for (const QChar c : std::as_const(t)) {
                presentes.marcar(c.unicode());
            }
        }
        for (const Etapa& etapa : etapas) {
            if (etapa.mapa) {
                presentes = {};
                const Mapa& mapa = *etapa.mapa;
                char16_t* c = reinterpret_cast<char16_t*>(t.data());
                const qsizetype n = t.size();
                for (qsizetype i = 0; i < n; ++i) {
                    const char16_t u = mapa(c[i]);
                    c[i] = u;
                    presentes.marcar(u);
                }
                continue;
            }
            if (etapa.disparo && !presentes.pode_ter(*etapa.disparo)) {
                continue;
            }
            if (pode_ocorrer(t, etapa.sinal)) {
                t = substituir(t, etapa.sinal, etapa.troca);
                for (const QChar c : etapa.troca) {
                    presentes.marcar(c.unicode());
                }
            }
        }
        return t;
    }

  private:
    enum class Condicao {
        sempre,
        limpar, ///< only when the sentence punctuation goes too
        utf8,   ///< only for a UTF-8 file
    };

    // A blanking step (empty sinal) or a token replacement (an empty token changes nothing).
    struct Passo {
        Condicao condicao;
        QString em_branco;
        QString sinal;
        QString troca;

        // One caseless unit into one unit, or a blanking: a change of single units.
        [[nodiscard]] bool por_unidade() const
        {
            if (sinal.isEmpty()) {
                return true;
            }
            const QChar c = sinal.front();
            return sinal.size() == 1 && troca.size() == 1 && c.toUpper() == c && c.toLower() == c;
        }

        [[nodiscard]] char16_t aplicar(char16_t c) const
        {
            if (sinal.isEmpty()) {
                return QStringView(em_branco).contains(QChar(c)) ? u' ' : c;
            }
            return c == sinal.front() ? troca.front().unicode() : c;
        }
    };

    // What a run of single-unit steps makes of each unit.
    struct Mapa {
        std::array<char16_t, 256> latinos;                 ///< U+0000..U+00FF
        std::vector<std::pair<char16_t, char16_t>> outros; ///< the units past them the steps name

        char16_t operator()(char16_t c) const
        {
            if (c < latinos.size()) {
                return latinos[c];
            }
            for (const auto& [de, para] : outros) {
                if (de == c) {
                    return para;
                }
            }
            return c;
        }
    };

    struct Etapa {
        std::shared_ptr<const Mapa> mapa; ///< null: a token replacement
        QString sinal;
        QString troca;
        std::optional<char16_t> disparo; ///< the token's first unit, when it has no case
    };

    // The units a text may hold, by their low byte: false says a unit is surely absent.
    struct Presenca {
        std::array<bool, 256> bytes{};

        void marcar(char16_t c) { bytes[c & 0xFF] = true; }

        [[nodiscard]] bool pode_ter(char16_t c) const { return bytes[c & 0xFF]; }
    };

    static std::size_t indice(Pontuacao pontuacao, OrigemTexto origem)
    {
        return (pontuacao == Pontuacao::limpar ? 0 : 2) + (origem == OrigemTexto::utf8 ? 1 : 0);
    }

    void compilar(Pontuacao pontuacao, OrigemTexto origem)
    {
        std::vector<Etapa>& etapas = etapas_[indice(pontuacao, origem)];
        std::vector<const Passo*> seguidos;
        const auto fechar_mapa = [&] {
            if (seguidos.empty()) {
                return;
            }
            // Only the units the steps name can change; each goes through the steps in order.
            auto mapa = std::make_shared<Mapa>();
            for (std::size_t c = 0; c < mapa->latinos.size(); ++c) {
                mapa->latinos[c] = static_cast<char16_t>(c);
            }
            for (const Passo* passo : seguidos) {
                const QString& de = passo->sinal.isEmpty() ? passo->em_branco : passo->sinal;
                for (const QChar c : de) {
                    char16_t para = c.unicode();
                    for (const Passo* seguinte : seguidos) {
                        para = seguinte->aplicar(para);
                    }
                    if (c.unicode() < mapa->latinos.size()) {
                        mapa->latinos[c.unicode()] = para;
                    }
                    else {
                        mapa->outros.emplace_back(c.unicode(), para);
                    }
                }
            }
            etapas.push_back({std::move(mapa), {}, {}, {}});
            seguidos.clear();
        };
        for (const Passo& passo : passos_) {
            if ((passo.condicao == Condicao::limpar && pontuacao != Pontuacao::limpar) ||
                (passo.condicao == Condicao::utf8 && origem != OrigemTexto::utf8)) {
                continue;
            }
            if (passo.por_unidade()) {
                seguidos.push_back(&passo);
                continue;
            }
            fechar_mapa();
            const QChar primeiro = passo.sinal.front();
            const bool sem_caixa = primeiro.toUpper() == primeiro && primeiro.toLower() == primeiro;
            etapas.push_back({nullptr, passo.sinal, passo.troca,
                              sem_caixa ? std::optional(primeiro.unicode()) : std::nullopt});
        }
        fechar_mapa();
    }

    void em_branco_se(Condicao condicao, std::initializer_list<char16_t> sinais)
    {
        QString em_branco;
        for (const char16_t c : sinais) {
            em_branco += QChar(c);
        }
        passos_.push_back({condicao, em_branco, {}, {}});
    }

    void pares_se(std::initializer_list<int> numeros)
    {
        for (const int n : numeros) {
            const ParTroca& par = pares[static_cast<std::size_t>(n - 1)];
            passos_.push_back({Condicao::sempre,
                               {},
                               descodificar_literal(par.sinal),
                               descodificar_literal(par.troca)});
        }
    }

    std::vector<Passo> passos_;
    std::array<std::vector<Etapa>, 4> etapas_; ///< by indice
};

} // namespace

QString substituir_interrogacao(QStringView texto)
{
    QString resultado = texto.toString();
    resultado.replace(u'?', u' ');
    return resultado;
}

QString limpar_pontuacao_referencia(QStringView texto, Pontuacao pontuacao, OrigemTexto origem)
{
    QString t = texto.toString();
    em_branco(t, {u'"'});
    if (pontuacao == Pontuacao::limpar) {
        em_branco(t, {u',', u'?', u'!'});
    }
    em_branco(t, {u'\t', u'|'});
    aplicar_pares(t, {1, 2, 3, 4, 5, 6});
    if (pontuacao == Pontuacao::limpar) {
        em_branco(t, {u':', u'.'});
    }
    em_branco(t, {u'[', u']', u'\u2018', u'\u00ab', u'\u00bb'});
    if (origem == OrigemTexto::utf8) {
        em_branco(t, {u'?'}); // substituir_interrogacao, in place
    }
    em_branco(t, {u';', u')', u'('});
    aplicar_pares(t, {7, 8, 9});
    em_branco(t, {u'\u00a1'});
    aplicar_pares(t, {10, 11, 12, 13});
    em_branco(t, {u'/'});
    for (const char16_t* marca : marcas) {
        const QString token = descodificar_literal(marca);
        if (pode_ocorrer(t, token)) {
            t = substituir(t, token, QString(token.size(), u' '));
        }
    }
    return t;
}

QString limpar_pontuacao(QStringView texto, Pontuacao pontuacao, OrigemTexto origem)
{
    static const PlanoPontuacao plano;
    return plano.aplicar(texto, pontuacao, origem);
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
    const QString limpo = limpar_pontuacao(texto, Pontuacao::limpar, origem);
    FormasPesquisa formas;
    formas.a = minusculas_com_espacos(limpo);
    formas.a.replace(u'\'', u' ');
    formas.b = QChar(u' ') % limpo % QChar(u' ');
    formas.c = minusculas_com_espacos(limpar_pontuacao(texto, Pontuacao::manter, origem));
    return formas;
}

bool par_excluido(QStringView ocorrencia, QStringView sugestao)
{
    return ocorrencia == descodificar_literal(textos::txt_excluido_ocorrencia) &&
           sugestao == minusculas_ascii(descodificar_literal(textos::txt_excluido_sugestao));
}

bool e_variante_maiusculas(QStringView ocorrencia, QStringView sugestao)
{
    if (sugestao.isEmpty()) {
        return false;
    }
    const auto palavras = derivado_no_escopo<QStringList>(&variantes_maiusculas, [] {
        QStringList lista;
        for (const char16_t* palavra : variantes_maiusculas) {
            lista.append(descodificar_literal(palavra));
        }
        return lista;
    });
    if (std::none_of(palavras->begin(), palavras->end(),
                     [sugestao](const QString& palavra) { return palavra.contains(sugestao); })) {
        return false;
    }
    QString maiusculas = maiusculas_ascii(sugestao);
    maiusculas = substituir(maiusculas, u"ç", u"Ç");
    maiusculas = substituir(maiusculas, u"ã", u"Ã");
    return ocorrencia == maiusculas;
}

QString espacar_travessoes(QStringView texto)
{
    QStringList pecas = separar_texto(texto, u"|");
    for (qsizetype i = 0; i < pecas.size(); ++i) {
        const bool palavra_cortada =
            i > 0 && pecas[i - 1].size() >= 2 && pecas[i - 1].endsWith(u'-');
        QString& peca = pecas[i];
        if (peca.startsWith(u'-') && !peca.startsWith(u"- ") && !palavra_cortada) {
            peca.insert(1, u' ');
        }
    }
    return pecas.join(u'|');
}

QString codificar_parametros_url(QStringView texto)
{
    // A pair of surrogates is one character (one 4-byte UTF-8 sequence); a lone half has no
    // UTF-8 form and becomes U+FFFD.
    QString completo;
    completo.reserve(texto.size());
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const QChar c = texto[i];
        if (c.isHighSurrogate() && i + 1 < texto.size() && texto[i + 1].isLowSurrogate()) {
            completo += c;
            completo += texto[++i];
        }
        else if (c.isSurrogate()) {
            completo += QChar::ReplacementCharacter;
        }
        else {
            completo += c;
        }
    }
    // RFC 3986: every byte outside the unreserved set is escaped, in upper-case hexadecimal.
    return QString::fromLatin1(QUrl::toPercentEncoding(completo));
}

} // namespace servicos
