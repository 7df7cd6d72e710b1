#pragma once
// Aho-Corasick automaton: which of many texts occur in a text, in one pass over it.

#include <QList>
#include <QString>
#include <QStringView>

#include <cstdint>
#include <unordered_map>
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

    std::unordered_map<std::uint64_t, int> arestas_; ///< (no << 16 | unidade) -> no
    std::vector<int> falha_;
    std::vector<int> ordem_largura_; ///< nodes by depth, root first
    std::vector<int> terminal_;      ///< node where text id ends
};

} // namespace regras
