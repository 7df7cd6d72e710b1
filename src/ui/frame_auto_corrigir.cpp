/*
 * Builds the automatic-corrections frame and switches the main window between its normal layout
 * and a view showing that frame. instalar_ver_lista adds a right-click "Ver lista" menu to the
 * autocorrect button. That action runs Verlista1Click, which reuses or creates the frame over the
 * examination group box. It hides the editor and the options button and puts a "Voltar" button
 * where "Acerca" was. btnVoltarClick undoes all of that, and the one Voltar button is found again
 * by its object name each time.
 */
#include "ui/frame_auto_corrigir.h"

#include "ui/frames.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QToolButton>

using namespace Qt::Literals::StringLiterals;

namespace ui {

namespace {

// Fixed size of the frame; the group box inside is given the same rectangle, so the two always
// match.
constexpr int largura_px = 589;
constexpr int altura_px = 384;
// The only link between botao_voltar and btnVoltarClick: both find the button by this object name
// instead of keeping a pointer.
const QString nome_voltar = u"btnVoltar"_s;

// "Voltar" of the main window: made on first use, in the place of "Acerca".
QToolButton* botao_voltar(const DisposicaoPrincipal& d)
{
    // findChild searches the whole window recursively, so every call after the first returns the
    // same button instead of stacking new ones.
    if (auto* b = d.centro->window()->findChild<QToolButton*>(nome_voltar)) {
        return b;
    }
    // Parented to d.centro, which owns it; its geometry is later given in d.centro's coordinates.
    auto* b = new QToolButton(d.centro);
    b->setObjectName(nome_voltar);
    b->setText(u"Voltar"_s);
    // d is captured by value, so the handler keeps its own copy of the layout handles after the
    // caller's object is gone.
    QObject::connect(b, &QToolButton::clicked, d.centro, [d] { btnVoltarClick(d); });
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

// The menu is parented to the button, so it lives as long as the button; CustomContextMenu makes a
// right-click emit customContextMenuRequested instead of showing Qt's default menu.
void instalar_ver_lista(const DisposicaoPrincipal& d)
{
    QToolButton* b = d.editor.cmbautocorrigir;
    auto* pmAutoCorrigir = new QMenu(b);
    pmAutoCorrigir->addAction(u"Ver lista"_s, d.centro, [d] { Verlista1Click(d); });
    b->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(
        b, &QWidget::customContextMenuRequested, pmAutoCorrigir,
        [b, pmAutoCorrigir](const QPoint& p) { pmAutoCorrigir->popup(b->mapToGlobal(p)); });
}

TFrame4* Verlista1Click(const DisposicaoPrincipal& d)
{
    QWidget& janela = *d.centro->window();
    const ControlosExame& x = d.exame;
    // A frame already open under this name is reused; qobject_cast yields null if none is open or
    // it is not a TFrame4, and then a new one is made.
    auto* frame = qobject_cast<TFrame4*>(frame_aberto(janela, nome_frame_auto_corrigir));
    if (!frame) {
        // Created as a sibling of gbExamina, so copying gbExamina's geometry below places it
        // exactly over that box.
        frame = new TFrame4(x.gbExamina->parentWidget());
    }
    frame->setGeometry(x.gbExamina->geometry());
    frame->show();
    frame->raise();
    d.editor.gpEditor->setVisible(false);
    x.gbExamina->setVisible(false);
    x.btnOpcoes->setVisible(false);
    QToolButton* voltar = botao_voltar(d);
    // btnAcerca may sit inside nested widgets, so its origin is mapped into d.centro, the Voltar
    // button's parent, before copying its size.
    voltar->setGeometry(QRect(x.btnAcerca->mapTo(d.centro, QPoint(0, 0)), x.btnAcerca->size()));
    voltar->show();
    voltar->raise();
    x.btnAcerca->setVisible(false);
    return frame;
}

void btnVoltarClick(const DisposicaoPrincipal& d)
{
    QWidget& janela = *d.centro->window();
    fechar_frame(janela);
    voltar_disposicao_compacta(d);
    d.exame.btnOpcoes->setVisible(true);
    d.exame.btnAcerca->setVisible(true);
    // The lookup may find nothing if Verlista1Click never ran, hence the null check.
    if (QToolButton* voltar = janela.findChild<QToolButton*>(nome_voltar)) {
        voltar->setVisible(false);
    }
}

} // namespace ui
