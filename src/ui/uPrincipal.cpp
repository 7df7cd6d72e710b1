/*
 * Runs the main subtitle-checking window. The constructor builds and wires the widgets, then
 * creates the editor pane, the hidden tools, the audio player and the dictionary panel in that
 * order. It then reads the settings file and finally acts on the command line. An examination
 * starts in cmdExaminarClick, which builds an input from the open document and the option boxes,
 * prepares it and hands a snapshot to motor_. The window itself is passed to motor_, and progress,
 * finishing and reset arrive in analise_progresso, fim_analise and repor_apos_analise.
 * opcoes_carregadas_ controls when box changes count as a manual edit and when settings may be
 * saved. fecho_pendente_ defers closing until a running examination has stopped.
 */
#include "ui/uPrincipal.h"

#include "analysis/preparacao_analise.h"
#include "controlos/ajustar_colunas.h"
#include "controlos/creditos.h"
#include "controlos/editor_unicode.h"
#include "controlos/largador_ficheiros.h"
#include "rules/erros_ignorados.h"
#include "services/ficheiros.h"
#include "services/morvanti_scrambler.h"
#include "textos/ui.h"
#include "ui/fAddPalavra.h"
#include "ui/ferramentas_ocultas.h"
#include "ui/frame_auto_corrigir.h"
#include "ui/glifos.h"
#include "ui/opcoes_janela.h"
#include "ui/ouvir_legenda.h"
#include "ui/painel_dicionario.h"
#include "ui/painel_editor.h"
#include "ui/rotulos.h"
#include "ui/uAcerca.h"
#include "ui/uConverter.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusTipEvent>
#include <QToolButton>
#include <QTreeWidget>
#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace ui {

namespace {

using servicos::descodificar_literal;

} // namespace

TfrmPrincipal::TfrmPrincipal(const Arranque& arranque, QWidget* pai)
    : QMainWindow(pai), arranque_(arranque)
{
    // The settings file path is derived from the program path given at start-up, not from the
    // current folder.
    ficheiro_ini_ = caminho_definicoes(arranque_.caminho_programa);
    aviso_actualizacao = aviso_modal(this);
    // The engine is given this window by reference, so it must be stopped before the window goes
    // (see the destructor).
    motor_ = std::make_unique<analise::MotorAnalise>(*this, this);
    // documento_ is read when the loader is called, not now, so it always uses whichever subtitle
    // is open at that moment.
    carregar_erros_ignorados = [this] {
        return regras::carregar_erros_ignorados(documento_.ficheiro_legenda);
    };
    construir_janela();
    ligar_botoes();
    painel_editor_ = new PainelEditor(*this);
    ferramentas_ = new FerramentasOcultas(*this);
    connect(this, &TfrmPrincipal::pedido_adicionar_palavra, this,
            [this](const QString& palavra) { adicionar_na_db_editor(*this, palavra); });
    instalar_ver_lista(*this);
    ouvir_ = new OuvirLegenda(
        *btnPlay, [this] { return TntRichEdit1->toPlainText(); },
        [this] { return pedido_servico(); }, analise::ficheiro_audio_voz(), this);
    connect(btnPlay, &QToolButton::clicked, ouvir_, &OuvirLegenda::btnPlayClick);
    // Needs *painel_editor_, so it must come after the editor pane is created.
    gpDicionario = new PainelDicionario(centralWidget(), *painel_editor_);
    esconder_lista_erros();
    carregar_resource();
    setFont(QFont(descodificar_literal(textos::txt_fonte_nt), 8));
    dispor_opcoes();
    hits();
    barraProgresso();

    ligar_largadas(); // janela_proc_principal

    // The window keeps one fixed size; resizeEvent still refits lvErros' columns.
    setFixedSize(largura_janela_px, altura_janela_px);
    lblresultado->clear();

    // The settings in memory are passed in along with the file path, and the result replaces them.
    definicoes_ = ler_ini(ficheiro_ini_, definicoes_);
    aplicar_definicoes();
    if (definicoes_.modo_avancado) {
        ferramentas_->estatistica_db_diaria();
    }
    painel_editor_->aplicar_definicoes();
    painel_editor_->editor().carregar_listas(servicos::pasta_programa());
    if (!definicoes_.modo_avancado) {
        // Outside advanced mode the autocorrect button is moved above the window (y = -100) rather
        // than hidden, keeping its x.
        cmbautocorrigir->move(cmbautocorrigir->x(), -100);
    }
    limpar_tudo();
    limpar_legendas_menu();
    // dicas_instaladas_ makes event() route status tips into the footer; without it they are
    // swallowed.
    if (definicoes_.mostrar_dicas_rodape) {
        dicas_instaladas_ = true;
        Dicas({});
    }
    // Runs last, once settings, lists and layout exist, since a two-argument start examines at
    // once.
    tratar_linha_comandos(arranque_.argumentos);
    // From here perfil_click_manual reacts to box clicks and guardar_ini may write.
    opcoes_carregadas_ = 1;
    // If the box was checked, toggled already runs layout_sem_detalhes; the explicit call covers
    // the box being already unchecked, when no signal fires.
    chkDetalhes->setChecked(false);
    layout_sem_detalhes();
}

// interromper then esperar, so the engine no longer runs when the members it reports to are
// destroyed.
TfrmPrincipal::~TfrmPrincipal()
{
    if (motor_) {
        motor_->interromper();
        motor_->esperar();
    }
}

// ---- Wiring the window (its widgets are built in uPrincipal_disposicao.cpp) -------------------

void TfrmPrincipal::ligar_botoes()
{
    // activated fires only on a user's choice, so setCurrentIndex from code (perfil_click_manual,
    // tratar_linha_comandos) does not re-enter cboPerfilChange.
    connect(cboPerfil, &QComboBox::activated, this, &TfrmPrincipal::cboPerfilChange);
    connect(Button1, &QPushButton::clicked, this, &TfrmPrincipal::Button1Click);
    // toggled fires on user clicks and on setChecked from code alike.
    connect(chkDetalhes, &QCheckBox::toggled, this, &TfrmPrincipal::chkDetalhesClick);
    connect(cmdExaminar, &QPushButton::clicked, this, &TfrmPrincipal::cmdExaminarClick);
    connect(btnConverter, &QToolButton::clicked, this, &TfrmPrincipal::btnConverterClick);
    connect(btnAcerca, &QToolButton::clicked, this, &TfrmPrincipal::btnAcercaClick);
    connect(btnSeleccionar, &QPushButton::clicked, this, &TfrmPrincipal::btnSeleccionarClick);
    connect(btnVideoinfo, &QToolButton::clicked, this, &TfrmPrincipal::btnVideoinfoClick);
    connect(btnOpcoes, &QToolButton::clicked, this, &TfrmPrincipal::btnOpcoesClick);
}

// Empty text puts back the default footer: a prefix, the version, a space and a suffix.
void TfrmPrincipal::Dicas(const QString& texto)
{
    if (texto.isEmpty()) {
        painel_estado_0->setText(descodificar_literal(textos::txt_rodape_prefixo) + versao() +
                                 u' ' + descodificar_literal(textos::txt_rodape_sufixo));
    }
    else {
        painel_estado_0->setText(texto);
    }
}

// Status tips are always consumed, returning true even when hints are off, so Qt never shows its
// own tip in the status bar.
bool TfrmPrincipal::event(QEvent* evento)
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

void TfrmPrincipal::resizeEvent(QResizeEvent* evento)
{
    QMainWindow::resizeEvent(evento);
    controlos::ajustar_colunas(*lvErros, static_cast<int>(controlos::ModoColuna::maior));
}

QCheckBox* TfrmPrincipal::caixa(Caixa c) const
{
    return caixas_[static_cast<std::size_t>(c)];
}

// ---- Settings, profiles and option boxes ----------------------------------------------------

void TfrmPrincipal::aplicar_definicoes()
{
    const Definicoes& d = definicoes_;
    // An index below 0 or at or above n_perfis selects nothing (-1) instead of failing.
    cboPerfil->setCurrentIndex(d.perfil >= 0 && d.perfil < n_perfis ? d.perfil : -1);
    // Advanced mode only ever shows these controls; nothing here hides them when the mode is off.
    if (d.modo_avancado) {
        caixa(Caixa::chkProfundo)->setVisible(true);
        caixa(Caixa::chkTraduAuto)->setVisible(true);
        caixa(Caixa::chkDicionario)->setVisible(true);
        btnIgnorarSempre->setVisible(true);
    }
    for (const DefinicaoCaixa& def : tabela_caixas()) {
        caixa(def.caixa)->setChecked(d.caixas[def.caixa]);
    }
    if (d.menu_varias) {
        ligar_menu_varias();
    }
}

void TfrmPrincipal::ler_definicoes_das_caixas()
{
    definicoes_.perfil = cboPerfil->currentIndex();
    definicoes_.caixas = estado_caixas();
}

// The gate stops saves while perfil() ticks boxes and before the constructor has finished.
void TfrmPrincipal::guardar_ini()
{
    if (opcoes_carregadas_ == 0) {
        return;
    }
    // The boxes are read first, so the file records what the window shows, not older values in
    // definicoes_.
    ler_definicoes_das_caixas();
    const auto r = ui::guardar_ini(ficheiro_ini_, definicoes_);
    if (!r.ok()) {
        QMessageBox caixa_erro(QMessageBox::Critical, windowTitle(), r.erro().mensagem,
                               QMessageBox::Ok, this);
        caixa_erro.setTextFormat(Qt::PlainText);
        caixa_erro.exec();
    }
}

// opcoes_carregadas_ is 0 while the profile ticks boxes, so perfil_click_manual ignores those
// changes instead of switching to the custom profile; it is then restored and the result saved.
void TfrmPrincipal::perfil()
{
    opcoes_carregadas_ = 0;
    EstadoCaixas estado = estado_caixas();
    aplicar_perfil(cboPerfil->currentIndex(), estado);
    for (const DefinicaoCaixa& def : tabela_caixas()) {
        caixa(def.caixa)->setChecked(estado[def.caixa]);
    }
    opcoes_carregadas_ = 1;
    guardar_ini();
}

void TfrmPrincipal::cboPerfilChange(int indice)
{
    perfil();
    // Picking the custom profile also opens the details view so its boxes can be edited.
    if (indice == perfil_personalizada) {
        chkDetalhes->setChecked(true);
    }
}

void TfrmPrincipal::perfil_click_manual()
{
    if (opcoes_carregadas_ != 1) {
        return;
    }
    // Clicking any option box by hand marks the profile as custom, but only after start-up
    // (opcoes_carregadas_ == 1).
    cboPerfil->setCurrentIndex(perfil_personalizada); // from code: cboPerfilChange does not run
    guardar_ini();
}

void TfrmPrincipal::chkDetalhesClick()
{
    if (chkDetalhes->isChecked()) {
        layout_com_detalhes();
    }
    else {
        layout_sem_detalhes();
    }
}

void TfrmPrincipal::Button1Click()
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

EstadoCaixas TfrmPrincipal::estado_caixas() const
{
    EstadoCaixas e;
    for (const DefinicaoCaixa& def : tabela_caixas()) {
        e.marcar(def.caixa, caixa(def.caixa)->isChecked());
    }
    return e;
}

analise::OpcoesAnalise TfrmPrincipal::opcoes_analise() const
{
    const EstadoCaixas e = estado_caixas();
    // The depth box is passed separately as well as inside the box state.
    return opcoes_das_caixas(e, definicoes_, e[Caixa::chkProfundo]);
}

// ---- Command line, captions and messages --------------------------------------------------------

void TfrmPrincipal::tratar_linha_comandos(const QStringList& argumentos)
{
    // "-q" never reaches the window: the program runs it without one.
    if (argumentos.size() == 2) {
        // Two arguments, such as a file and a second word: the file is opened if it exists, then
        // the quick profile is applied and the examination runs. A missing file still leads to the
        // quick profile and examination. One argument only opens an existing file; other counts do
        // nothing.
        if (QFileInfo(argumentos.at(0)).isFile()) {
            abrir_ficheiro(argumentos.at(0), true);
        }
        cboPerfil->setCurrentIndex(perfil_rapida);
        perfil();
        cmdExaminarClick(); // runs even when the button is disabled
    }
    else if (argumentos.size() == 1 && QFileInfo(argumentos.at(0)).isFile()) {
        abrir_ficheiro(argumentos.at(0), true);
    }
}

// Resets the title (with the advanced suffix when on), the progress bar, the error rows and the
// labels, and disables Examinar until AbrirFicheiroLegenda enables it again.
void TfrmPrincipal::limpar_legendas_menu()
{
    QString titulo = descodificar_literal(textos::txt_titulo_prefixo) + versao() + u' ' +
                     descodificar_literal(textos::txt_titulo_sufixo);
    if (definicoes_.modo_avancado) {
        titulo += descodificar_literal(textos::txt_titulo_avancado);
    }
    setWindowTitle(titulo);
    pbGeral->setValue(0);
    painel_editor_->editor().definir_erros({}); // the editor pane clears lvErros
    lblformato->clear();
    lblresultado->clear();
    cmdExaminar->setEnabled(false);
}

void TfrmPrincipal::mostrar_mensagem(const QString& texto)
{
    // Stored before the suppression check, so the last message can be read even when no box is
    // shown.
    ultima_mensagem_ = texto;
    if (mensagens_suprimidas_ || texto.isEmpty()) {
        return;
    }
    QMessageBox m(QMessageBox::Information, descodificar_literal(textos::txt_titulo_mensagens),
                  texto, QMessageBox::Ok, this);
    m.setTextFormat(Qt::PlainText);
    m.exec();
}

bool TfrmPrincipal::pergunta_legenda_alterada_avancar(const QString& marca)
{
    // Settings are pushed to the editor pane first; the close marker asks with the closing reason,
    // and any other marker, including the empty one from drops, with the drop reason.
    painel_editor_->aplicar_definicoes();
    return painel_editor_->editor().pergunta_legenda_alterada_avancar(
        marca == descodificar_literal(textos::txt_marca_fecho) ? analise::MotivoPergunta::fecho
                                                               : analise::MotivoPergunta::largar);
}

const QList<analise::Tlinhas_erro>& TfrmPrincipal::linhas_erro() const
{
    return painel_editor_->editor().erros();
}

// ---- The examination ----------------------------------------------------------------------------

bool TfrmPrincipal::analise_em_curso() const
{
    // False when there is no engine.
    return motor_ && motor_->em_execucao();
}

void TfrmPrincipal::botao_examinar()
{
    cmdExaminar->setText(descodificar_literal(textos::txt_botao_examinar));
    dica(cmdExaminar, descodificar_literal(textos::txt_dica_examinar));
    cmdExaminar->setIcon(carregar_bitmap_dll(arranque_.caminho_programa,
                                             descodificar_literal(textos::txt_bmp_examinar)));
    btnSeleccionar->setEnabled(true);
}

// Leaves btnSeleccionar alone; cmdExaminarClick disables it and botao_examinar enables it again.
void TfrmPrincipal::botao_parar()
{
    cmdExaminar->setText(descodificar_literal(textos::txt_botao_parar));
    dica(cmdExaminar, descodificar_literal(textos::txt_dica_parar));
    cmdExaminar->setIcon(carregar_bitmap_dll(arranque_.caminho_programa,
                                             descodificar_literal(textos::txt_bmp_parar)));
}

// The flag makes it safe to call from every ending path (interromper_analise, fim_analise,
// repor_apos_analise); only the first call after a start re-enables painting.
void TfrmPrincipal::fim_bulk_update()
{
    if (em_bulk_update_) {
        lvErros->setUpdatesEnabled(true);
        lvEditorLegendas->setUpdatesEnabled(true);
        em_bulk_update_ = false;
    }
}

// The bar and button reset at once; the engine's later repor_apos_analise completes the stop.
void TfrmPrincipal::interromper_analise()
{
    if (motor_) {
        motor_->interromper();
    }
    pbGeral->setValue(0);
    fim_bulk_update();
    botao_examinar();
}

void TfrmPrincipal::cmdExaminarClick()
{
    documento_.outros_erros_msgs.clear();
    lblOutrosErros->setVisible(false);
    EsconderOpcoesAvancadas();
    // The same button starts and stops. Its caption or a live run means a stop, so a run that is
    // still ending cannot be started twice.
    if (cmdExaminar->text().trimmed() == descodificar_literal(textos::txt_botao_parar) ||
        analise_em_curso()) {
        interromper_analise();
        return;
    }
    lvErros->setVisible(false);
    btnSeleccionar->setEnabled(false);
    botao_parar();
    painel_editor_->editor().iniciar_analise(); // before the snapshot: it reads the edited text
    analise::EntradaPreparacao entrada{
        documento_, opcoes_analise(), {}, {}, {}, false, false, {}, {}, {}};
    // A re-run after adding words carries the earlier rows, keys and verdict so the engine can
    // compare them.
    if (sessao_palavras_.reanalisar) {
        entrada.reanalisar = true;
        entrada.carga.lista_palavras_add = sessao_palavras_.lista_palavras_add;
        entrada.linhas_anteriores = linhas_erro();
        entrada.chaves_anteriores = chaves_erros_;
        entrada.veredicto_anterior = sessao_palavras_.veredicto;
    }
    entrada.carga.categorias = categorias_das_caixas(estado_caixas());
    entrada.carga.pasta_programa = servicos::pasta_programa();
    entrada.carga.opcoes.setFlag(regras::OpcaoCarga::modo_avancado, definicoes_.modo_avancado);
    entrada.carregar_erros_ignorados = carregar_erros_ignorados;
    entrada.palavras_ignoradas = painel_editor_->editor().palavras_ignoradas();
    // The checkbox state is read at start, so changing it during a run has no effect on that run.
    entrada.opcoes.cbBr = gpDicionario->br();
    mostrar_modo_dicionario(entrada.opcoes.chkDicionario);
    // The snapshot taken here is what the worker reads; later edits to the window do not reach the
    // run.
    analise::Preparacao preparacao = analise::preparar_analise(entrada);
    if (preparacao.erro_db) {
        // The run goes on without the user's rules, but never as if they had been read.
        mostrar_mensagem(preparacao.erro_db->mensagem);
    }
    // Kept even when loading the user's rules failed, reflecting whatever the preparation
    // produced.
    sessao_palavras_.tabela = preparacao.instantaneo.regras;
    if (preparacao.erro_dicionario) {
        // The run goes on with the word files read before the failure.
        mostrar_mensagem(preparacao.erro_dicionario->mensagem);
    }
    motor_->definir_verificar_dicionario(std::move(preparacao.verificar_dicionario));
    // These snapshot fields are read before motor_->iniciar moves the snapshot away; reading them
    // afterwards would be invalid.
    painel_editor_->editor().definir_analise(preparacao.instantaneo.opcoes,
                                             preparacao.instantaneo.pares_maiusculas,
                                             preparacao.instantaneo.erros_ignorados);
    lblresultado->clear();
    esconder_lista_erros();
    pbGeral->setVisible(true);
    // Never 0: a range of 0 is an endless busy bar.
    pbGeral->setMaximum(std::max(1, lvEditorLegendas->topLevelItemCount()));
    pbGeral->setValue(0);
    // Painting of both lists stays off until fim_bulk_update, so rows added during the run do not
    // redraw one by one.
    lvErros->setUpdatesEnabled(false);
    lvEditorLegendas->setUpdatesEnabled(false);
    em_bulk_update_ = true;
    motor_->iniciar(std::move(preparacao.instantaneo));
}

// In dictionary mode the dictionary panel takes the place of the suggestions list, its label and
// the autocorrect button.
void TfrmPrincipal::mostrar_modo_dicionario(bool modo_dicionario)
{
    gpDicionario->mostrar_no_exame(modo_dicionario);
    for (QWidget* w : {static_cast<QWidget*>(lstsugestoes), static_cast<QWidget*>(lblsugestao),
                       static_cast<QWidget*>(cmbautocorrigir)})
        w->setVisible(!modo_dicionario);
}

void TfrmPrincipal::analise_progresso(int posicao)
{
    pbGeral->setValue(posicao);
}

void TfrmPrincipal::preencher_lista_erros(const QList<analise::Tlinhas_erro>& linhas)
{
    painel_editor_->editor().definir_erros(linhas); // the editor pane fills lvErros
}

void TfrmPrincipal::fim_analise(const analise::ResultadoAnalise& resultado)
{
    QPalette paleta = lblresultado->palette();
    // Red only for the vermelho verdict; every other verdict shows blue.
    paleta.setColor(QPalette::WindowText,
                    resultado.veredicto.cor_resultado == analise::CorResultado::vermelho
                        ? QColor(Qt::red)
                        : QColor(Qt::blue));
    lblresultado->setPalette(paleta);
    sessao_palavras_.veredicto = resultado.veredicto;
    sessao_palavras_.adicionar_pelo_editor = false;
    painel_editor_->editor().terminar_analise();
    chaves_erros_ = resultado.chaves_erros;
    preencher_lista_erros(resultado.linhas);
    // Hidden first, then shown only when the run found rows, so an empty result keeps the result
    // panel in view.
    esconder_lista_erros();
    if (!linhas_erro().isEmpty()) {
        mostrar_lista_erros();
    }
    cmdExaminar->setEnabled(true);
    botao_examinar();
    fim_bulk_update();
    lblresultado->setText(resultado.texto_rotulo);
    if (!linhas_erro().isEmpty()) {
        lvErros->setVisible(true);
        lvErros->setEnabled(true);
        lvErros->setCurrentItem(lvErros->topLevelItem(0));
        painel_editor_->aplicar_definicoes();
        painel_editor_->editor().ListaErros(); // the first error opens
        if (gpEditor->isVisible()) {
            TntRichEdit1->setFocus();
        }
        controlos::ajustar_colunas(*lvErros, static_cast<int>(controlos::ModoColuna::maior));
    }
}

// Called on every ending. When the run did not finish, the rows found so far are kept in the
// hidden list and no verdict is shown.
void TfrmPrincipal::repor_apos_analise(const analise::ReposicaoAnalise& reposicao)
{
    painel_editor_->editor().terminar_analise();
    if (reposicao.fim != analise::FimAnalise::concluida) {
        // The rows found so far stay in the hidden list; no verdict.
        pbGeral->setValue(0);
        chaves_erros_ = reposicao.chaves_erros;
        preencher_lista_erros(reposicao.linhas);
        fim_bulk_update();
        botao_examinar();
    }
    motor_->definir_verificar_dicionario({}); // the dictionary lives only for its run
    btnSeleccionar->setEnabled(true);
    // A re-run is one-shot: the previously selected error is restored and the flag cleared.
    if (sessao_palavras_.reanalisar) {
        painel_editor_->editor().restaurar_erro_seleccionado();
        sessao_palavras_.reanalisar = false;
    }
    emit analise_terminada();
    // A close deferred by closeEvent is retried now; closeEvent runs again, asks about unsaved
    // changes again, and finds no run.
    if (fecho_pendente_) {
        close();
    }
}

// ---- Shut-down ----------------------------------------------------------------------------------

void TfrmPrincipal::closeEvent(QCloseEvent* evento)
{
    // Unsaved changes are asked about first, so a refusal leaves both the window and any run
    // untouched.
    if (!pergunta_legenda_alterada_avancar(descodificar_literal(textos::txt_marca_fecho))) {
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
    // The drop target is detached and the player and update timer stopped before the window is
    // accepted as closed.
    largador_->set_target(nullptr);
    ouvir_->parar();
    if (tmrUpdates_) {
        tmrUpdates_->cancelar();
    }
    // Settings are written on close only when opcoes_alteradas_ is set.
    if (opcoes_alteradas_) {
        guardar_ini();
    }
    evento->accept();
}

void TfrmPrincipal::btnConverterClick()
{
    // Parented to the window and shown without modality, so several converters may be open at
    // once.
    auto* conversor = new TfrmConverter(documento_, this);
    conversor->show();
}

void TfrmPrincipal::btnAcercaClick()
{
    // Deletes itself on close; the main window hides while it is open and reappears on its fechada
    // signal.
    auto* acerca = new TfrmAcerca;
    acerca->setAttribute(Qt::WA_DeleteOnClose);
    acerca->setWindowModality(Qt::ApplicationModal);
    connect(acerca, &TfrmAcerca::fechada, this, &QWidget::show);
    acerca->creditos().setAnimate(true);
    acerca->iniciar();
    hide();
    acerca->show();
}

} // namespace ui
