#include "janelas/painel_dicionario.h"

#include "janelas/painel_editor.h"
#include "services/ficheiros.h"

#include <QCheckBox>
#include <QDesktopServices>
#include <QEvent>
#include <QGridLayout>
#include <QTimer>
#include <QToolButton>
#include <QUrl>

using namespace Qt::Literals::StringLiterals;

namespace ui {

namespace {

using analise::BotaoDicionario;

constexpr int intervalo_tmr_add_ms = 500;
constexpr int margem_px = 2;
constexpr int espaco_px = 2;

struct DesenhoBotao {
    BotaoDicionario botao;
    const char16_t* nome;
    const char16_t* legenda;
    int linha;
    int coluna;
};

// Three columns: the general, "Ext" and "br" lists; words, then names.
const DesenhoBotao desenho[] = {
    {BotaoDicionario::btnDicAdd, u"btnDicAdd", u"Adicionar", 0, 0},
    {BotaoDicionario::btnDicAddExt, u"btnDicAddExt", u"Ext", 0, 1},
    {BotaoDicionario::SpeedButton1, u"SpeedButton1", u"br", 0, 2},
    {BotaoDicionario::btnDicAddNome, u"btnDicAddNome", u"Nome", 1, 0},
    {BotaoDicionario::btnDicAddExtNome, u"btnDicAddExtNome", u"Nome Ext", 1, 1},
    {BotaoDicionario::SpeedButton2, u"SpeedButton2", u"Nome br", 1, 2},
};

} // namespace

PainelDicionario::PainelDicionario(QWidget* pai, PainelEditor& painel_editor)
    : QGroupBox(u"Dicionario"_s, pai), painel_editor_(painel_editor),
      apresentador_(painel_editor.editor(), *this)
{
    setObjectName(u"gpDicionario"_s);
    apresentador_.pasta_programa = servicos::pasta_programa();
    auto* grelha = new QGridLayout(this);
    grelha->setContentsMargins(margem_px, margem_px, margem_px, margem_px);
    grelha->setSpacing(espaco_px);
    // Speed buttons: as narrow as their captions, sharing the width of the suggestions' place.
    const auto botao_rapido = [this](const QString& legenda) {
        auto* b = new QToolButton(this);
        b->setText(legenda);
        b->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        return b;
    };
    for (const DesenhoBotao& d : desenho) {
        QToolButton* b = botao_rapido(QString::fromUtf16(d.legenda));
        b->setObjectName(QString::fromUtf16(d.nome));
        grelha->addWidget(b, d.linha, d.coluna);
        botoes_[static_cast<std::size_t>(d.botao)] = b;
        connect(b, &QToolButton::clicked, this,
                [this, botao = d.botao] { apresentador_.adicionar_palavra(botao); });
    }
    botao(BotaoDicionario::btnDicAdd)->installEventFilter(this);

    SpeedButton5 = botao_rapido(u"Pesquisar"_s);
    SpeedButton5->setObjectName(u"SpeedButton5"_s);
    grelha->addWidget(SpeedButton5, 2, 0);
    connect(SpeedButton5, &QAbstractButton::clicked, this,
            [this] { apresentador_.pesquisar(painel_editor_.texto_seleccionado()); });

    cbBr = new QCheckBox(u"br"_s, this);
    cbBr->setObjectName(u"cbBr"_s);
    grelha->addWidget(cbBr, 2, 1, 1, 2);

    tmrAdd = new QTimer(this);
    tmrAdd->setObjectName(u"tmrAdd"_s);
    tmrAdd->setInterval(intervalo_tmr_add_ms);
    connect(tmrAdd, &QTimer::timeout, this, [this] { apresentador_.tmrAddTimer(); });
    hide();
}

bool PainelDicionario::br() const
{
    return cbBr->isChecked();
}

void PainelDicionario::mostrar_no_exame(bool modo_dicionario, const QRect& lugar)
{
    if (modo_dicionario) {
        setGeometry(lugar);
        raise();
    }
    setVisible(modo_dicionario);
}

void PainelDicionario::activar_botao(BotaoDicionario b, bool activo)
{
    botao(b)->setEnabled(activo);
}

void PainelDicionario::iniciar_temporizador()
{
    tmrAdd->start();
}

void PainelDicionario::parar_temporizador()
{
    tmrAdd->stop();
}

void PainelDicionario::mostrar_mensagem(const QString& texto)
{
    painel_editor_.mostrar_mensagem(texto);
}

void PainelDicionario::abrir_endereco(const QString& endereco)
{
    QDesktopServices::openUrl(QUrl::fromEncoded(endereco.toUtf8(), QUrl::StrictMode));
}

bool PainelDicionario::eventFilter(QObject* objecto, QEvent* evento)
{
    if (objecto == botao(BotaoDicionario::btnDicAdd) && evento->type() == QEvent::Leave)
        apresentador_.btnDicAddMouseLeave();
    return QGroupBox::eventFilter(objecto, evento);
}

} // namespace ui
