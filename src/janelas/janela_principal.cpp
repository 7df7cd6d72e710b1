#include "janelas/janela_principal.h"

#include "controlos/ajustar_colunas.h"
#include "controlos/creditos.h"
#include "controlos/editor_unicode.h"
#include "controlos/largador_ficheiros.h"
#include "definicoes/opcoes_janela.h"
#include "janelas/ferramentas_ocultas.h"
#include "janelas/frame_adicionar_palavra.h"
#include "janelas/frame_auto_corrigir.h"
#include "janelas/janela_acerca.h"
#include "janelas/janela_conversor.h"
#include "janelas/ouvir_legenda.h"
#include "janelas/painel_dicionario.h"
#include "janelas/painel_editor.h"
#include "janelas/versao.h"
#include "rules/erros_ignorados.h"
#include "services/ficheiros.h"
#include "services/morvanti_scrambler.h"
#include "textos/ui.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusTipEvent>
#include <QToolButton>
#include <QTreeView>
#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace ui {

namespace {

using servicos::descodificar_literal;

} // namespace

JanelaPrincipal::JanelaPrincipal(const Arranque& arranque, QWidget* pai)
    : QMainWindow(pai), arranque_(arranque)
{
    ficheiro_ini_ = caminho_definicoes(arranque_.caminho_programa);
    aviso_actualizacao = aviso_modal(this);
    motor_ = std::make_unique<analise::MotorAnalise>(*this, this);
    carregador_ = std::make_unique<analise::CarregadorLegenda>(*this, this);
    carregar_erros_ignorados = [this] {
        return regras::carregar_erros_ignorados(documento_.ficheiro_legenda);
    };
    vista_ = construir_disposicao(*this);
    ligar_botoes();
    painel_editor_ = new PainelEditor(*this, vista_.editor, this);
    ferramentas_ = new FerramentasOcultas(*this, vista_.resultado, vista_.centro);
    instalar_ver_lista(vista_);
    ouvir_ = new OuvirLegenda(
        *vista_.editor.btnPlay, [this] { return vista_.editor.TntRichEdit1->toPlainText(); },
        [this] { return pedido_servico(); }, analise::ficheiro_audio_voz(), this);
    connect(vista_.editor.btnPlay, &QToolButton::clicked, ouvir_, &OuvirLegenda::btnPlayClick);
    gpDicionario_ = new PainelDicionario(vista_.editor.painel_editor, *painel_editor_);
    esconder_lista_erros();
    carregar_resource(vista_, arranque_.caminho_programa);
    setFont(QFont(descodificar_literal(textos::txt_fonte_nt), 8));
    dispor_opcoes(vista_.categorias);
    hits(vista_);
    barraProgresso(*this, vista_);

    ligar_largadas(); // janela_proc_principal

    setFixedSize(largura_janela_px, altura_janela_px);
    vista_.resultado.lblresultado->clear();

    definicoes_ = ler_ini(ficheiro_ini_, definicoes_);
    aplicar_definicoes();
    if (definicoes_.modo_avancado) {
        ferramentas_->estatistica_db_diaria();
    }
    painel_editor_->aplicar_definicoes();
    painel_editor_->editor().carregar_listas(servicos::pasta_programa());
    if (!definicoes_.modo_avancado) {
        // Hidden, never just moved out of view: out of view it would still take the focus.
        vista_.editor.cmbautocorrigir->setVisible(false);
    }
    limpar_tudo();
    limpar_legendas_menu();
    if (definicoes_.mostrar_dicas_rodape) {
        dicas_instaladas_ = true;
        Dicas({});
    }
    tratar_linha_comandos(arranque_.argumentos);
    opcoes_carregadas_ = 1;
    vista_.exame.chkDetalhes->setChecked(false);
    layout_sem_detalhes(vista_);
}

JanelaPrincipal::~JanelaPrincipal()
{
    if (motor_) {
        motor_->interromper();
        motor_->esperar();
    }
}

// ---- Wiring the window (its widgets are built in disposicao_principal.cpp) --------------------

void JanelaPrincipal::ligar_botoes()
{
    const ControlosExame& x = vista_.exame;
    for (QCheckBox* c : vista_.categorias.caixas) {
        // A click by the user, never a change from code, switches the profile.
        connect(c, &QCheckBox::clicked, this, &JanelaPrincipal::perfil_click_manual);
    }
    connect(x.cboPerfil, &QComboBox::activated, this, &JanelaPrincipal::cboPerfilChange);
    connect(x.Button1, &QPushButton::clicked, this, &JanelaPrincipal::Button1Click);
    connect(x.chkDetalhes, &QCheckBox::toggled, this, &JanelaPrincipal::chkDetalhesClick);
    connect(x.cmdExaminar, &QPushButton::clicked, this, &JanelaPrincipal::cmdExaminarClick);
    connect(x.btnConverter, &QToolButton::clicked, this, &JanelaPrincipal::btnConverterClick);
    connect(x.btnAcerca, &QToolButton::clicked, this, &JanelaPrincipal::btnAcercaClick);
    connect(x.btnSeleccionar, &QPushButton::clicked, this, &JanelaPrincipal::btnSeleccionarClick);
    connect(x.btnVideoinfo, &QToolButton::clicked, this, &JanelaPrincipal::btnVideoinfoClick);
    connect(x.btnOpcoes, &QToolButton::clicked, this, &JanelaPrincipal::btnOpcoesClick);
    connect(vista_.resultado.lblOutrosErros, &QLabel::linkActivated, this,
            &JanelaPrincipal::lblOutrosErrosClick);
}

void JanelaPrincipal::Dicas(const QString& texto)
{
    if (texto.isEmpty()) {
        vista_.estado.painel_estado_0->setText(descodificar_literal(textos::txt_rodape_prefixo) +
                                               versao_programa() + u' ' +
                                               descodificar_literal(textos::txt_rodape_sufixo));
    }
    else {
        vista_.estado.painel_estado_0->setText(texto);
    }
}

bool JanelaPrincipal::event(QEvent* evento)
{
    if (evento->type() == QEvent::StatusTip) {
        // The hint handler: the status bar keeps its panels; only panel 0 changes.
        if (dicas_instaladas_) {
            Dicas(static_cast<QStatusTipEvent*>(evento)->tip());
        }
        return true;
    }
    return QMainWindow::event(evento);
}

void JanelaPrincipal::resizeEvent(QResizeEvent* evento)
{
    QMainWindow::resizeEvent(evento);
    controlos::ajustar_colunas(*vista_.resultado.lvErros,
                               static_cast<int>(controlos::ModoColuna::maior));
}

// ---- Settings, profiles and option boxes ----------------------------------------------------

void JanelaPrincipal::aplicar_definicoes()
{
    const Definicoes& d = definicoes_;
    vista_.exame.cboPerfil->setCurrentIndex(d.perfil >= 0 && d.perfil < n_perfis ? d.perfil : -1);
    if (d.modo_avancado) {
        vista_.categorias.caixa(Caixa::chkProfundo)->setVisible(true);
        vista_.categorias.caixa(Caixa::chkTraduAuto)->setVisible(true);
        vista_.categorias.caixa(Caixa::chkDicionario)->setVisible(true);
        vista_.editor.btnIgnorarSempre->setVisible(true);
    }
    for (const DefinicaoCaixa& def : tabela_caixas()) {
        vista_.categorias.caixa(def.caixa)->setChecked(d.caixas[def.caixa]);
    }
    if (d.menu_varias) {
        ligar_menu_varias();
    }
}

void JanelaPrincipal::ler_definicoes_das_caixas()
{
    definicoes_.perfil = vista_.exame.cboPerfil->currentIndex();
    definicoes_.caixas = estado_caixas();
}

void JanelaPrincipal::guardar_ini()
{
    if (opcoes_carregadas_ == 0) {
        return;
    }
    ler_definicoes_das_caixas();
    const auto r = ui::guardar_ini(ficheiro_ini_, definicoes_);
    if (!r.ok()) {
        QMessageBox caixa_erro(QMessageBox::Critical, windowTitle(), r.erro().mensagem,
                               QMessageBox::Ok, this);
        caixa_erro.setTextFormat(Qt::PlainText);
        caixa_erro.exec();
    }
}

void JanelaPrincipal::perfil()
{
    opcoes_carregadas_ = 0;
    EstadoCaixas estado = estado_caixas();
    aplicar_perfil(vista_.exame.cboPerfil->currentIndex(), estado);
    for (const DefinicaoCaixa& def : tabela_caixas()) {
        vista_.categorias.caixa(def.caixa)->setChecked(estado[def.caixa]);
    }
    opcoes_carregadas_ = 1;
    guardar_ini();
}

void JanelaPrincipal::cboPerfilChange(int indice)
{
    perfil();
    if (indice == perfil_personalizada) {
        vista_.exame.chkDetalhes->setChecked(true);
    }
}

void JanelaPrincipal::perfil_click_manual()
{
    if (opcoes_carregadas_ != 1) {
        return;
    }
    // From code: cboPerfilChange does not run.
    vista_.exame.cboPerfil->setCurrentIndex(perfil_personalizada);
    guardar_ini();
}

void JanelaPrincipal::chkDetalhesClick()
{
    if (vista_.exame.chkDetalhes->isChecked()) {
        layout_com_detalhes(vista_);
    }
    else {
        layout_sem_detalhes(vista_);
    }
}

void JanelaPrincipal::Button1Click()
{
    QMessageBox ajuda(QMessageBox::Information, descodificar_literal(textos::txt_titulo_mensagens),
                      descodificar_literal(textos::txt_ajuda_perfis_titulo), QMessageBox::Close,
                      this);
    ajuda.setTextFormat(Qt::PlainText);
    ajuda.setInformativeText(descodificar_literal(textos::txt_ajuda_perfis_1) + u"\r\n"_s +
                             descodificar_literal(textos::txt_ajuda_perfis_2) + u"\r\n"_s +
                             descodificar_literal(textos::txt_ajuda_perfis_3) + u"\r\n"_s +
                             descodificar_literal(textos::txt_ajuda_perfis_4));
    ajuda.exec();
}

EstadoCaixas JanelaPrincipal::estado_caixas() const
{
    EstadoCaixas e;
    for (const DefinicaoCaixa& def : tabela_caixas()) {
        e.marcar(def.caixa, vista_.categorias.caixa(def.caixa)->isChecked());
    }
    return e;
}

analise::OpcoesAnalise JanelaPrincipal::opcoes_analise() const
{
    const EstadoCaixas e = estado_caixas();
    return opcoes_das_caixas(e, definicoes_, e[Caixa::chkProfundo]);
}

// ---- Command line, captions and messages --------------------------------------------------------

void JanelaPrincipal::tratar_linha_comandos(const QStringList& argumentos)
{
    // "-q" never reaches the window: the program runs it without one.
    if (argumentos.size() == 2) {
        if (QFileInfo(argumentos.at(0)).isFile()) {
            como_abrir(argumentos.at(0));
        }
        vista_.exame.cboPerfil->setCurrentIndex(perfil_rapida);
        perfil();
        if (carga_em_curso()) {
            examinar_apos_carga_ = true; // a large file: the run starts when it has loaded
        }
        else {
            cmdExaminarClick(); // runs even when the button is disabled
        }
    }
    else if (argumentos.size() == 1 && QFileInfo(argumentos.at(0)).isFile()) {
        como_abrir(argumentos.at(0));
    }
}

void JanelaPrincipal::limpar_legendas_menu()
{
    QString titulo = descodificar_literal(textos::txt_titulo_prefixo) + versao_programa() + u' ' +
                     descodificar_literal(textos::txt_titulo_sufixo);
    if (definicoes_.modo_avancado) {
        titulo += descodificar_literal(textos::txt_titulo_avancado);
    }
    setWindowTitle(titulo);
    vista_.exame.pbGeral->setValue(0);
    painel_editor_->editor().definir_erros({}); // the editor pane clears lvErros
    vista_.informacao.lblformato->clear();
    vista_.resultado.lblresultado->clear();
    vista_.exame.cmdExaminar->setEnabled(false);
}

void JanelaPrincipal::mostrar_mensagem(const QString& texto)
{
    ultima_mensagem_ = texto;
    if (mensagens_suprimidas_ || texto.isEmpty()) {
        return;
    }
    QMessageBox m(QMessageBox::Information, descodificar_literal(textos::txt_titulo_mensagens),
                  texto, QMessageBox::Ok, this);
    m.setTextFormat(Qt::PlainText);
    m.exec();
}

bool JanelaPrincipal::pergunta_legenda_alterada_avancar(const QString& marca)
{
    painel_editor_->aplicar_definicoes();
    return painel_editor_->editor().pergunta_legenda_alterada_avancar(
        marca == descodificar_literal(textos::txt_marca_fecho) ? analise::MotivoPergunta::fecho
                                                               : analise::MotivoPergunta::largar);
}

void JanelaPrincipal::abrir_frame_adicionar(const QString& palavra)
{
    adicionar_na_db_editor(*this, *vista_.centro, palavra);
}

const QList<analise::Ocorrencia>& JanelaPrincipal::linhas_erro() const
{
    return painel_editor_->editor().erros();
}

// ---- Shut-down ----------------------------------------------------------------------------------

void JanelaPrincipal::closeEvent(QCloseEvent* evento)
{
    // A close waiting for a run or a load was answered already.
    if (!fecho_pendente_ &&
        !pergunta_legenda_alterada_avancar(descodificar_literal(textos::txt_marca_fecho))) {
        evento->ignore();
        return;
    }
    if (carga_em_curso()) {
        // The worker cannot be stopped inside a read: close when it has ended (fim_carga).
        fecho_pendente_ = true;
        evento->ignore();
        return;
    }
    if (analise_em_curso()) {
        // Stop the run and close when it has ended (repor_apos_analise).
        fecho_pendente_ = true;
        interromper_analise();
        evento->ignore();
        return;
    }
    fecho_pendente_ = false;
    largador_->set_target(nullptr);
    ouvir_->parar();
    if (tmrUpdates_) {
        tmrUpdates_->cancelar();
    }
    if (opcoes_alteradas_) {
        guardar_ini();
    }
    evento->accept();
}

void JanelaPrincipal::btnConverterClick()
{
    auto* conversor = new JanelaConversor(documento_, this);
    conversor->show();
}

void JanelaPrincipal::btnAcercaClick()
{
    auto* acerca = new JanelaAcerca;
    acerca->setAttribute(Qt::WA_DeleteOnClose);
    acerca->setWindowModality(Qt::ApplicationModal);
    connect(acerca, &JanelaAcerca::fechada, this, &QWidget::show);
    acerca->creditos().setAnimate(true);
    acerca->iniciar();
    hide();
    acerca->show();
}

} // namespace ui
