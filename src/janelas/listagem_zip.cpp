#include "janelas/listagem_zip.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace ui {

namespace {

constexpr int largura_px = 560;
constexpr int altura_px = 262;
constexpr int margem_px = 8;
constexpr int largura_minima_caminho_px = 80;

} // namespace

TformListagemZip::TformListagemZip(const QList<analise::EntradaLegenda>& entradas, QWidget* pai)
    : QDialog(pai)
{
    setObjectName(u"formListagemZip"_s);
    setWindowTitle(u"formListagemZip"_s);
    setFont(QFont(u"Tahoma"_s, 8));
    setFixedSize(largura_px, altura_px);

    Label1 = new QLabel(u"Escolhe a legenda que pretendes abrir:"_s, this);
    Label1->setObjectName(u"Label1"_s);
    lstFicheiros = new QTreeWidget(this);
    auto* botoes = new QDialogButtonBox(this);
    btnAbrir = botoes->addButton(u"&Abrir"_s, QDialogButtonBox::AcceptRole);
    btnAbrir->setObjectName(u"btnAbrir"_s);
    btnCancelar = botoes->addButton(u"Cancelar"_s, QDialogButtonBox::RejectRole);
    btnCancelar->setObjectName(u"btnCancelar"_s);
    // Enter opens the highlighted row (the list passes Enter on to the default button).
    btnAbrir->setDefault(true);
    // The list follows the window on every side.
    auto* disposicao = new QVBoxLayout(this);
    disposicao->setContentsMargins(margem_px, margem_px, margem_px, margem_px);
    disposicao->addWidget(Label1);
    disposicao->addWidget(lstFicheiros, 1);
    disposicao->addWidget(botoes);

    lstFicheiros->setObjectName(u"lstFicheiros"_s);
    lstFicheiros->setRootIsDecorated(false);
    lstFicheiros->setAllColumnsShowFocus(true);
    lstFicheiros->setSelectionBehavior(QAbstractItemView::SelectRows);
    lstFicheiros->setSelectionMode(QAbstractItemView::SingleSelection);
    lstFicheiros->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lstFicheiros->setHeaderLabels({u"Ficheiro"_s, u"Caminho"_s});
    lstFicheiros->header()->setStretchLastSection(false);
    for (const analise::EntradaLegenda& e : entradas) {
        auto* linha = new QTreeWidgetItem(lstFicheiros, {e.ficheiro, e.caminho});
        linha->setToolTip(0, e.nome);
    }
    lstFicheiros->resizeColumnToContents(0);
    lstFicheiros->resizeColumnToContents(1);
    if (lstFicheiros->columnWidth(1) < largura_minima_caminho_px) {
        lstFicheiros->setColumnWidth(1, largura_minima_caminho_px);
    }
    // The first row is highlighted, so the keyboard alone can open it.
    if (lstFicheiros->topLevelItemCount() > 0) {
        lstFicheiros->setCurrentItem(lstFicheiros->topLevelItem(0));
    }
    btnAbrir->setEnabled(lstFicheiros->currentItem() != nullptr);
    lstFicheiros->setFocus();
    connect(lstFicheiros, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* linha) { btnAbrir->setEnabled(linha != nullptr); });
    connect(lstFicheiros, &QTreeWidget::itemDoubleClicked, this,
            &TformListagemZip::lstFicheirosDblClick);
    connect(btnAbrir, &QPushButton::clicked, this, &TformListagemZip::lstFicheirosDblClick);
    connect(btnCancelar, &QPushButton::clicked, this, &QDialog::reject);
}

void TformListagemZip::lstFicheirosDblClick()
{
    done(resultado_escolha);
}

std::optional<qsizetype> TformListagemZip::escolher(QWidget& principal,
                                                    const QList<analise::EntradaLegenda>& entradas)
{
    TformListagemZip picker(entradas, &principal);
    picker.setWindowTitle(principal.windowTitle());
    picker.setFixedSize(principal.size());
    picker.move(principal.pos());
    const bool estava_visivel = principal.isVisible();
    principal.hide();
    const int resultado = picker.exec();
    if (estava_visivel) {
        principal.show();
    }
    // Only a double click, "Abrir" or Enter chooses: closing never opens the highlighted row.
    QTreeWidgetItem* linha = picker.lstFicheiros->currentItem();
    if (resultado != resultado_escolha || !linha) {
        return std::nullopt;
    }
    return picker.lstFicheiros->indexOfTopLevelItem(linha);
}

} // namespace ui
