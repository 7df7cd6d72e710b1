#include "services/automato_textos.h"

#include <algorithm>
#include <deque>
#include <span>

namespace servicos {

namespace {

// Up to this many edges a node's children are found by a plain scan; past it, by a table.
constexpr int max_arestas_percorridas = 8;

} // namespace

AutomatoTextos::AutomatoTextos(const std::vector<QString>& textos) : nos_(1)
{
    std::size_t unidades = 1;
    for (const QString& texto : textos)
        unidades += static_cast<std::size_t>(texto.size());
    // The trie first by first-child and next-sibling links (no allocation per node), then each
    // node's edges laid out sorted in one array.
    std::vector<int> primeiro_filho(1, -1);
    std::vector<int> irmao(1, -1);
    std::vector<char16_t> unidade(1, u'\0');
    for (auto* v : {&primeiro_filho, &irmao})
        v->reserve(unidades); // at most one node per unit
    unidade.reserve(unidades);
    nos_.reserve(unidades);
    comprimentos_.reserve(textos.size());
    for (std::size_t id = 0; id < textos.size(); ++id) {
        const QString& texto = textos[id];
        comprimentos_.push_back(texto.size());
        if (texto.isEmpty())
            continue;
        int no = 0;
        for (const QChar qc : texto) {
            const char16_t c = qc.unicode();
            int seguinte = -1;
            if (no == 0 && c < raiz_.size()) {
                seguinte = raiz_[c] != 0 ? raiz_[c] : -1;
            }
            else {
                for (int k = primeiro_filho[static_cast<std::size_t>(no)]; k >= 0;
                     k = irmao[static_cast<std::size_t>(k)]) {
                    if (unidade[static_cast<std::size_t>(k)] == c) {
                        seguinte = k;
                        break;
                    }
                }
            }
            if (seguinte < 0) {
                seguinte = static_cast<int>(nos_.size());
                nos_.emplace_back();
                primeiro_filho.push_back(-1);
                irmao.push_back(primeiro_filho[static_cast<std::size_t>(no)]);
                unidade.push_back(c);
                primeiro_filho[static_cast<std::size_t>(no)] = seguinte;
                if (no == 0 && c < raiz_.size())
                    raiz_[c] = seguinte;
            }
            no = seguinte;
        }
        // Equal texts share one node: the first id keeps it, callers map ids themselves.
        if (nos_[no].saida < 0)
            nos_[no].saida = static_cast<int>(id);
    }

    arestas_.reserve(nos_.size() - 1);
    for (std::size_t no = 0; no < nos_.size(); ++no) {
        nos_[no].arestas = static_cast<int>(arestas_.size());
        for (int k = primeiro_filho[no]; k >= 0; k = irmao[static_cast<std::size_t>(k)])
            arestas_.push_back({unidade[static_cast<std::size_t>(k)], k});
        nos_[no].fim_arestas = static_cast<int>(arestas_.size());
        std::sort(arestas_.begin() + nos_[no].arestas, arestas_.end(),
                  [](const Aresta& a, const Aresta& b) { return a.c < b.c; });
    }

    for (No& n : nos_) {
        if (n.fim_arestas - n.arestas <= max_arestas_percorridas)
            continue;
        n.denso = static_cast<int>(densos_.size());
        auto& linha = densos_.emplace_back();
        linha.fill(-1);
        for (int k = n.arestas; k < n.fim_arestas; ++k) {
            const Aresta& a = arestas_[static_cast<std::size_t>(k)];
            if (a.c < linha.size())
                linha[a.c] = a.destino;
        }
    }

    std::deque<int> fila;
    for (const Aresta& a : arestas_de(0)) {
        nos_[a.destino].falha = 0;
        fila.push_back(a.destino);
    }
    while (!fila.empty()) {
        const int no = fila.front();
        fila.pop_front();
        for (const Aresta& a : arestas_de(no)) {
            const int falha = avancar(nos_[no].falha, a.c);
            nos_[a.destino].falha = falha;
            nos_[a.destino].saida_seguinte =
                nos_[falha].saida >= 0 ? falha : nos_[falha].saida_seguinte;
            fila.push_back(a.destino);
        }
    }
    for (No& n : nos_)
        n.primeira_saida = n.saida >= 0 ? static_cast<int>(&n - nos_.data()) : n.saida_seguinte;
}

std::span<const AutomatoTextos::Aresta> AutomatoTextos::arestas_de(int no) const
{
    const No& n = nos_[static_cast<std::size_t>(no)];
    return std::span(arestas_).subspan(static_cast<std::size_t>(n.arestas),
                                       static_cast<std::size_t>(n.fim_arestas - n.arestas));
}

// Inline, as avancar: the searches take these steps at every unit.
inline int AutomatoTextos::filho(int no, char16_t c) const
{
    const No& n = nos_[static_cast<std::size_t>(no)];
    if (n.denso >= 0 && c < raiz_.size())
        return densos_[static_cast<std::size_t>(n.denso)][c];
    const Aresta* de = arestas_.data() + n.arestas;
    const Aresta* ate = arestas_.data() + n.fim_arestas;
    // Most nodes past the first levels have one or two edges: a plain scan is the quicker.
    if (ate - de <= max_arestas_percorridas) {
        for (; de != ate && de->c <= c; ++de) {
            if (de->c == c)
                return de->destino;
        }
        return -1;
    }
    const Aresta* it =
        std::lower_bound(de, ate, c, [](const Aresta& a, char16_t v) { return a.c < v; });
    return it != ate && it->c == c ? it->destino : -1;
}

inline int AutomatoTextos::avancar(int no, char16_t c) const
{
    for (; no != 0; no = nos_[no].falha) {
        const int destino = filho(no, c);
        if (destino >= 0)
            return destino;
    }
    // The root has the most edges: the common units take one look-up.
    if (c < raiz_.size())
        return raiz_[c];
    const int destino = filho(0, c);
    return destino < 0 ? 0 : destino;
}

void AutomatoTextos::procurar(QStringView texto,
                              const std::function<void(int, qsizetype)>& encontrado) const
{
    int no = 0;
    for (qsizetype i = 0; i < texto.size(); ++i) {
        no = avancar(no, texto[i].unicode());
        for (int s = nos_[no].primeira_saida; s >= 0; s = nos_[s].saida_seguinte) {
            const int id = nos_[s].saida;
            encontrado(id, i + 1 - comprimentos_[static_cast<std::size_t>(id)]);
        }
    }
}

} // namespace servicos
