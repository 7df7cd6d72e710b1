#include "janelas/frame_opcoes.h"

#include "janelas/dialogo_ficheiros.h"
#include "janelas/glifos.h"
#include "janelas/rotulos.h"
#include "services/morvanti_scrambler.h"
#include "textos/opcoes.h"
#include "textos/ui.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace ui {

namespace {

using servicos::descodificar_literal;

constexpr int largura_lblPasta_px = 220;
constexpr int margem_topo_px = 34;

template <typename W> W* controlo(QWidget* pai, const QString& nome, const QString& texto = {})
{
    auto* w = new W(texto, pai);
    w->setObjectName(nome);
    return w;
}

QGroupBox* grupo(QWidget* pai, const QString& nome, const QString& titulo)
{
    auto* g = new QGroupBox(titulo, pai);
    g->setObjectName(nome);
    return g;
}

} // namespace

FrameOpcoes::FrameOpcoes(Definicoes& definicoes, const QString& versao, QWidget* pai)
    : QFrame(pai), d_(definicoes), versao_(versao), TUpdates_(this)
{
    setObjectName(u"FrameOpcoes"_s);
    mostrar_aviso = aviso_modal(this);
    escolher_pasta_backup = [this] {
        return escolher_pasta(this, descodificar_literal(textos::txt_titulo_pasta_backup))
            .value_or(QString());
    };
    construir();
    mostrar_definicoes();
}

void FrameOpcoes::construir()
{
    auto* fora = new QVBoxLayout(this);
    fora->setContentsMargins(0, 0, 0, 0);
    grb_opcoes = grupo(this, u"grb_opcoes"_s, u"Opções"_s);
    fora->addWidget(grb_opcoes);
    auto* grelha = new QGridLayout(grb_opcoes);
    grelha->setContentsMargins(9, margem_topo_px, 9, 9); // room for "Opções" of the window

    gpRodape = grupo(grb_opcoes, u"gpRodape"_s, u"Opções"_s);
    auto* rodape = new QVBoxLayout(gpRodape);
    cbRodape = controlo<QCheckBox>(gpRodape, u"cbRodape"_s, u"&Mostar em rodapé"_s);
    chk_correcao_auto =
        controlo<QCheckBox>(gpRodape, u"chk_correcao_auto"_s, u"Correcção Automática"_s);
    chk_correcao_auto->setEnabled(false);
    chkCorrigeAvanca =
        controlo<QCheckBox>(gpRodape, u"chkCorrigeAvanca"_s, u"Após corrigir erro avançar"_s);
    chkIgnoraTags =
        controlo<QCheckBox>(gpRodape, u"chkIgnoraTags"_s, u"Ignorar texto entre {  } "_s);
    chkIgnoraTags2 =
        controlo<QCheckBox>(gpRodape, u"chkIgnoraTags2"_s, u"Ignorar texto entre <  > "_s);
    chkPerguntaGuardar = controlo<QCheckBox>(gpRodape, u"chkPerguntaGuardar"_s,
                                             u"Perguntar se quer guardar ao fechar"_s);
    for (QWidget* w :
         std::initializer_list<QWidget*>{cbRodape, chk_correcao_auto, chkCorrigeAvanca,
                                         chkIgnoraTags, chkIgnoraTags2, chkPerguntaGuardar}) {
        rodape->addWidget(w);
    }

    spee = grupo(grb_opcoes, u"spee"_s, u"Procurar por actualizações"_s);
    auto* actualizacoes = new QGridLayout(spee);
    lblSituacao = rotulo(spee, u"Situação:"_s);
    Label29 = rotulo(spee, u"A sua versão:"_s);
    Label30 = rotulo(spee);
    lblSituacao2 = rotulo(spee, u"Clique em verificar para saber"_s);
    lblSituacao2->setObjectName(u"lblSituacao2"_s);
    lblSituacao2->setWordWrap(true);
    btnUpdate = controlo<QPushButton>(spee, u"btnUpdate"_s, u"Ve&rificar"_s);
    cbUpdatesAuto = controlo<QCheckBox>(spee, u"cbUpdatesAuto"_s,
                                        u"Procurar automaticamente por actualizações"_s);
    actualizacoes->addWidget(Label29, 0, 0);
    actualizacoes->addWidget(Label30, 0, 1);
    actualizacoes->addWidget(lblSituacao, 1, 0);
    actualizacoes->addWidget(lblSituacao2, 1, 1);
    actualizacoes->addWidget(btnUpdate, 2, 0);
    actualizacoes->addWidget(cbUpdatesAuto, 3, 0, 1, 2);

    // Hidden and disabled as designed; the translation mode has no box elsewhere.
    rgTraducao = grupo(grb_opcoes, u"rgTraducao"_s, u"Modo de tradução"_s);
    auto* traducao = new QHBoxLayout(rgTraducao);
    rbTraducaoActivada = controlo<QRadioButton>(rgTraducao, u"rbTraducaoActivada"_s, u"Activada"_s);
    rbTraducaoDesactivada =
        controlo<QRadioButton>(rgTraducao, u"rbTraducaoDesactivada"_s, u"Desactivada"_s);
    traducao->addWidget(rbTraducaoActivada);
    traducao->addWidget(rbTraducaoDesactivada);
    rgTraducao->setVisible(false);
    rgTraducao->setEnabled(false);

    GroupBox3 = grupo(grb_opcoes, u"GroupBox3"_s, u"Guardar legendas"_s);
    auto* guardar = new QGridLayout(GroupBox3);
    rbGuardarAuto =
        controlo<QRadioButton>(GroupBox3, u"rbGuardarAuto"_s, u"Substituir automaticamente"_s);
    rbGuardiarAsk = controlo<QRadioButton>(GroupBox3, u"rbGuardiarAsk"_s, u"Perguntar"_s);
    cbBackup = controlo<QCheckBox>(GroupBox3, u"cbBackup"_s, u"Fazer backup"_s);
    Panel2 = new QWidget(GroupBox3);
    auto* painel = new QHBoxLayout(Panel2);
    painel->setContentsMargins(0, 0, 0, 0);
    rbPasta = controlo<QRadioButton>(Panel2, u"rbPasta"_s, u"Na pasta da legenda"_s);
    rbOutraPasta = controlo<QRadioButton>(Panel2, u"rbOutraPasta"_s, u"Outra pasta"_s);
    painel->addWidget(rbPasta);
    painel->addWidget(rbOutraPasta);
    Button16 = new QToolButton(GroupBox3);
    Button16->setObjectName(u"Button16"_s);
    Button16->setText(u"..."_s);
    lblPasta = new QLineEdit(GroupBox3);
    lblPasta->setObjectName(u"lblPasta"_s);
    lblPasta->setReadOnly(true);
    lblPasta->setMinimumWidth(largura_lblPasta_px);
    guardar->addWidget(rbGuardarAuto, 0, 0);
    guardar->addWidget(rbGuardiarAsk, 0, 1);
    guardar->addWidget(cbBackup, 1, 0);
    guardar->addWidget(Panel2, 2, 0, 1, 2);
    guardar->addWidget(Button16, 3, 0, Qt::AlignLeft);
    guardar->addWidget(lblPasta, 3, 1);
    guardar->setColumnStretch(1, 1);

    GroupBox26 = grupo(grb_opcoes, u"GroupBox26"_s, u"Correcção Automatica"_s);
    auto* automatica = new QVBoxLayout(GroupBox26);
    chkMemCorrec_Auto = controlo<QCheckBox>(GroupBox26, u"chkMemCorrec_Auto"_s,
                                            u"Memorizar correcções automaticas"_s);
    chkMemCorrec_Auto->setEnabled(false);
    Button18 = controlo<QPushButton>(GroupBox26, u"Button18"_s, u"Editar"_s);
    Button18->setEnabled(false);
    chkAutoActivado = controlo<QCheckBox>(GroupBox26, u"chkAutoActivado"_s, u"Activado"_s);
    automatica->addWidget(chkMemCorrec_Auto);
    automatica->addWidget(Button18);
    automatica->addWidget(chkAutoActivado);
    GroupBox26->setVisible(false);

    GroupBox4 = grupo(grb_opcoes, u"GroupBox4"_s, u"Base dados"_s);
    auto* base = new QVBoxLayout(GroupBox4);
    btnAbreDb = controlo<QPushButton>(GroupBox4, u"btnAbreDb"_s, u"Editar"_s);
    base->addWidget(btnAbreDb);

    // Two columns as wide as their captions; the backup group, with its folder, spans both.
    grelha->addWidget(gpRodape, 0, 0);
    grelha->addWidget(spee, 0, 1);
    grelha->addWidget(GroupBox3, 1, 0, 1, 2);
    grelha->addWidget(GroupBox4, 2, 0, Qt::AlignTop);
    grelha->addWidget(rgTraducao, 3, 0);
    grelha->addWidget(GroupBox26, 2, 1);
    grelha->setRowStretch(4, 1);

    dica(cbRodape, descodificar_literal(textos::txt_dica_rodape));
    dica(btnUpdate, descodificar_literal(textos::txt_dica_actualizar));
    carregar_grafico_botao(*btnAbreDb, u"db"_s);
    carregar_grafico_botao(*btnUpdate, u"Updates"_s);

    connect(cbRodape, &QCheckBox::clicked, this, [this](bool marcado) {
        alterar([&] {
            d_.mostrar_dicas_rodape = marcado;
            if (!marcado) {
                emit textoRodape(descodificar_literal(textos::txt_rodape_desligado) + versao_);
            }
        });
    });
    const auto ligar = [this](QCheckBox* caixa, bool Definicoes::*flag) {
        connect(caixa, &QCheckBox::clicked, this,
                [this, flag](bool marcado) { alterar([&] { d_.*flag = marcado; }); });
    };
    ligar(cbBackup, &Definicoes::fazer_backup);
    ligar(cbUpdatesAuto, &Definicoes::procurar_actualizacoes);
    ligar(chkCorrigeAvanca, &Definicoes::avancar_apos_corrigir);
    ligar(chkPerguntaGuardar, &Definicoes::perguntar_guardar);
    ligar(chkIgnoraTags, &Definicoes::ignorar_chavetas);
    ligar(chkIgnoraTags2, &Definicoes::ignorar_tags);
    connect(rbPasta, &QRadioButton::clicked, this, [this] {
        alterar([&] {
            d_.backup_na_pasta_legenda = true;
            d_.backup_outra_pasta = false;
        });
    });
    connect(rbOutraPasta, &QRadioButton::clicked, this, [this] {
        alterar([&] {
            d_.backup_na_pasta_legenda = false;
            d_.backup_outra_pasta = true;
        });
    });
    connect(rbTraducaoActivada, &QRadioButton::clicked, this,
            [this] { alterar([&] { d_.modo_traducao = 0; }); });
    connect(rbTraducaoDesactivada, &QRadioButton::clicked, this,
            [this] { alterar([&] { d_.modo_traducao = 1; }); });
    connect(Button16, &QToolButton::clicked, this, &FrameOpcoes::Button16Click);
    connect(btnUpdate, &QPushButton::clicked, this, &FrameOpcoes::btnUpdateClick);
    connect(btnAbreDb, &QPushButton::clicked, this, &FrameOpcoes::pedidoEditarBaseDados);
}

void FrameOpcoes::mostrar_definicoes()
{
    const bool pronto = frame_opcoes_pronto_;
    frame_opcoes_pronto_ = false;
    cbRodape->setChecked(d_.mostrar_dicas_rodape);
    chk_correcao_auto->setChecked(false);
    chkCorrigeAvanca->setChecked(d_.avancar_apos_corrigir);
    chkIgnoraTags->setChecked(d_.ignorar_chavetas);
    chkIgnoraTags2->setChecked(d_.ignorar_tags);
    chkPerguntaGuardar->setChecked(d_.perguntar_guardar);
    cbUpdatesAuto->setChecked(d_.procurar_actualizacoes);
    (d_.modo_traducao == 0 ? rbTraducaoActivada : rbTraducaoDesactivada)->setChecked(true);
    cbBackup->setChecked(d_.fazer_backup);
    // Both stored true: the second assignment wins in the exclusive pair.
    rbPasta->setChecked(d_.backup_na_pasta_legenda);
    rbOutraPasta->setChecked(d_.backup_outra_pasta);
    mostrar_pasta(d_.pasta_backup);
    chkMemCorrec_Auto->setChecked(d_.memorizar_correccoes);
    chkAutoActivado->setChecked(d_.correccao_automatica);
    Label30->setText(versao_);
    frame_opcoes_pronto_ = pronto;
}

void FrameOpcoes::mostrar_pasta(const QString& pasta)
{
    lblPasta->setText(pasta);
    lblPasta->setCursorPosition(0);
    lblPasta->setToolTip(pasta.toHtmlEscaped());
}

void FrameOpcoes::alterar(const std::function<void()>& copiar)
{
    if (!frame_opcoes_pronto_) {
        return;
    }
    copiar();
    emit opcoesAlteradas();
}

void FrameOpcoes::Button16Click()
{
    const QString pasta = escolher_pasta_backup();
    if (pasta.isEmpty()) {
        return;
    }
    // The new folder is a change like any other: written at close, and shown at once.
    d_.pasta_backup = pasta;
    mostrar_pasta(pasta);
    emit opcoesAlteradas();
}

void FrameOpcoes::btnUpdateClick()
{
    const analise::PedidoServico pedido{analise::endereco_servico(d_.endereco_servico), versao_,
                                        limites_pedido};
    const bool avancado = d_.modo_avancado;
    const bool iniciado = TUpdates_.iniciar([this, pedido, avancado](const auto& cancelar) {
        const auto resposta = analise::verifica_updates(pedido, avancado, &cancelar);
        return [this, resposta] { update_mesagem(resposta); };
    });
    if (iniciado) {
        btnUpdate->setEnabled(false);
    }
}

void FrameOpcoes::update_mesagem(const analise::RespostaActualizacao& resposta)
{
    using analise::SituacaoActualizacao;
    QString situacao = resposta.texto;
    switch (resposta.situacao) {
    case SituacaoActualizacao::erro: {
        QString texto = u"Erro na verificação da versão actual."_s;
        if (!resposta.motivo.isEmpty()) {
            texto += u'\n' + resposta.motivo;
        }
        mostrar_aviso({QMessageBox::Information, u"Erro na ligação."_s, texto, QMessageBox::Ok});
        situacao.clear();
        break;
    }
    case SituacaoActualizacao::actual:
        mostrar_aviso({QMessageBox::Information, descodificar_literal(textos::txt_titulo_mensagens),
                       u"Está a usar a última versão do Vendrolix."_s, QMessageBox::Ok});
        situacao = descodificar_literal(textos::txt_situacao_actual);
        break;
    case SituacaoActualizacao::nova:
        MsgTemUpdate(mostrar_aviso);
        situacao = descodificar_literal(textos::txt_situacao_antiga);
        break;
    case SituacaoActualizacao::outra:
        break;
    }
    lblSituacao2->setText(situacao);
    btnUpdate->setEnabled(true);
    emit verificacaoTerminada();
}

} // namespace ui
