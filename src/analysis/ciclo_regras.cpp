#include "analysis/ciclo_regras.h"

#include "analysis/filtros_ocorrencia.h"
#include "analysis/lista_erros.h"
#include "analysis/relator_erros.h"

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

QString texto_pesquisa(const QString& erro)
{
    return u' ' + erro + u' ';
}

std::array<const QString*, numero_formas> formas_por_ordem(const servicos::FormasPesquisa& f)
{
    return {&f.a, &f.b, &f.c};
}

} // namespace

std::vector<OcorrenciaRegra> ocorrencias_literais(std::span<const regras::TlstLegendas> regras,
                                                  const servicos::FormasPesquisa& formas)
{
    std::vector<OcorrenciaRegra> resultado;
    const auto ordem = formas_por_ordem(formas);
    for (std::size_t r = 0; r < regras.size(); ++r) {
        const QString procura = texto_pesquisa(regras[r].erro);
        for (const QString* forma : ordem) {
            qsizetype i = forma->indexOf(procura, 0);
            if (i < 0)
                continue;
            // The first form that holds it is the only one searched for further occurrences.
            while (i >= 0) {
                resultado.push_back({static_cast<int>(r), i + 1});
                i = forma->indexOf(procura, i + 1);
            }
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
    // Rules with one search text come together when sorted by it; the stable sort keeps each
    // group's rules ascending. Which id a text gets does not change the occurrences.
    std::vector<QString> procuras;
    procuras.reserve(regras.size());
    for (const regras::TlstLegendas& regra : regras)
        procuras.push_back(texto_pesquisa(regra.erro));
    std::vector<int> ordem(regras.size());
    std::iota(ordem.begin(), ordem.end(), 0);
    std::stable_sort(ordem.begin(), ordem.end(), [&procuras](int a, int b) {
        return procuras[static_cast<std::size_t>(a)] < procuras[static_cast<std::size_t>(b)];
    });

    std::vector<QString> textos;
    texto_da_regra_.resize(regras.size());
    regras_por_texto_.reserve(regras.size());
    for (const int r : ordem) {
        QString& procura = procuras[static_cast<std::size_t>(r)];
        if (textos.empty() || textos.back() != procura) {
            inicio_do_texto_.push_back(static_cast<int>(regras_por_texto_.size()));
            textos.push_back(std::move(procura));
        }
        texto_da_regra_[static_cast<std::size_t>(r)] = static_cast<int>(textos.size() - 1);
        regras_por_texto_.push_back(r);
    }
    inicio_do_texto_.push_back(static_cast<int>(regras_por_texto_.size()));
    return textos;
}

std::span<const int> IndiceRegras::regras_do_texto(int id) const
{
    const auto de = static_cast<std::size_t>(inicio_do_texto_[static_cast<std::size_t>(id)]);
    const auto ate = static_cast<std::size_t>(inicio_do_texto_[static_cast<std::size_t>(id) + 1]);
    return std::span(regras_por_texto_).subspan(de, ate - de);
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
        automato_.procurar(*ordem[static_cast<std::size_t>(f)], [&](int id, qsizetype inicio) {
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

    QVarLengthArray<int, 32> regras_achadas;
    for (auto it = achados.begin(); it != achados.end();
         it = std::upper_bound(it, achados.end(), *it, por_id)) {
        const auto r = regras_do_texto(it->id);
        regras_achadas.append(r.data(), static_cast<qsizetype>(r.size()));
    }
    std::sort(regras_achadas.begin(), regras_achadas.end());

    std::vector<OcorrenciaRegra> resultado;
    for (const int r : regras_achadas) {
        const Achado chave{texto_da_regra_[static_cast<std::size_t>(r)], 0, 0};
        const auto [de, ate] = std::equal_range(achados.begin(), achados.end(), chave, por_id);
        // Only the first form that holds the text counts.
        for (auto it = de; it != ate && it->forma == de->forma; ++it)
            resultado.push_back({r, it->inicio + 1});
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
