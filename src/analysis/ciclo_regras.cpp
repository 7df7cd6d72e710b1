#include "analysis/ciclo_regras.h"

#include "analysis/filtros_ocorrencia.h"
#include "analysis/lista_erros.h"
#include "analysis/relator_erros.h"
#include "services/morvanti_scrambler.h"
#include "textos/regras.h"

#include <QStringBuilder>
#include <QVarLengthArray>
#include <algorithm>
#include <array>
#include <numeric>
#include <tuple>

using namespace Qt::Literals::StringLiterals;

namespace analise {

namespace {

constexpr int numero_formas = 3;

/// What a search text finds: a whole word, or the first or last part of a hyphenated compound.
enum Parte : std::uint8_t { inteira, primeira, ultima };

struct Procura {
    QString texto;
    int regra;
    Parte parte;
};

std::array<const QString*, numero_formas> formas_por_ordem(const servicos::FormasPesquisa& f)
{
    return {&f.a, &f.b, &f.c};
}

// A Brazilian row of one lower-case word also names the parts of compounds.
bool procura_partes(const regras::TlstLegendas& regra, const QString& tipo_brasileiro)
{
    return !regra.erro.isEmpty() && regra.msg == tipo_brasileiro &&
           std::all_of(regra.erro.cbegin(), regra.erro.cend(),
                       [](QChar c) { return c.isLetter() && !c.isUpper(); });
}

/// The searches of the rules, rule after rule: the whole word, then the compound parts.
std::vector<Procura> procuras_das_regras(std::span<const regras::TlstLegendas> regras)
{
    const QString tipo_brasileiro =
        servicos::descodificar_literal(textos::txt_tipo_palavra_brasileira);
    std::vector<Procura> procuras;
    procuras.reserve(regras.size());
    for (std::size_t r = 0; r < regras.size(); ++r) {
        const regras::TlstLegendas& regra = regras[r];
        const int i = static_cast<int>(r);
        procuras.push_back({u' ' + regra.erro + u' ', i, inteira});
        if (procura_partes(regra, tipo_brasileiro)) {
            procuras.push_back({u' ' + regra.erro + u'-', i, primeira});
            procuras.push_back({u'-' + regra.erro + u' ', i, ultima});
        }
    }
    return procuras;
}

bool e_letra(QChar c)
{
    return c.isLetter();
}

// Pronouns joined to a verb ("diga-me", "registrar-se-á", "dá-lo") and prefixes that make an
// adjective of a participle ("recém-habilitado"): the other part of no compound noun.
bool pronome_ou_prefixo(QStringView parte)
{
    static constexpr std::array<QStringView, 27> palavras = {
        u"me", u"te", u"se",  u"nos", u"vos", u"lhe",   u"lhes", u"o",   u"a",
        u"os", u"as", u"lo",  u"la",  u"los", u"las",   u"no",   u"na",  u"nas",
        u"mo", u"ma", u"lho", u"lha", u"to",  u"recém", u"bem",  u"mal", u"sem"};
    return std::find(palavras.begin(), palavras.end(), parte) != palavras.end();
}

/// True when the hit of a compound part at `inicio` (its space or hyphen) of `comprimento`
/// units stands beside another part of letters that is no pronoun or such prefix.
bool parte_valida(QStringView forma, qsizetype inicio, qsizetype comprimento, Parte parte)
{
    if (parte == inteira)
        return true;
    qsizetype de = 0;
    qsizetype ate = 0;
    if (parte == primeira) {
        de = inicio + comprimento;
        ate = de;
        while (ate < forma.size() && e_letra(forma[ate]))
            ++ate;
    }
    else {
        ate = inicio;
        de = ate;
        while (de > 0 && e_letra(forma[de - 1]))
            --de;
    }
    if (de == ate)
        return false;
    QVarLengthArray<char16_t, 16> baixa;
    for (qsizetype i = de; i < ate; ++i)
        baixa.append(forma[i].toLower().unicode());
    return !pronome_ou_prefixo(QStringView(baixa.data(), baixa.size()));
}

} // namespace

std::vector<OcorrenciaRegra> ocorrencias_literais(std::span<const regras::TlstLegendas> regras,
                                                  const servicos::FormasPesquisa& formas)
{
    std::vector<OcorrenciaRegra> resultado;
    const auto ordem = formas_por_ordem(formas);
    for (const Procura& p : procuras_das_regras(regras)) {
        for (const QString* forma : ordem) {
            std::vector<qsizetype> achados;
            for (qsizetype i = forma->indexOf(p.texto, 0); i >= 0;
                 i = forma->indexOf(p.texto, i + 1)) {
                if (parte_valida(*forma, i, p.texto.size(), p.parte))
                    achados.push_back(i);
            }
            if (achados.empty())
                continue;
            // The first form that holds it is the only one searched for further occurrences.
            for (const qsizetype i : achados)
                resultado.push_back({p.regra, i + 1});
            break;
        }
    }
    return resultado;
}

IndiceRegras::IndiceRegras(std::span<const regras::TlstLegendas> regras)
    : automato_(textos_unicos(regras))
{
}

std::vector<QString> IndiceRegras::textos_unicos(std::span<const regras::TlstLegendas> regras)
{
    // Searches with one text come together when sorted by it; the stable sort keeps each
    // group's searches ascending. Which id a text gets does not change the occurrences.
    std::vector<Procura> procuras = procuras_das_regras(regras);
    std::vector<int> ordem(procuras.size());
    std::iota(ordem.begin(), ordem.end(), 0);
    std::stable_sort(ordem.begin(), ordem.end(), [&procuras](int a, int b) {
        return procuras[static_cast<std::size_t>(a)].texto <
               procuras[static_cast<std::size_t>(b)].texto;
    });

    std::vector<QString> textos;
    regra_da_procura_.resize(procuras.size());
    texto_da_procura_.resize(procuras.size());
    procuras_por_texto_.reserve(procuras.size());
    for (const int p : ordem) {
        Procura& procura = procuras[static_cast<std::size_t>(p)];
        if (textos.empty() || textos.back() != procura.texto) {
            inicio_do_texto_.push_back(static_cast<int>(procuras_por_texto_.size()));
            parte_do_texto_.push_back(procura.parte);
            comprimento_do_texto_.push_back(static_cast<int>(procura.texto.size()));
            textos.push_back(std::move(procura.texto));
        }
        regra_da_procura_[static_cast<std::size_t>(p)] = procura.regra;
        texto_da_procura_[static_cast<std::size_t>(p)] = static_cast<int>(textos.size() - 1);
        procuras_por_texto_.push_back(p);
    }
    inicio_do_texto_.push_back(static_cast<int>(procuras_por_texto_.size()));
    return textos;
}

std::span<const int> IndiceRegras::procuras_do_texto(int id) const
{
    const auto de = static_cast<std::size_t>(inicio_do_texto_[static_cast<std::size_t>(id)]);
    const auto ate = static_cast<std::size_t>(inicio_do_texto_[static_cast<std::size_t>(id) + 1]);
    return std::span(procuras_por_texto_).subspan(de, ate - de);
}

std::vector<OcorrenciaRegra> IndiceRegras::ocorrencias(const servicos::FormasPesquisa& formas) const
{
    // Every hit of a search text, form after form, each form's in order.
    struct Achado {
        int id;
        int forma;
        qsizetype inicio;
    };

    // A subtitle has few hits: they stay on the stack.
    QVarLengthArray<Achado, 32> achados;
    const auto ordem = formas_por_ordem(formas);
    for (int f = 0; f < numero_formas; ++f) {
        const QString& forma = *ordem[static_cast<std::size_t>(f)];
        automato_.procurar(forma, [&](int id, qsizetype inicio) {
            const auto parte = static_cast<Parte>(parte_do_texto_[static_cast<std::size_t>(id)]);
            if (parte == inteira ||
                parte_valida(forma, inicio, comprimento_do_texto_[static_cast<std::size_t>(id)],
                             parte))
                achados.push_back({id, f, inicio});
        });
    }
    if (achados.empty())
        return {};
    const auto por_id = [](const Achado& a, const Achado& b) { return a.id < b.id; };
    // By id, each id's hits in the order found: form, then place (a text's hits come in order).
    std::sort(achados.begin(), achados.end(), [](const Achado& a, const Achado& b) {
        return std::tie(a.id, a.forma, a.inicio) < std::tie(b.id, b.forma, b.inicio);
    });

    QVarLengthArray<int, 32> procuras_achadas;
    for (auto it = achados.begin(); it != achados.end();
         it = std::upper_bound(it, achados.end(), *it, por_id)) {
        const auto p = procuras_do_texto(it->id);
        procuras_achadas.append(p.data(), static_cast<qsizetype>(p.size()));
    }
    // Searches are numbered rule after rule: in their order, the rules come in table order.
    std::sort(procuras_achadas.begin(), procuras_achadas.end());

    std::vector<OcorrenciaRegra> resultado;
    for (const int p : procuras_achadas) {
        const auto i = static_cast<std::size_t>(p);
        const Achado chave{texto_da_procura_[i], 0, 0};
        const auto [de, ate] = std::equal_range(achados.begin(), achados.end(), chave, por_id);
        // Only the first form that holds the text counts.
        for (auto it = de; it != ate && it->forma == de->forma; ++it)
            resultado.push_back({regra_da_procura_[i], it->inicio + 1});
    }
    return resultado;
}

QString tipo_reportado(const QString& msg)
{
    if (msg.size() >= 2 && msg.at(msg.size() - 2) == u':')
        return msg;
    return msg + u' ';
}

void tratar_ocorrencias(std::span<const regras::TlstLegendas> regras,
                        const std::vector<OcorrenciaRegra>& ocorrencias,
                        const SubtituloRegras& legenda, EstadoRegras& estado, RelatorErros& relator)
{
    if (ocorrencias.empty())
        return;
    const auto sep = separadores_chave();

    int regra_anterior = -1;
    QString tipo;
    for (const OcorrenciaRegra& o : ocorrencias) {
        const regras::TlstLegendas& regra = regras[static_cast<std::size_t>(o.regra)];
        if (o.regra != regra_anterior) {
            tipo = tipo_reportado(regra.msg);
            regra_anterior = o.regra;
        }
        QString encontrado = legenda.guardada.mid(o.posicao - 1, regra.erro.size());
        encontrado.replace(u'|', u' ');

        const auto filtro =
            filtrar_achado_regra({encontrado, regra.sugestao, legenda.sem_marcas, o.posicao});
        if (!filtro)
            relator.adicionar_erro(legenda.nr_linha, static_cast<int>(o.posicao), tipo, regra.erro,
                                   regra.sugestao);

        if (estado.guardar_linhas) {
            const QString posicao = formatar_posicao(o.posicao);
            if (regra.sugestao.isEmpty())
                estado.linhas_resultado.append(sep->linha % legenda.texto_linha % sep->posicao %
                                               posicao % sep->tipo % tipo % regra.erro);
            else
                estado.linhas_resultado.append(sep->linha % legenda.texto_linha % sep->posicao %
                                               posicao % sep->tipo % tipo % regra.erro %
                                               sep->sugestao % regra.sugestao);
        }
        ++estado.ocorrencias;
        if (filtro != EfeitoFiltro::desculpar)
            contar_palavras(estado.contagem, regra.erro, regra.sugestao, tipo);
    }
}

} // namespace analise
