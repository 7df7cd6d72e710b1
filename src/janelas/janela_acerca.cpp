#include "janelas/janela_acerca.h"

#include "controlos/creditos.h"
#include "janelas/acerca_apresentador.h"
#include "janelas/reproducao_som.h"
#include "janelas/rotulos.h"
#include "janelas/versao.h"
#include "services/morvanti_scrambler.h"
#include "textos/acerca.h"
#include "textos/ui.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QUrl>
#include <QWindow>

using namespace Qt::Literals::StringLiterals;

namespace ui {

namespace {

using servicos::descodificar_literal;

constexpr int largura_px = 549;
constexpr int altura_px = 297;
constexpr int altura_banda_px = 105;
constexpr int altura_painel_px = 57;
constexpr int intervalo_creditos_ms = 50;

QLabel* rotulo_colorido(QWidget* pai, const QRect& g, const QString& texto, const QString& cor)
{
    QLabel* l = ui::rotulo(pai, g, texto);
    l->setStyleSheet(u"color: %1; background: transparent;"_s.arg(cor));
    return l;
}

QPixmap gif(const QString& recurso)
{
    return QPixmap(u":/acerca/"_s + recurso + u".gif"_s);
}

} // namespace

JanelaAcerca::JanelaAcerca(QWidget* pai) : QDialog(pai)
{
    setObjectName(u"frmAcerca"_s);
    setWindowTitle(u"Acerca"_s);
    setFixedSize(largura_px, altura_px);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);

    auto* Shape3 = new QFrame(this);
    Shape3->setGeometry(0, 0, largura_px, altura_banda_px);
    Shape3->setStyleSheet(u"background: #102858;"_s);

    Image1 = new QLabel(this);
    Image1->move(12, 10);
    Image2 = new QLabel(this);
    Image2->move(largura_px - 88, 10);
    rotulo_colorido(this, {300, 12, 160, 22}, u"Vendrolix"_s, u"white"_s);
    Label8 = rotulo_colorido(this, {300, 36, 160, 20}, u"Versão:"_s, u"white"_s);
    lblDataCompilacao = rotulo_colorido(this, {300, 76, 236, 20}, QString(), u"white"_s);
    lblDataCompilacao->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label5 = rotulo_colorido(this, {0, 70, 10, 30}, QString(), u"white"_s);
    Label5->installEventFilter(this);

    ScrollingCredits1 = new controlos::CreditosDeslizantes(this);
    ScrollingCredits1->setGeometry(0, altura_banda_px - 1, largura_px, 137);
    ScrollingCredits1->setCreditsColor(Qt::white);
    ScrollingCredits1->setBackgroundColor(Qt::black);
    ScrollingCredits1->setBorderColor(Qt::white);
    ScrollingCredits1->setInterval(intervalo_creditos_ms);
    ScrollingCredits1->setShowBorder(false);
    ScrollingCredits1->setCredits(linhas_creditos());

    auto* Panel1 = new QFrame(this);
    Panel1->setGeometry(0, altura_px - altura_painel_px, largura_px, altura_painel_px);
    auto* Label1 = new QLabel(u"Site:"_s, Panel1);
    Label1->setGeometry(12, 18, 40, 20);
    Label13 = rotulo(Panel1, {56, 18, 240, 20});
    Label13->setStyleSheet(u"color: blue;"_s);
    Label13->setCursor(Qt::PointingHandCursor);
    Label13->setContextMenuPolicy(Qt::CustomContextMenu);
    Label13->installEventFilter(this);
    PopupMenu1 = new QMenu(this);
    PopupMenu1->addAction(u"Copiar"_s, this, &JanelaAcerca::Copiar1Click);
    connect(Label13, &QLabel::customContextMenuRequested, this,
            [this](const QPoint& p) { PopupMenu1->popup(Label13->mapToGlobal(p)); });

    auto* btnFechar = new QPushButton(u"&Voltar"_s, Panel1);
    btnFechar->setObjectName(u"btnFechar"_s);
    btnFechar->setGeometry(largura_px - 124, 12, 110, 32);
    connect(btnFechar, &QPushButton::clicked, this, &JanelaAcerca::btnFecharClick);

    musica_ = new ReproducaoSom(this);
}

JanelaAcerca::~JanelaAcerca()
{
    if (!fechada_) {
        musica_->parar();
        apagar_musica();
    }
}

void JanelaAcerca::iniciar()
{
    lblDataCompilacao->setText(data_compilacao());
    const QString versao = versao_programa();
    Image1->setPixmap(gif(descodificar_literal(textos::txt_recurso_logo)));
    Image1->adjustSize();
    const QString insignia = recurso_insignia(versao);
    Image2->setVisible(!insignia.isEmpty());
    if (!insignia.isEmpty()) {
        Image2->setPixmap(gif(insignia));
        Image2->adjustSize();
    }
    // No audio device, or a module that cannot be played: the box stays, silent.
    if (const QString musica = preparar_musica(); !musica.isEmpty()) {
        (void)musica_->tocar(musica, ReproducaoSom::Repeticao::continua);
    }
    Label8->setText(descodificar_literal(textos::txt_versao_rotulo) + versao);
    Label13->setText(descodificar_literal(textos::txt_sitio_fabricante));
}

bool JanelaAcerca::musica_a_tocar() const
{
    return musica_->a_tocar();
}

void JanelaAcerca::btnFecharClick()
{
    if (fechada_) {
        return;
    }
    fechada_ = true;
    ScrollingCredits1->setAnimate(false);
    musica_->parar();
    apagar_musica();
    emit fechada();
    close();
}

void JanelaAcerca::reject()
{
    btnFecharClick(); // Esc
}

void JanelaAcerca::closeEvent(QCloseEvent* evento)
{
    btnFecharClick();
    evento->accept();
}

void JanelaAcerca::Copiar1Click()
{
    QApplication::clipboard()->setText(descodificar_literal(textos::txt_sitio_fabricante));
}

void JanelaAcerca::arrastar_janela()
{
    if (QWindow* janela = windowHandle()) {
        janela->startSystemMove();
    }
}

void JanelaAcerca::mousePressEvent(QMouseEvent* evento)
{
    if (evento->button() == Qt::LeftButton) {
        arrastar_janela();
    }
    QDialog::mousePressEvent(evento);
}

bool JanelaAcerca::eventFilter(QObject* objecto, QEvent* evento)
{
    if (objecto == Label5 && evento->type() == QEvent::MouseButtonPress) {
        arrastar_janela();
        return true;
    }
    if (objecto == Label13) {
        switch (evento->type()) {
        case QEvent::Enter:
        case QEvent::Leave: {
            QFont fonte = Label13->font();
            fonte.setUnderline(evento->type() == QEvent::Enter);
            Label13->setFont(fonte);
            break;
        }
        case QEvent::MouseButtonRelease:
            if (static_cast<QMouseEvent*>(evento)->button() == Qt::LeftButton) {
                QDesktopServices::openUrl(QUrl(descodificar_literal(textos::txt_sitio_endereco)));
            }
            break;
        default:
            break;
        }
    }
    return QDialog::eventFilter(objecto, evento);
}

} // namespace ui
