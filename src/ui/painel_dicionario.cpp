/*
 * Builds the dictionary group box, which stays hidden until the dictionary mode of an examination
 * shows it. Six add-word buttons are laid out from one table, and there is also a search button, a
 * "br" checkbox and a repeating timer. Every click, the timer tick and the mouse leaving the first
 * add button are forwarded to apresentador_, which is built with the editor and with this panel
 * itself. The panel's small public methods let the buttons, the timer, messages and URL opening be
 * driven from outside. The panel only lays out and forwards; the work happens in apresentador_.
 */
#include "ui/painel_dicionario.h"

#include "services/ficheiros.h"
#include "ui/painel_editor.h"

#include <QCheckBox>
#include <QDesktopServices>
#include <QEvent>
#include <QPushButton>
#include <QTimer>
#include <QUrl>

using namespace Qt::Literals::StringLiterals;

namespace ui {

namespace {

using analise::BotaoDicionario;

// Period of tmrAdd; it repeats every 500 ms between iniciar_temporizador and parar_temporizador.
constexpr int intervalo_tmr_add_ms = 500;
// Where the panel sits in its parent when dictionary mode shows it; it is moved there only on
// showing.
constexpr QPoint posicao_no_exame{405, 381};
constexpr QSize tamanho_painel{330, 78};
constexpr int largura_botao = 76;
constexpr int altura_botao = 24;

// One row of the button table: which enum slot the button fills, its object name, its caption and
// its top-left corner.
struct DesenhoBotao {
    BotaoDicionario botao;
    const char16_t* nome;
    const char16_t* legenda;
    QPoint posicao;
};

// Columns sit at x 6, 86 and 166, 80 px apart, so 76 px buttons leave 4 px gaps; rows at y 18 and
// 46 leave 4 px under a 24 px button. SpeedButton5 continues the first row at x 246.
const DesenhoBotao desenho[] = {
    {BotaoDicionario::btnDicAdd, u"btnDicAdd", u"Adicionar", {6, 18}},
    {BotaoDicionario::btnDicAddExt, u"btnDicAddExt", u"Ext", {86, 18}},
    {BotaoDicionario::SpeedButton1, u"SpeedButton1", u"br", {166, 18}},
    {BotaoDicionario::btnDicAddNome, u"btnDicAddNome", u"Nome", {6, 46}},
    {BotaoDicionario::btnDicAddExtNome, u"btnDicAddExtNome", u"Nome Ext", {86, 46}},
    {BotaoDicionario::SpeedButton2, u"SpeedButton2", u"Nome br", {166, 46}},
};

} // namespace

PainelDicionario::PainelDicionario(QWidget* pai, PainelEditor& painel_editor)
    : QGroupBox(u"Dicionario"_s, pai), painel_editor_(painel_editor),
      apresentador_(painel_editor.editor(), *this)
{
    setObjectName(u"gpDicionario"_s);
    resize(tamanho_painel);
    // Set before any button can be clicked, so every handler in apresentador_ already sees the
    // program folder.
    apresentador_.pasta_programa = servicos::pasta_programa();
    for (const DesenhoBotao& d : desenho) {
        auto* b = new QPushButton(QString::fromUtf16(d.legenda), this);
        b->setObjectName(QString::fromUtf16(d.nome));
        b->setGeometry(QRect(d.posicao, QSize(largura_botao, altura_botao)));
        // botoes_ is indexed by the enum's value, so botao(b) can later return the widget for each
        // BotaoDicionario listed in the table.
        botoes_[static_cast<std::size_t>(d.botao)] = b;
        // Each lambda captures its own enum value, so one handler, adicionar_palavra, tells the
        // six buttons apart.
        connect(b, &QPushButton::clicked, this,
                [this, botao = d.botao] { apresentador_.adicionar_palavra(botao); });
    }
    // Only btnDicAdd is watched, for its Leave event; see eventFilter.
    botao(BotaoDicionario::btnDicAdd)->installEventFilter(this);

    SpeedButton5 = new QPushButton(u"Pesquisar"_s, this);
    SpeedButton5->setObjectName(u"SpeedButton5"_s);
    SpeedButton5->setGeometry(246, 18, largura_botao, altura_botao);
    // The selected text is read from the editor pane at click time, not when the panel is built.
    connect(SpeedButton5, &QPushButton::clicked, this,
            [this] { apresentador_.pesquisar(painel_editor_.texto_seleccionado()); });

    cbBr = new QCheckBox(u"br"_s, this);
    cbBr->setObjectName(u"cbBr"_s);
    cbBr->setGeometry(250, 46, largura_botao, altura_botao);

    tmrAdd = new QTimer(this);
    tmrAdd->setObjectName(u"tmrAdd"_s);
    tmrAdd->setInterval(intervalo_tmr_add_ms);
    connect(tmrAdd, &QTimer::timeout, this, [this] { apresentador_.tmrAddTimer(); });
    // The panel starts hidden; only mostrar_no_exame(true) shows it.
    hide();
}

bool PainelDicionario::br() const
{
    return cbBr->isChecked();
}

// Moves and raises only when showing; hiding leaves the position unchanged.
void PainelDicionario::mostrar_no_exame(bool modo_dicionario)
{
    if (modo_dicionario) {
        move(posicao_no_exame);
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
    // StrictMode makes badly encoded text give an invalid QUrl instead of being repaired, and
    // openUrl's result is not checked.
    QDesktopServices::openUrl(QUrl::fromEncoded(endereco.toUtf8(), QUrl::StrictMode));
}

// Acts on a Leave event of btnDicAdd, then always passes the event on unchanged to the base
// filter, so the button still receives it.
bool PainelDicionario::eventFilter(QObject* objecto, QEvent* evento)
{
    if (objecto == botao(BotaoDicionario::btnDicAdd) && evento->type() == QEvent::Leave)
        apresentador_.btnDicAddMouseLeave();
    return QGroupBox::eventFilter(objecto, evento);
}

} // namespace ui
