#include "janelas/frame_adicionar_palavra.h"

#include "janelas/frames.h"
#include "janelas/rotulos.h"
#include "services/ficheiros.h"
#include "services/morvanti_scrambler.h"
#include "textos/ui.h"

#include <QComboBox>
#include <QGroupBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalBlocker>
#include <QToolButton>

using namespace Qt::Literals::StringLiterals;

namespace ui {

namespace {

constexpr int topo_frame_px = 20;

} // namespace

FrameAdicionarPalavra::FrameAdicionarPalavra(JanelaAdicionar& janela, const QString& palavra,
                                             QWidget* pai)
    : QFrame(pai), janela_(janela),
      adicionar_(servicos::pasta_programa(), janela.sessao_palavras(), *this, palavra)
{
    setObjectName(nome_frame_adicionar);
    setAutoFillBackground(true);
    resize(largura_px, altura_px);

    gbadicionar_db_externa = new QGroupBox(u"Adicionar na base de dados externa:"_s, this);
    gbadicionar_db_externa->setGeometry(0, 0, largura_px, altura_px);
    QGroupBox* g = gbadicionar_db_externa;
    lblpalavra_erro = rotulo(g, {16, 32, 80, 16}, u"Palavra:"_s);
    lblmensagem_de_erro = rotulo(g, {16, 68, 80, 16}, u"Mensagem:"_s);
    lblpalavra_sugestao = rotulo(g, {16, 104, 80, 16}, u"Sugestão:"_s);
    txtpalavra_erro = new QLineEdit(adicionar_.palavra, g);
    txtpalavra_erro->setGeometry(100, 28, 260, 22);
    cbomensagem_de_erro = new QComboBox(g);
    cbomensagem_de_erro->setGeometry(100, 64, 232, 22);
    cbomensagem_de_erro->setPlaceholderText(u"Selecione mensagem"_s);
    Button9 = new QPushButton(u".."_s, g);
    Button9->setGeometry(336, 64, 24, 22);
    txtpalavra_sugestao = new QLineEdit(g);
    txtpalavra_sugestao->setGeometry(100, 100, 260, 22);
    Label4 = rotulo(g, {16, 132, 350, 16}, u"Entrada efectuada"_s);
    Label4->setAlignment(Qt::AlignCenter);
    Label4->setStyleSheet(u"color: blue"_s);
    Label4->setVisible(false);
    cmdadicionar_db_externa = new QToolButton(g);
    cmdadicionar_db_externa->setText(u"&Adicionar"_s);
    cmdadicionar_db_externa->setGeometry(100, 160, 120, 26);
    cmdvoltar_bde = new QToolButton(g);
    cmdvoltar_bde->setText(u"&Voltar"_s);
    cmdvoltar_bde->setGeometry(240, 160, 120, 26);
    mostrar_tipos();

    connect(cbomensagem_de_erro, &QComboBox::currentIndexChanged, this,
            [this](int i) { adicionar_.escolher_tipo(i); });
    connect(Button9, &QPushButton::clicked, this, &FrameAdicionarPalavra::Button9Click);
    connect(cmdadicionar_db_externa, &QToolButton::clicked, this,
            &FrameAdicionarPalavra::cmdadicionar_db_externaClick);
    connect(cmdvoltar_bde, &QToolButton::clicked, this, &FrameAdicionarPalavra::cmdvoltar_bdeClick);
}

void FrameAdicionarPalavra::mostrar_tipos()
{
    const QSignalBlocker bloqueio(cbomensagem_de_erro);
    cbomensagem_de_erro->clear();
    cbomensagem_de_erro->addItems(adicionar_.tipos());
    cbomensagem_de_erro->setCurrentIndex(static_cast<int>(adicionar_.tipo()));
}

void FrameAdicionarPalavra::Button9Click()
{
    adicionar_.acrescentar_tipo();
    mostrar_tipos();
}

void FrameAdicionarPalavra::cmdadicionar_db_externaClick()
{
    adicionar_.palavra = txtpalavra_erro->text();
    adicionar_.sugestao = txtpalavra_sugestao->text();
    const analise::FimAdicao fim = adicionar_.adicionar();
    txtpalavra_erro->setText(adicionar_.palavra);
    txtpalavra_sugestao->setText(adicionar_.sugestao);
    Label4->setVisible(adicionar_.entrada_efectuada());
    if (fim == analise::FimAdicao::reanalisar) {
        JanelaAdicionar& janela = janela_;
        cmdvoltar_bdeClick(); // the frame is released once this click has been handled
        janela.cmdExaminarClick();
    }
}

void FrameAdicionarPalavra::cmdvoltar_bdeClick()
{
    txtpalavra_erro->clear();
    txtpalavra_sugestao->clear();
    gbadicionar_db_externa->setVisible(false);
    fechar_frame(*window());
    janela_.frames_fechados();
}

void FrameAdicionarPalavra::mostrar_mensagem(const QString& texto)
{
    janela_.mostrar_mensagem(texto);
}

std::optional<QString> FrameAdicionarPalavra::pedir_texto(const QString& titulo,
                                                          const QString& pergunta)
{
    bool ok = false;
    const QString texto = QInputDialog::getText(this, titulo, pergunta, QLineEdit::Normal, {}, &ok);
    return ok ? std::optional<QString>(texto) : std::nullopt;
}

bool FrameAdicionarPalavra::perguntar_mais_dados()
{
    QMessageBox m(QMessageBox::Question,
                  servicos::descodificar_literal(textos::txt_titulo_mensagens),
                  u"Pretende adicionar mais dados?"_s, QMessageBox::Yes | QMessageBox::No, this);
    m.setDefaultButton(QMessageBox::No);
    return m.exec() == QMessageBox::Yes;
}

FrameAdicionarPalavra* adicionar_na_db_editor(JanelaAdicionar& janela, QWidget& centro,
                                              const QString& palavra)
{
    janela.sessao_palavras().adicionar_pelo_editor = true;
    QWidget& principal = *centro.window();
    if (frame_aberto(principal, nome_frame_adicionar)) {
        fechar_frame(principal);
        janela.frames_fechados();
    }
    auto* frame = new FrameAdicionarPalavra(janela, palavra, &centro);
    frame->move((centro.width() - frame->width()) / 2, topo_frame_px);
    frame->show();
    frame->raise();
    frame->txtpalavra_erro->setFocus();
    return frame;
}

} // namespace ui
