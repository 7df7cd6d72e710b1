#include "controlos/ajustar_colunas.h"

#include <QHeaderView>
#include <QTreeView>
#include <algorithm>

namespace controlos {

void ajustar_largura(QTreeView& lista, int coluna, int modo)
{
    QHeaderView* cab = lista.header();
    const int conteudo = static_cast<const QAbstractItemView&>(lista).sizeHintForColumn(coluna);
    const int cabecalho = cab->sectionSizeHint(coluna);
    switch (static_cast<ModoColuna>(modo)) {
    case ModoColuna::conteudo:
        cab->resizeSection(coluna, std::max(conteudo, 0));
        break;
    case ModoColuna::cabecalho:
        cab->resizeSection(coluna, cabecalho);
        break;
    case ModoColuna::maior:
        cab->resizeSection(coluna, std::max(conteudo, cabecalho));
        break;
    default:
        break;
    }
}

void ajustar_colunas(QTreeView& lista, int modo)
{
    const int n = lista.header()->count();
    for (int c = 0; c < n; ++c) {
        ajustar_largura(lista, c, modo);
    }
}

} // namespace controlos
