#pragma once
// Aho-Corasick automaton: every occurrence of many texts in one pass over a text.

#include <QString>
#include <QStringView>
#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace servicos {

class AutomatoTextos {
  public:
    /// Builds the automaton; the id of a text is its index in textos. procurar never reports an
    /// empty text.
    explicit AutomatoTextos(const std::vector<QString>& textos);

    /// Calls encontrado(id, inicio) for every occurrence, overlapping ones included, in the
    /// order of their end; inicio is the 0-based index of the occurrence's first character.
    void procurar(QStringView texto,
                  const std::function<void(int id, qsizetype inicio)>& encontrado) const;

  private:
    struct Aresta {
        char16_t c;
        int destino;
    };

    struct No {
        int arestas = 0;     ///< first of this node's edges in arestas_, sorted by c
        int fim_arestas = 0; ///< one past its last
        int falha = 0;
        int saida = -1;          ///< id of the text that ends here
        int saida_seguinte = -1; ///< next node on the failure chain with a saida
        int primeira_saida = -1; ///< this node if it has a saida, else saida_seguinte
        int denso = -1;          ///< its row in densos_, for a node with many edges
    };

    [[nodiscard]] std::span<const Aresta> arestas_de(int no) const;
    [[nodiscard]] int filho(int no, char16_t c) const;
    /// The node reached from `no` by `c`, following failure links (the root when none).
    [[nodiscard]] int avancar(int no, char16_t c) const;

    std::vector<No> nos_;
    std::vector<Aresta> arestas_;
    std::array<int, 256> raiz_{}; ///< the root's step for the units below 256 (0: stay)
    /// Children by unit below 256 (-1: none) of the nodes with many edges: the searches pass
    /// through them at almost every unit.
    std::vector<std::array<int, 256>> densos_;
    std::vector<qsizetype> comprimentos_;
};

} // namespace servicos
