#pragma once
// Column widths of report-style lists: to the contents, to the header, or to the wider.

class QTreeView;

namespace controlos {

enum class ModoColuna {
    conteudo = -1,  ///< fit to the widest cell
    cabecalho = -2, ///< fit to the header text
    maior = -3,     ///< the wider of the two
};

/// Sizes one column; a mode outside the three leaves it unchanged.
void ajustar_largura(QTreeView& lista, int coluna, int modo);

/// ajustar_largura on every column, first to last.
void ajustar_colunas(QTreeView& lista, int modo);

} // namespace controlos
