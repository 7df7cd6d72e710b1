#include "janelas/frame_auto_corrigir.h"

#include "janelas/frames.h"
#include "janelas/glifos.h"
#include "janelas/rotulos.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace ui {

namespace {

constexpr int largura_px = 589;
constexpr int altura_px = 384;
constexpr int margem_px = 9;
constexpr int espaco_voltar_px = 6; // between "Voltar" and the frame's first row
const QString nome_voltar = u"btnVoltar"_s;

// "Voltar" of the main window: made on first use, in the place of "Acerca" and as wide as its
// caption needs.
QToolButton* botao_voltar(const DisposicaoPrincipal& d)
{
    if (auto* b = d.centro->window()->findChild<QToolButton*>(nome_voltar)) {
        return b;
    }
    auto* b = new QToolButton(d.centro);
    b->setObjectName(nome_voltar);
    b->setText(u"Voltar"_s);
    b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    carregar_grafico_botao(*b, u"Anterior_erro"_s);
    QObject::connect(b, &QToolButton::clicked, d.centro, [d] { btnVoltarClick(d); });
    return b;
}

} // namespace

FrameListaAutocorreccao::FrameListaAutocorreccao(QWidget* pai) : QFrame(pai)
{
    setObjectName(nome_frame_auto_corrigir);
    setAutoFillBackground(true);
    resize(largura_px, altura_px);
    auto* fora = new QVBoxLayout(this);
    fora->setContentsMargins(0, 0, 0, 0);
    GroupBox1 = new QGroupBox(u"Correcções automáticas"_s, this);
    fora->addWidget(GroupBox1);
    Label1 = rotulo(GroupBox1, u"Lista de erros"_s);
    Label2 = rotulo(GroupBox1, u"Correcção"_s);
    ListBox1 = new QListWidget(GroupBox1);
    ListBox1->setObjectName(u"ListBox1"_s);
    Edit1 = new QLineEdit(GroupBox1);
    Edit1->setObjectName(u"Edit1"_s);
    Edit2 = new QLineEdit(GroupBox1);
    Edit2->setObjectName(u"Edit2"_s);
    Edit2->setPlaceholderText(u"Pesquisar"_s);
    SpeedButton2 = new QToolButton(GroupBox1);
    SpeedButton2->setObjectName(u"SpeedButton2"_s);
    SpeedButton2->setText(u"Remover"_s);

    auto* grelha = new QGridLayout(GroupBox1);
    grelha->setContentsMargins(margem_px, margem_px, margem_px, margem_px);
    grelha->addWidget(Label1, 0, 0);
    grelha->addWidget(Label2, 0, 1);
    grelha->addWidget(Edit2, 1, 0);
    grelha->addWidget(Edit1, 1, 1);
    grelha->addWidget(ListBox1, 2, 0, 1, 2);
    grelha->addWidget(SpeedButton2, 3, 1, Qt::AlignRight);
    grelha->setColumnStretch(0, 3);
    grelha->setColumnStretch(1, 2);
    grelha->setRowStretch(2, 1);
    Edit1->clear();
    Edit2->clear();
}

void FrameListaAutocorreccao::reservar_topo(int altura_px)
{
    GroupBox1->layout()->setContentsMargins(margem_px, altura_px, margem_px, margem_px);
}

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

FrameListaAutocorreccao* Verlista1Click(const DisposicaoPrincipal& d)
{
    QWidget& janela = *d.centro->window();
    const ControlosExame& x = d.exame;
    auto* frame =
        qobject_cast<FrameListaAutocorreccao*>(frame_aberto(janela, nome_frame_auto_corrigir));
    if (!frame) {
        frame = new FrameListaAutocorreccao(x.gbExamina->parentWidget());
    }
    frame->setGeometry(area_frames(d));
    QToolButton* voltar = botao_voltar(d);
    voltar->setGeometry(QRect(x.btnAcerca->mapTo(d.centro, QPoint(0, 0)),
                              voltar->sizeHint().expandedTo(x.btnAcerca->size())));
    // The frame's rows start below "Voltar", which lies over it.
    frame->reservar_topo(voltar->geometry().bottom() + 1 - frame->y() + espaco_voltar_px);
    frame->show();
    frame->raise();
    d.editor.gpEditor->setVisible(false);
    x.gbExamina->setVisible(false);
    x.btnOpcoes->setVisible(false);
    voltar->show();
    voltar->raise();
    x.btnAcerca->setVisible(false);
    return frame;
}

void btnVoltarClick(const DisposicaoPrincipal& d)
{
    fechar_frame(*d.centro->window());
    repor_sem_frames(d);
}

void repor_sem_frames(const DisposicaoPrincipal& d)
{
    voltar_disposicao_compacta(d);
    opcoes_sobre_frames(d, false);
    d.exame.btnOpcoes->setVisible(true);
    d.exame.btnAcerca->setVisible(true);
    if (auto* voltar = d.centro->window()->findChild<QToolButton*>(nome_voltar)) {
        voltar->setVisible(false);
    }
}

} // namespace ui
