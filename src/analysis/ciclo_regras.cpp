#include "analysis/ciclo_regras.h"

#include "analysis/filtros_ocorrencia.h"
#include "analysis/lista_erros.h"
#include "analysis/relator_erros.h"

#include <algorithm>
#include <array>
#include <unordered_map>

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
    : automato_(textos_unicos(regras, regras_por_texto_, texto_da_regra_))
{
}

std::vector<QString> IndiceRegras::textos_unicos(std::span<const regras::TlstLegendas> regras,
                                                 std::vector<std::vector<int>>& regras_por_texto,
                                                 std::vector<int>& texto_da_regra)
{
    std::vector<QString> textos;
    std::unordered_map<QString, int> ids;
    texto_da_regra.reserve(regras.size());
    for (std::size_t r = 0; r < regras.size(); ++r) {
        QString procura = texto_pesquisa(regras[r].erro);
        const auto [it, novo] = ids.try_emplace(procura, static_cast<int>(textos.size()));
        if (novo) {
            textos.push_back(std::move(procura));
            regras_por_texto.emplace_back();
        }
        regras_por_texto[static_cast<std::size_t>(it->second)].push_back(static_cast<int>(r));
        texto_da_regra.push_back(it->second);
    }
    return textos;
}

std::vector<OcorrenciaRegra> IndiceRegras::ocorrencias(const servicos::FormasPesquisa& formas) const
{
    // Occurrences of each search text per form, in order; only the texts found are touched.
    struct Achados {
        std::array<std::vector<qsizetype>, numero_formas> por_forma;
    };

    std::unordered_map<int, Achados> achados;
    const auto ordem = formas_por_ordem(formas);
    for (int f = 0; f < numero_formas; ++f) {
        automato_.procurar(*ordem[static_cast<std::size_t>(f)], [&](int id, qsizetype inicio) {
            achados[id].por_forma[static_cast<std::size_t>(f)].push_back(inicio);
        });
    }
    if (achados.empty())
        return {};

    std::vector<int> regras_achadas;
    for (const auto& [id, _] : achados) {
        const auto& r = regras_por_texto_[static_cast<std::size_t>(id)];
        regras_achadas.insert(regras_achadas.end(), r.begin(), r.end());
    }
    std::sort(regras_achadas.begin(), regras_achadas.end());

    std::vector<OcorrenciaRegra> resultado;
    for (const int r : regras_achadas) {
        const Achados& a = achados.at(texto_da_regra_[static_cast<std::size_t>(r)]);
        for (const auto& posicoes : a.por_forma) {
            if (posicoes.empty())
                continue;
            for (const qsizetype inicio : posicoes)
                resultado.push_back({r, inicio + 1});
            break;
        }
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
            QString linha = sep->linha + legenda.texto_linha + sep->posicao +
                            formatar_posicao(o.posicao) + sep->tipo + tipo + regra.erro;
            if (!regra.sugestao.isEmpty())
                linha += sep->sugestao + regra.sugestao;
            estado.linhas_resultado.append(linha);
        }
        ++estado.ocorrencias;
        if (filtro != EfeitoFiltro::desculpar)
            contar_palavras(estado.contagem, regra.erro, tipo);
    }
}

} // namespace analise
