/*
 * Finds which of many texts occur in a text by building an Aho-Corasick automaton over UTF-16
 * units. The constructor grows a trie, with root edges in a dense table and the other edges in a
 * hash map. It then packs each node's children into sorted runs of filhos_, indexed by inicio_,
 * and sets failure links in breadth-first order. presentes walks the text once, marking every node
 * it reaches. It spreads those marks along the failure links in reverse breadth-first order and
 * reads the marks at each text's end node.
 */
#include "rules/pesquisa_multipla.h"

#include <algorithm>
#include <unordered_map>

namespace regras {

namespace {

constexpr int raiz = 0;
// The root's children sit in a table with one slot per possible unit, so a step from the root is a
// direct index.
constexpr std::size_t unidades_utf16 = 0x10000;

// Packs a node id into the high bits and a unit into the low 16 bits, so each edge gets one key;
// node 3 with unit 0x41 gives 0x30041.
std::uint64_t chave(int no, char16_t c)
{
    return (static_cast<std::uint64_t>(no) << 16) | c;
}

} // namespace

// A slot of -1 in filhos_raiz_ means the root has no child for that unit.
PesquisaMultipla::PesquisaMultipla(const QList<QString>& textos) : filhos_raiz_(unidades_utf16, -1)
{
    // The total length of all texts bounds the number of nodes below the root, so it sizes the
    // reserves; falha_ gets one more slot for the root.
    qsizetype total = 0;
    for (const QString& texto : textos) {
        total += texto.size();
    }
    // Edges below the root while the trie grows; kept afterwards as sorted runs per node.
    std::unordered_map<std::uint64_t, int> arestas;
    arestas.reserve(static_cast<std::size_t>(total));
    falha_.reserve(static_cast<std::size_t>(total) + 1);
    // Node 0 is the root. falha_ grows by one entry per new node, so its size is the node count
    // and the next free id.
    falha_.push_back(raiz);
    terminal_.reserve(static_cast<std::size_t>(textos.size()));
    for (const QString& texto : textos) {
        int no = raiz;
        for (const QChar ch : texto) {
            const char16_t c = ch.unicode();
            int seguinte = -1;
            // Edges from the root live only in filhos_raiz_ and never enter the map, so the root's
            // run in filhos_ stays empty.
            if (no == raiz) {
                seguinte = filhos_raiz_[c];
            }
            else if (const auto it = arestas.find(chave(no, c)); it != arestas.end()) {
                seguinte = it->second;
            }
            if (seguinte < 0) {
                seguinte = static_cast<int>(falha_.size());
                falha_.push_back(raiz);
                if (no == raiz) {
                    filhos_raiz_[c] = seguinte;
                }
                else {
                    arestas.emplace(chave(no, c), seguinte);
                }
            }
            no = seguinte;
        }
        // An empty text ends at the root. Equal texts end at the same node, so they share one
        // result.
        terminal_.push_back(no);
    }

    // Children of each node, grouped by parent (counting sort), for the breadth-first pass.
    const std::size_t n_nos = falha_.size();
    // Counting sort: first inicio_[p + 1] counts the children of p. The prefix sums below then
    // turn inicio_[p] into the start of p's run.
    inicio_.assign(n_nos + 1, 0);
    for (const auto& aresta : arestas) {
        ++inicio_[static_cast<std::size_t>(aresta.first >> 16) + 1];
    }
    for (std::size_t i = 0; i < n_nos; ++i) {
        inicio_[i + 1] += inicio_[i];
    }
    filhos_.resize(arestas.size());
    // Write cursors, one per node, starting at each run's start.
    std::vector<int> posicao(inicio_.begin(), inicio_.end() - 1);
    for (const auto& [k, destino] : arestas) {
        filhos_[static_cast<std::size_t>(posicao[static_cast<std::size_t>(k >> 16)]++)] = {
            static_cast<char16_t>(k & 0xFFFF), destino};
    }
    // Each run is sorted by unit so that filho can binary-search it.
    for (std::size_t no = 0; no < n_nos; ++no) {
        std::sort(filhos_.begin() + inicio_[no], filhos_.begin() + inicio_[no + 1]);
    }

    ordem_largura_.reserve(n_nos);
    // The depth-one nodes enter the queue in unit order; their failure link was already set to the
    // root when they were created.
    for (const int destino : filhos_raiz_) {
        if (destino >= 0) {
            ordem_largura_.push_back(destino); // failure link: the root
        }
    }
    // ordem_largura_ grows while it is read, so it is walked by index, not by iterator. A parent
    // is always handled before its children, so falha_[no] is final when its children are linked.
    for (std::size_t i = 0; i < ordem_largura_.size(); ++i) {
        const auto no = static_cast<std::size_t>(ordem_largura_[i]);
        for (int j = inicio_[no]; j < inicio_[no + 1]; ++j) {
            const auto [c, destino] = filhos_[static_cast<std::size_t>(j)];
            // A child's failure link is the child by the same unit of the nearest node on the
            // parent's failure chain, or the root when no node on the chain has one.
            int f = falha_[no];
            int alvo = raiz;
            while (true) {
                const int seguinte = filho(f, c);
                if (seguinte >= 0) {
                    alvo = seguinte;
                    break;
                }
                if (f == raiz) {
                    break;
                }
                f = falha_[static_cast<std::size_t>(f)];
            }
            falha_[static_cast<std::size_t>(destino)] = alvo;
            ordem_largura_.push_back(destino);
        }
    }
}

int PesquisaMultipla::filho(int no, char16_t c) const
{
    if (no == raiz) {
        return filhos_raiz_[c];
    }
    const auto primeiro = filhos_.begin() + inicio_[static_cast<std::size_t>(no)];
    const auto ultimo = filhos_.begin() + inicio_[static_cast<std::size_t>(no) + 1];
    // The pair (c, -1) sorts before every real (c, node) pair, so lower_bound lands on the child
    // for c when there is one.
    const auto it = std::lower_bound(primeiro, ultimo, std::pair<char16_t, int>(c, -1));
    return it != ultimo && it->first == c ? it->second : -1;
}

std::vector<bool> PesquisaMultipla::presentes(QStringView texto) const
{
    // The root is marked from the start, so a text that ends at the root (the empty text) is
    // always reported present.
    std::vector<bool> visitado(falha_.size(), false);
    visitado[raiz] = true;
    int no = raiz;
    for (const QChar ch : texto) {
        const char16_t c = ch.unicode();
        // A node with no child for c falls back along its failure links; at the root the unit is
        // skipped.
        while (true) {
            const int seguinte = filho(no, c);
            if (seguinte >= 0) {
                no = seguinte;
                break;
            }
            if (no == raiz) {
                break;
            }
            no = falha_[static_cast<std::size_t>(no)];
        }
        visitado[static_cast<std::size_t>(no)] = true;
    }
    // A node reached means every node on its failure chain was matched too.
    for (auto it = ordem_largura_.rbegin(); it != ordem_largura_.rend(); ++it) {
        if (visitado[static_cast<std::size_t>(*it)]) {
            visitado[static_cast<std::size_t>(falha_[static_cast<std::size_t>(*it)])] = true;
        }
    }
    std::vector<bool> resultado(terminal_.size());
    for (std::size_t id = 0; id < terminal_.size(); ++id) {
        resultado[id] = visitado[static_cast<std::size_t>(terminal_[id])];
    }
    return resultado;
}

} // namespace regras
