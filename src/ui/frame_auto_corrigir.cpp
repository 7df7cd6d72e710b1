#include "ui/frame_auto_corrigir.h"

#include "ui/frames.h"
#include "ui/uPrincipal.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QToolButton>

using namespace Qt::Literals::StringLiterals;

namespace ui {

namespace {

constexpr int largura_px = 589;
constexpr int altura_px = 384;
const QString nome_voltar = u"btnVoltar"_s;

// "Voltar" of the main window: made on first use, in the place of "Acerca".
QToolButton* botao_voltar(TfrmPrincipal& janela)
{
    if (auto* b = janela.findChild<QToolButton*>(nome_voltar)) {
        return b;
    }
    auto* b = new QToolButton(janela.centralWidget());
    b->setObjectName(nome_voltar);
    b->setText(u"Voltar"_s);
    QObject::connect(b, &QToolButton::clicked, &janela, [&janela] { btnVoltarClick(janela); });
    return b;
}

} // namespace

TFrame4::TFrame4(QWidget* pai) : QFrame(pai)
{
    setObjectName(nome_frame_auto_corrigir);
    setAutoFillBackground(true);
    resize(largura_px, altura_px);
    GroupBox1 = new QGroupBox(u"Correcções automáticas"_s, this);
    GroupBox1->setGeometry(0, 0, largura_px, altura_px);
    Label1 = new QLabel(u"Lista de erros"_s, GroupBox1);
    Label1->setGeometry(12, 20, 200, 16);
    Label2 = new QLabel(u"Correcção"_s, GroupBox1);
    Label2->setGeometry(300, 20, 200, 16);
    ListBox1 = new QListWidget(GroupBox1);
    ListBox1->setGeometry(12, 64, 565, 276);
    Edit1 = new QLineEdit(GroupBox1);
    Edit1->setGeometry(300, 38, 180, 22);
    Edit2 = new QLineEdit(GroupBox1);
    Edit2->setGeometry(12, 38, 280, 22);
    Edit2->setPlaceholderText(u"Pesquisar"_s);
    SpeedButton2 = new QToolButton(GroupBox1);
    SpeedButton2->setText(u"Remover"_s);
    SpeedButton2->setGeometry(490, 348, 87, 26);
    Edit1->clear();
    Edit2->clear();
}

void instalar_ver_lista(TfrmPrincipal& janela)
{
    QToolButton* b = janela.cmbautocorrigir;
    auto* pmAutoCorrigir = new QMenu(b);
    pmAutoCorrigir->addAction(u"Ver lista"_s, &janela, [&janela] { Verlista1Click(janela); });
    b->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(
        b, &QWidget::customContextMenuRequested, pmAutoCorrigir,
        [b, pmAutoCorrigir](const QPoint& p) { pmAutoCorrigir->popup(b->mapToGlobal(p)); });
}

TFrame4* Verlista1Click(TfrmPrincipal& janela)
{
    auto* frame = qobject_cast<TFrame4*>(frame_aberto(janela, nome_frame_auto_corrigir));
    if (!frame) {
        frame = new TFrame4(janela.gbExamina->parentWidget());
    }
    frame->setGeometry(janela.gbExamina->geometry());
    frame->show();
    frame->raise();
    janela.gpEditor->setVisible(false);
    janela.gbExamina->setVisible(false);
    janela.btnOpcoes->setVisible(false);
    QToolButton* voltar = botao_voltar(janela);
    voltar->setGeometry(QRect(janela.btnAcerca->mapTo(janela.centralWidget(), QPoint(0, 0)),
                              janela.btnAcerca->size()));
    voltar->show();
    voltar->raise();
    janela.btnAcerca->setVisible(false);
    return frame;
}

void btnVoltarClick(TfrmPrincipal& janela)
{
    fechar_frame(janela);
    janela.gbDeteccao->setVisible(false);
    janela.gbErros->setVisible(false);
    janela.gpEditor->setVisible(true);
    janela.gbExamina->setVisible(true);
    janela.gbListaErros->move(janela.gbListaErros->x(), janela.gbDeteccao->y());
    janela.btnOpcoes->setVisible(true);
    janela.btnAcerca->setVisible(true);
    if (QToolButton* voltar = janela.findChild<QToolButton*>(nome_voltar)) {
        voltar->setVisible(false);
    }
}

} // namespace ui
