#include "janelas/janela_conversor.h"

#include "janelas/dialogo_ficheiros.h"
#include "services/morvanti_scrambler.h"
#include "textos/conversor.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace ui {

namespace {

using analise::FormatoDestino;
using servicos::descodificar_literal;

constexpr int largura_px = 498;
constexpr int altura_px = 431;

template <typename W> W* controlo(QWidget* pai, const QRect& g, const QString& texto = {})
{
    auto* w = new W(texto, pai);
    w->setGeometry(g);
    return w;
}

QString numeros_em_texto(const QList<qsizetype>& numeros)
{
    QStringList texto;
    for (const qsizetype n : numeros) {
        texto.append(QString::number(n));
    }
    return texto.join(u", "_s);
}

// What did not come across, one line a kind; "" when everything did.
QString perdas(const analise::ConversaoDocumento& conversao)
{
    QString texto;
    const std::pair<const QList<qsizetype>*, const char16_t*> tipos[] = {
        {&conversao.sem_tempo, textos::txt_conv_sem_tempo},
        {&conversao.barras, textos::txt_conv_barras},
        {&conversao.alteradas, textos::txt_conv_alteradas},
    };
    for (const auto& [numeros, titulo] : tipos) {
        if (!numeros->isEmpty()) {
            texto +=
                u"\n"_s + descodificar_literal(QStringView(titulo)) + numeros_em_texto(*numeros);
        }
    }
    return texto;
}

} // namespace

JanelaConversor::JanelaConversor(const analise::Documento& documento, QWidget* principal)
    : QWidget(principal, Qt::Window), apresentador_(documento), principal_(principal)
{
    setObjectName(u"frmConverter"_s);
    setWindowTitle(u"Converter Legendas"_s);
    setFixedSize(largura_px, altura_px);
    setAttribute(Qt::WA_DeleteOnClose);

    auto* GroupBox20 = controlo<QGroupBox>(this, {12, 12, 474, 100}, u"Converter legendas"_s);
    controlo<QLabel>(GroupBox20, {16, 28, 200, 20}, u"Converter para:"_s);
    cmdConvertToSRT = controlo<QPushButton>(GroupBox20, {16, 54, 140, 30}, u"SubRip (.srt)"_s);
    cmdConvertToSRT->setObjectName(u"cmdConvertToSRT"_s);
    cmdConvertToMicroDVD =
        controlo<QPushButton>(GroupBox20, {170, 54, 140, 30}, u"MicroDVD (.sub)"_s);
    cmdConvertToMicroDVD->setObjectName(u"cmdConvertToMicroDVD"_s);

    auto* gbFramerate = controlo<QGroupBox>(this, {12, 124, 474, 76}, u"Frames por segundo"_s);
    CBoFramesSec = new QComboBox(gbFramerate);
    CBoFramesSec->setObjectName(u"CBoFramesSec"_s);
    CBoFramesSec->setGeometry(16, 32, 140, 26);
    CBoFramesSec->addItems(analise::taxas_fotogramas());
    CBoFramesSec->setCurrentIndex(analise::taxa_fotogramas_inicial);
    auto* cmdGetFramerate = controlo<QPushButton>(gbFramerate, {170, 32, 36, 26}, u"..."_s);
    cmdGetFramerate->setToolTip(u"Obter numero de frames do ficheiro de vídeo"_s);

    auto* GroupBox19 = controlo<QGroupBox>(this, {12, 212, 474, 120}, u"Guardar legendas"_s);
    controlo<QPushButton>(GroupBox19, {16, 30, 120, 30}, u"Guardar"_s);
    controlo<QCheckBox>(GroupBox19, {16, 68, 220, 22}, u"Remover estilos"_s);
    controlo<QCheckBox>(GroupBox19, {240, 68, 220, 22}, u"Retirar acentuação"_s);

    ProgressBar2 = new QProgressBar(this);
    ProgressBar2->setGeometry(12, 350, 474, 20);
    ProgressBar2->setVisible(false);

    cmdConvertToSRT->setEnabled(apresentador_.pode_converter_para(FormatoDestino::srt));
    cmdConvertToMicroDVD->setEnabled(apresentador_.pode_converter_para(FormatoDestino::sub));

    escolher_destino = [this](const QString& sugerido, FormatoDestino destino) {
        const QString filtro =
            descodificar_literal(destino == FormatoDestino::srt ? textos::txt_conv_filtro_srt
                                                                : textos::txt_conv_filtro_sub);
        return escolher_ficheiro_guardar(this, windowTitle(), sugerido, filtro).value_or(QString());
    };
    confirmar = [this](const QString& pergunta) {
        return QMessageBox::question(this, windowTitle(), pergunta,
                                     QMessageBox::Yes | QMessageBox::No,
                                     QMessageBox::No) == QMessageBox::Yes;
    };
    mostrar_mensagem = [this](const QString& texto) {
        QMessageBox caixa(QMessageBox::Information, windowTitle(), texto, QMessageBox::Ok, this);
        caixa.setTextFormat(Qt::PlainText);
        caixa.exec();
    };

    connect(cmdConvertToSRT, &QPushButton::clicked, this, &JanelaConversor::cmdConvertToSRTClick);
    connect(cmdConvertToMicroDVD, &QPushButton::clicked, this,
            &JanelaConversor::cmdConvertToMicroDVDClick);
    connect(CBoFramesSec, &QComboBox::currentIndexChanged, this,
            &JanelaConversor::CBoFramesSecChange);

    if (principal_ != nullptr) {
        move(principal_->geometry().center() - rect().center());
        principal_->hide();
    }
}

void JanelaConversor::cmdConvertToSRTClick()
{
    converter_para(FormatoDestino::srt);
}

void JanelaConversor::cmdConvertToMicroDVDClick()
{
    converter_para(FormatoDestino::sub);
}

void JanelaConversor::CBoFramesSecChange(int indice)
{
    apresentador_.escolher_taxa(indice);
}

void JanelaConversor::converter_para(FormatoDestino destino)
{
    if (!apresentador_.pode_converter_para(destino)) {
        return;
    }
    const QString caminho = escolher_destino(apresentador_.destino_sugerido(destino), destino);
    if (caminho.isEmpty()) {
        return;
    }
    if (apresentador_.e_ficheiro_aberto(caminho) &&
        !confirmar(descodificar_literal(textos::txt_conv_sobrepor))) {
        return;
    }
    ProgressBar2->setVisible(true);
    analise::ConversaoDocumento conversao = apresentador_.converter(destino);
    if (analise::ApresentadorConversor::oferecer_utf8(conversao) &&
        confirmar(conversao.recusa->mensagem + u"\n"_s +
                  descodificar_literal(textos::txt_conv_pergunta_utf8))) {
        conversao = apresentador_.converter(destino, servicos::Codificacao::utf8);
    }
    if (conversao.recusa) {
        ProgressBar2->setVisible(false);
        mostrar_mensagem(descodificar_literal(textos::txt_conv_recusada) + u"\n"_s +
                         conversao.recusa->mensagem + perdas(conversao));
        return;
    }
    const auto gravacao = apresentador_.gravar(conversao, caminho);
    ProgressBar2->setVisible(false);
    if (!gravacao) {
        mostrar_mensagem(gravacao.erro().mensagem);
        return;
    }
    mostrar_mensagem(descodificar_literal(textos::txt_conv_gravada) + caminho + perdas(conversao));
}

void JanelaConversor::closeEvent(QCloseEvent* evento)
{
    if (principal_ != nullptr) {
        principal_->show();
    }
    evento->accept();
}

} // namespace ui
