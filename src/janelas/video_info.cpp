#include "janelas/video_info.h"

#include "janelas/abrir_legenda_dialogo.h"
#include "janelas/dialogo_ficheiros.h"
#include "janelas/rotulos.h"
#include "services/morvanti_scrambler.h"
#include "textos/janelas_abrir.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace ui {

namespace {

constexpr int largura_px = 419;
constexpr int altura_px = 145;
constexpr int linhas_por_coluna = 4;
constexpr int margem_px = 6;
constexpr int espaco_linhas_px = 2;

QPointer<JanelaInfoVideo> instancia;

// The value labels: the file name's, then those of the copied lines in their order.
struct RotuloValor {
    QLabel* JanelaInfoVideo::*membro;
    const char16_t* nome;
};

constexpr RotuloValor rotulos_valor[] = {
    {&JanelaInfoVideo::lblNomeFicheiro, u"lblNomeFicheiro"},
    {&JanelaInfoVideo::lblvideocodec, u"lblvideocodec"},
    {&JanelaInfoVideo::lblvideobitrate, u"lblvideobitrate"},
    {&JanelaInfoVideo::lblaudiocodec, u"lblaudiocodec"},
    {&JanelaInfoVideo::lblautobitrate, u"lblautobitrate"},
    {&JanelaInfoVideo::lblresolucao, u"lblresolucao"},
    {&JanelaInfoVideo::lblduracao, u"lblduracao"},
    {&JanelaInfoVideo::lblframes, u"lblframes"},
};

// escolher_ficheiro_video: the chosen video file, "" when cancelled.
QString escolher_ficheiro_video(QWidget* dono)
{
    QFileDialog dialogo(dono, QString(), QString(),
                        filtro_qt(servicos::descodificar_literal(textos::txt_filtro_video)));
    dialogo.setFileMode(QFileDialog::ExistingFile);
    preparar_dialogo_ficheiros(dialogo);
    if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty()) {
        return {};
    }
    return dialogo.selectedFiles().constFirst();
}

} // namespace

JanelaInfoVideo::JanelaInfoVideo(QWidget& principal)
    : QWidget(&principal, Qt::Window | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                              Qt::WindowCloseButtonHint),
      principal_(principal)
{
    setObjectName(u"frm_VideoInfo"_s);
    setWindowTitle(u"Vídeo Info"_s);
    setFixedSize(largura_px, altura_px);
    setAcceptDrops(true);

    gbAvi_Info = new QGroupBox(u"Informações Avi"_s, this);
    gbAvi_Info->setObjectName(u"gbAvi_Info"_s);

    // Captions and value labels in two columns of four lines: the file name, then the copied
    // lines in their order. Each caption column is as wide as its longest caption.
    auto* grelha = new QGridLayout(gbAvi_Info);
    grelha->setContentsMargins(margem_px, grelha->contentsMargins().top(), margem_px, margem_px);
    grelha->setVerticalSpacing(espaco_linhas_px);
    const std::span<const analise::CampoVideo> campos = analise::campos_copiados_video();
    for (std::size_t i = 0; i < std::size(rotulos_valor); ++i) {
        const QString legenda = i == 0 ? u"Nome do ficheiro:"_s : campos[i - 1].legenda.toString();
        const int linha = static_cast<int>(i) % linhas_por_coluna;
        const int coluna = 2 * (static_cast<int>(i) / linhas_por_coluna);
        grelha->addWidget(rotulo(gbAvi_Info, legenda), linha, coluna);
        QLabel* valor = rotulo(gbAvi_Info);
        valor->setObjectName(QString::fromUtf16(rotulos_valor[i].nome));
        // A long value never widens the window: the label shows what fits.
        valor->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        grelha->addWidget(valor, linha, coluna + 1);
        this->*rotulos_valor[i].membro = valor;
    }
    grelha->setColumnStretch(1, 1);
    grelha->setColumnStretch(3, 1);

    btnInformacoes = new QPushButton(u"Obter informações"_s, this);
    btnInformacoes->setObjectName(u"btnInformacoes"_s);
    btnCopiarClipboard = new QPushButton(u"&Copiar para clipboard"_s, this);
    btnCopiarClipboard->setObjectName(u"btnCopiarClipboard"_s);
    btnVoltar = new QPushButton(u"&Voltar"_s, this);
    btnVoltar->setObjectName(u"btnVoltar"_s);
    auto* botoes = new QHBoxLayout;
    botoes->addWidget(btnInformacoes);
    botoes->addWidget(btnCopiarClipboard);
    botoes->addStretch(1);
    botoes->addWidget(btnVoltar);
    auto* coluna = new QVBoxLayout(this);
    coluna->setContentsMargins(margem_px, margem_px, margem_px, margem_px);
    coluna->setSpacing(margem_px);
    coluna->addWidget(gbAvi_Info, 1);
    coluna->addLayout(botoes);

    connect(btnInformacoes, &QPushButton::clicked, this, &JanelaInfoVideo::btnInformacoesClick);
    connect(btnCopiarClipboard, &QPushButton::clicked, this,
            &JanelaInfoVideo::btnCopiarClipboardClick);
    connect(btnVoltar, &QPushButton::clicked, this, &JanelaInfoVideo::btnVoltarClick);
}

JanelaInfoVideo& JanelaInfoVideo::mostrar(QWidget& principal)
{
    if (!instancia) {
        instancia = new JanelaInfoVideo(principal);
    }
    principal.hide();
    if (!instancia->isVisible()) {
        instancia->show();
    }
    return *instancia;
}

void JanelaInfoVideo::obter_info_avi(const QString& nome_ficheiro)
{
    const analise::InfoVideo info = analise::obter_info_avi(nome_ficheiro);
    lblNomeFicheiro->setText(info.nome_ficheiro);
    const std::span<const analise::CampoVideo> campos = analise::campos_copiados_video();
    const std::array<QLabel*, 7> valores = rotulos_copiados();
    for (std::size_t i = 0; i < campos.size(); ++i) {
        valores.at(i)->setText(info.*campos[i].valor);
    }
}

analise::InfoVideo JanelaInfoVideo::info_mostrada() const
{
    analise::InfoVideo info;
    info.nome_ficheiro = lblNomeFicheiro->text();
    const std::span<const analise::CampoVideo> campos = analise::campos_copiados_video();
    const std::array<QLabel*, 7> valores = rotulos_copiados();
    for (std::size_t i = 0; i < campos.size(); ++i) {
        info.*campos[i].valor = valores.at(i)->text();
    }
    return info;
}

std::array<QLabel*, 7> JanelaInfoVideo::rotulos_copiados() const
{
    std::array<QLabel*, 7> rotulos{};
    for (std::size_t i = 0; i < rotulos.size(); ++i) {
        rotulos.at(i) = this->*rotulos_valor[i + 1].membro;
    }
    return rotulos;
}

void JanelaInfoVideo::btnInformacoesClick()
{
    obter_info_avi(escolher_ficheiro_video(this));
}

void JanelaInfoVideo::btnCopiarClipboardClick()
{
    QApplication::clipboard()->setText(analise::texto_clipboard_video(info_mostrada()));
}

void JanelaInfoVideo::btnVoltarClick()
{
    a_voltar_ = true;
    hide();
    principal_.show();
    deleteLater();
}

void JanelaInfoVideo::closeEvent(QCloseEvent* evento)
{
    // FormCloseQuery: closing goes back as "Voltar" does.
    if (!a_voltar_) {
        btnVoltarClick();
    }
    evento->accept();
}

void JanelaInfoVideo::dragEnterEvent(QDragEnterEvent* evento)
{
    if (evento->mimeData()->hasUrls()) {
        evento->acceptProposedAction();
    }
}

void JanelaInfoVideo::dropEvent(QDropEvent* evento)
{
    const QList<QUrl> urls = evento->mimeData()->urls();
    evento->acceptProposedAction();
    if (!urls.isEmpty() && urls.constFirst().isLocalFile()) {
        const QString nome = urls.constFirst().toLocalFile();
        if (analise::e_ficheiro_avi(nome)) {
            obter_info_avi(nome);
        }
    }
}

} // namespace ui
