#pragma once
// Aho-Corasick automaton: which of many texts occur in a text, in one pass over it.

#include <QList>
#include <QString>
#include <QStringView>
#include <cstdint>
#include <utility>
#include <vector>

namespace regras {

class PesquisaMultipla {
  public:
    /// Builds the automaton over UTF-16 units; the id of a text is its index in `textos`.
    explicit PesquisaMultipla(const QList<QString>& textos);

    /// Per id, true when that text occurs in `texto` (case-sensitive, anywhere). An empty text
    /// occurs in every text, as QString::contains has it.
    [[nodiscard]] std::vector<bool> presentes(QStringView texto) const;

  private:
    [[nodiscard]] int filho(int no, char16_t c) const;

    std::vector<int> filhos_raiz_; ///< root's children by UTF-16 unit
    std::vector<int> inicio_;      ///< node's children: filhos_[inicio_[n], inicio_[n+1])
    std::vector<std::pair<char16_t, int>> filhos_; ///< (unit, node), sorted per node
    std::vector<int> falha_;
    std::vector<int> ordem_largura_; ///< nodes below the root, by depth
    std::vector<int> terminal_;      ///< node where text id ends
};

} // namespace regras
