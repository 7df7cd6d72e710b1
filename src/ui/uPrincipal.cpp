#include "ui/uPrincipal.h"

#include "analysis/abrir_legenda.h"
#include "analysis/execucao_silenciosa.h"
#include "analysis/preparacao_analise.h"
#include "rules/erros_ignorados.h"
#include "services/controlos/ajustar_colunas.h"
#include "services/controlos/editor_unicode.h"
#include "services/ficheiros.h"
#include "services/morvanti_scrambler.h"
#include "textos/analise.h"
#include "textos/ui.h"
#include "ui/glifos.h"
#include "ui/opcoes_janela.h"
#include "ui/painel_editor.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QMimeData>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QUrl>

using namespace Qt::Literals::StringLiterals;

namespace ui {

namespace {

using servicos::descodificar_literal;

constexpr int topo_gbExamina = -2;
constexpr int topo_opcoes = 92;          // top of gbDeteccao and gbErros
constexpr int topo_lista_detalhes = 263; // gbListaErros in the detailed layout
constexpr int topo_editor = 222;         // gpEditor in the compact layout
constexpr int altura_lista_erros = 128;
constexpr int margem_px = 8;
constexpr int largura_util_px = 604;
constexpr int margem_painel_resultado_px = 14;
constexpr int progresso_inicial = 50;
constexpr int progresso_maximo = 100;
constexpr int intervalo_fechar_ms = 1;

int saida(analise::SaidaSilenciosa s)
{
    return static_cast<int>(s);
}

// The quiet run's result file in the program folder.
QString ficheiro_resultado()
{
    return servicos::pasta_programa() + descodificar_literal(textos::txt_ficheiro_resultado);
}

QLabel* rotulo(QWidget* pai, const QRect& g, const QString& texto = {})
{
    auto* l = new QLabel(texto, pai);
    l->setGeometry(g);
    l->setTextFormat(Qt::PlainText); // outside text is never read as markup
    return l;
}

template <typename B>
B* botao(QWidget* pai, const QString& nome, const QRect& g, const QString& texto = {})
{
    auto* b = new B(pai);
    b->setObjectName(nome);
    b->setGeometry(g);
    b->setText(texto);
    return b;
}

void dica(QWidget* w, const QString& texto)
{
    w->setToolTip(texto.toHtmlEscaped());
    w->setStatusTip(texto);
}

QTreeWidget* lista_relatorio(QWidget* pai, const QString& nome, const QStringList& colunas)
{
    auto* lv = new QTreeWidget(pai);
    lv->setObjectName(nome);
    lv->setRootIsDecorated(false);
    lv->setUniformRowHeights(true);
    lv->setAllColumnsShowFocus(true);
    lv->setSelectionMode(QAbstractItemView::SingleSelection);
    lv->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lv->setHeaderLabels(colunas);
    lv->header()->setStretchLastSection(false);
    return lv;
}

} // namespace

TfrmPrincipal::TfrmPrincipal(const Arranque& arranque, QWidget* pai)
    : QMainWindow(pai), arranque_(arranque)
{
    ficheiro_ini_ = caminho_definicoes(arranque_.caminho_programa);
    motor_ = std::make_unique<analise::MotorAnalise>(*this, this);
    carregar_erros_ignorados = [this] {
        return regras::carregar_erros_ignorados(documento_.ficheiro_legenda);
    };
    construir_janela();
    painel_editor_ = new PainelEditor(*this);
    esconder_lista_erros();
    carregar_resource();
    setFont(QFont(descodificar_literal(textos::txt_fonte_nt), 8));
    hits();
    barraProgresso();

    setAcceptDrops(true); // janela_proc_principal: drops reach dropEvent

    setFixedSize(largura_janela_px, altura_janela_px);
    lblresultado->clear();

    definicoes_ = ler_ini(ficheiro_ini_, definicoes_);
    aplicar_definicoes();
    painel_editor_->aplicar_definicoes();
    painel_editor_->editor().carregar_listas(servicos::pasta_programa());
    if (!definicoes_.modo_avancado) {
        cmbautocorrigir->move(cmbautocorrigir->x(), -100);
    }
    limpar_tudo();
    limpar_legendas_menu();
    if (definicoes_.mostrar_dicas_rodape) {
        dicas_instaladas_ = true;
        Dicas({});
    }
    tratar_linha_comandos(arranque_.argumentos);
    opcoes_carregadas_ = 1;
    chkDetalhes->setChecked(false);
    layout_sem_detalhes();
}

TfrmPrincipal::~TfrmPrincipal()
{
    if (motor_) {
        motor_->interromper();
        motor_->esperar();
    }
}

// ---- Building the window ----------------------------------------------------------------------

void TfrmPrincipal::construir_janela()
{
    setObjectName(u"frmPrincipal"_s);
    auto* centro = new QWidget(this);
    setCentralWidget(centro);

    gbExamina = new QGroupBox(centro);
    gbExamina->setObjectName(u"gbExamina"_s);
    gbExamina->setGeometry(margem_px, topo_gbExamina, largura_util_px - margem_px, 92);

    GroupBox1 = new QGroupBox(u"Tipo de análise"_s, gbExamina);
    GroupBox1->setGeometry(6, 12, 248, 48);
    cboPerfil = new QComboBox(GroupBox1);
    cboPerfil->setObjectName(u"cboPerfil"_s);
    cboPerfil->setGeometry(8, 18, 140, 22);
    for (int i = 0; i < n_perfis; ++i) {
        cboPerfil->addItem(nome_perfil(i));
    }
    Button1 = botao<QPushButton>(GroupBox1, u"Button1"_s, {152, 18, 22, 22}, u"?"_s);
    chkDetalhes = new QCheckBox(u"detalhes"_s, GroupBox1);
    chkDetalhes->setObjectName(u"chkDetalhes"_s);
    chkDetalhes->setGeometry(180, 19, 66, 20);

    btnSeleccionar =
        botao<QPushButton>(gbExamina, u"btnSeleccionar"_s, {260, 14, 108, 30}, u"&Seleccionar"_s);
    cmdExaminar = botao<QPushButton>(gbExamina, u"cmdExaminar"_s, {260, 48, 108, 30},
                                     descodificar_literal(textos::txt_botao_examinar));
    btnOpcoes = botao<QToolButton>(gbExamina, u"btnOpcoes"_s, {372, 14, 24, 24});
    btnAcerca = botao<QToolButton>(gbExamina, u"btnAcerca"_s, {372, 42, 24, 24});
    btnConverter = botao<QToolButton>(gbExamina, u"btnConverter"_s, {372, 70, 24, 24});
    btnConverter->setVisible(false); // the converter is never offered from here
    pbGeral = new QProgressBar(gbExamina);
    pbGeral->setObjectName(u"pbGeral"_s);
    pbGeral->setGeometry(6, 66, 248, 14);
    pbGeral->setTextVisible(false);

    GroupBox11 = new QGroupBox(u"Informações"_s, gbExamina);
    GroupBox11->setObjectName(u"GroupBox11"_s);
    GroupBox11->setGeometry(400, 8, 192, 80);
    const int x2 = 96;
    lblformato = rotulo(GroupBox11, {8, 16, 86, 14});
    lblformato2 = rotulo(GroupBox11, {x2, 16, 90, 14});
    lblCharSet = rotulo(GroupBox11, {8, 31, 86, 14});
    lblCharSet2 = rotulo(GroupBox11, {x2, 31, 90, 14});
    lblTamanho = rotulo(GroupBox11, {8, 46, 86, 14});
    lblTamanho2 = rotulo(GroupBox11, {x2, 46, 90, 14});
    lblTotalLinhas = rotulo(GroupBox11, {8, 61, 86, 14});
    lblTotalLinhas2 = rotulo(GroupBox11, {x2, 61, 90, 14});

    construir_opcoes();

    gbListaErros = new QGroupBox(u"Lista de erros"_s, centro);
    gbListaErros->setObjectName(u"gbListaErros"_s);
    gbListaErros->setGeometry(margem_px, topo_lista_detalhes, largura_util_px - margem_px,
                              altura_lista_erros);
    lvErros =
        lista_relatorio(gbListaErros, u"lvErros"_s,
                        {u"Linha"_s, u"Posição"_s, u"Tipo de Erro"_s, u"Erro"_s, u"Sugestão"_s});
    lvErros->setGeometry(6, 16, gbListaErros->width() - 12, 88);
    // The result panel lies over the list when there is nothing to list.
    painel_resultado = rotulo(gbListaErros,
                              {lvErros->x(), lvErros->y(), lvErros->width(),
                               lvErros->height() - margem_painel_resultado_px},
                              descodificar_literal(textos::txt_nada_detectado));
    painel_resultado->setObjectName(descodificar_literal(textos::txt_nome_painel));
    painel_resultado->setFrameShape(QFrame::Panel);
    painel_resultado->setFrameShadow(QFrame::Raised);
    painel_resultado->setAlignment(Qt::AlignCenter);
    lblresultado = rotulo(gbListaErros, {6, 106, 584, 16});
    lblresultado->setObjectName(u"lblresultado"_s);
    lblOutrosErros = rotulo(gbListaErros, {480, 106, 104, 16}, u"Outros erros"_s);
    lblOutrosErros->setObjectName(u"lblOutrosErros"_s);
    lblOutrosErros->setVisible(false);

    construir_editor();

    lvEditorLegendas = lista_relatorio(centro, u"lvEditorLegendas"_s,
                                       {u"Nº"_s, u"Início"_s, u"Fim"_s, u"Texto"_s});
    lvEditorLegendas->setGeometry(margem_px, 400, largura_util_px - margem_px, 118);

    connect(cboPerfil, &QComboBox::activated, this, &TfrmPrincipal::cboPerfilChange);
    connect(Button1, &QPushButton::clicked, this, &TfrmPrincipal::Button1Click);
    connect(chkDetalhes, &QCheckBox::toggled, this, &TfrmPrincipal::chkDetalhesClick);
    connect(cmdExaminar, &QPushButton::clicked, this, &TfrmPrincipal::cmdExaminarClick);
    connect(btnSeleccionar, &QPushButton::clicked, this, [this] {
        if (pergunta_legenda_alterada_avancar(descodificar_literal(textos::txt_marca_fecho))) {
            // The open dialog belongs to the dialogs of the window (abrir_legenda_dialogo).
        }
    });

    timer_fechar_ = new QTimer(this);
    timer_fechar_->setSingleShot(true);
    timer_fechar_->setInterval(intervalo_fechar_ms);
    connect(timer_fechar_, &QTimer::timeout, this, &QWidget::close);
}

void TfrmPrincipal::construir_opcoes()
{
    QWidget* centro = centralWidget();
    gbDeteccao = new QGroupBox(u"Detecção do brasileiro"_s, centro);
    gbDeteccao->setObjectName(u"gbDeteccao"_s);
    gbDeteccao->setGeometry(margem_px, topo_opcoes, 196, 168);
    gbErros = new QGroupBox(u"Erros"_s, centro);
    gbErros->setObjectName(u"gbErros"_s);
    gbErros->setGeometry(208, topo_opcoes, largura_util_px - 208, 168);

    constexpr int altura_linha = 18;
    constexpr int topo_linhas = 16;
    constexpr int linhas_por_coluna = 8;
    constexpr int largura_coluna_erros = 196;
    int n_deteccao = 0;
    int n_erros = 0;
    for (const DefinicaoCaixa& d : tabela_caixas()) {
        QGroupBox* grupo = d.grupo == Grupo::deteccao ? gbDeteccao : gbErros;
        int& n = d.grupo == Grupo::deteccao ? n_deteccao : n_erros;
        auto* c = new QCheckBox(QString::fromUtf16(d.legenda), grupo);
        c->setObjectName(QString::fromUtf16(d.nome));
        const int coluna = d.grupo == Grupo::deteccao ? 0 : n / linhas_por_coluna;
        const int linha = d.grupo == Grupo::deteccao ? n : n % linhas_por_coluna;
        c->setGeometry(8 + coluna * largura_coluna_erros, topo_linhas + linha * altura_linha,
                       d.grupo == Grupo::deteccao ? 184 : largura_coluna_erros - 4, altura_linha);
        c->setChecked(d.marcada);
        c->setVisible(d.visibilidade == Visibilidade::visivel);
        caixas_[static_cast<std::size_t>(d.caixa)] = c;
        ++n;
        // A click by the user, never a change from code, switches the profile.
        connect(c, &QCheckBox::clicked, this, &TfrmPrincipal::perfil_click_manual);
    }
}

void TfrmPrincipal::construir_editor()
{
    gpEditor = new QGroupBox(u"Editor"_s, centralWidget());
    gpEditor->setObjectName(u"gpEditor"_s);
    gpEditor->setGeometry(margem_px, topo_editor, largura_util_px - margem_px, 174);
    painel_editor = new QWidget(gpEditor);
    painel_editor->setObjectName(u"painel_editor"_s);
    painel_editor->setGeometry(4, 14, gpEditor->width() - 8, gpEditor->height() - 18);

    TntRichEdit1 = new servicos::EditorUnicode(painel_editor);
    TntRichEdit1->setObjectName(u"TntRichEdit1"_s);
    TntRichEdit1->setGeometry(4, 2, 360, 92);
    lblsugestao = rotulo(painel_editor, {370, 2, 150, 14}, u"Sugestões:"_s);
    lblSugestao3 = rotulo(painel_editor, {4, 98, 360, 14});
    lstsugestoes = new QListWidget(painel_editor);
    lstsugestoes->setObjectName(u"lstsugestoes"_s);
    lstsugestoes->setGeometry(370, 18, 214, 76);
    const int y = 118;
    cmbErro_anterior = botao<QToolButton>(painel_editor, u"cmbErro_anterior"_s, {4, y, 28, 28});
    cmbErro_proximo = botao<QToolButton>(painel_editor, u"cmbErro_proximo"_s, {36, y, 28, 28});
    btnCorrigir =
        botao<QPushButton>(painel_editor, u"btnCorrigir"_s, {70, y, 92, 28}, u"&Corrigir"_s);
    btnIgnorar =
        botao<QPushButton>(painel_editor, u"btnIgnorar"_s, {166, y, 92, 28}, u"&Ignorar"_s);
    btnIgnorarSempre = botao<QPushButton>(painel_editor, u"btnIgnorarSempre"_s, {262, y, 100, 28},
                                          u"Ignorar &sempre"_s);
    btnIgnorarSempre->setVisible(false);
    cmbautocorrigir = botao<QToolButton>(painel_editor, u"cmbautocorrigir"_s, {370, y, 28, 28});
    btnPlay = botao<QToolButton>(painel_editor, u"btnPlay"_s, {402, y, 28, 28});
    btnGuardar =
        botao<QPushButton>(painel_editor, u"btnGuardar"_s, {488, y, 96, 28}, u"&Guardar"_s);
    dica(cmbErro_anterior, u"Ir para o erro anterior"_s);
}

void TfrmPrincipal::carregar_resource()
{
    carregar_grafico_botao(*btnOpcoes, u"Opções"_s);
    carregar_grafico_botao(*btnConverter, u"Converter"_s);
    carregar_grafico_botao(*btnAcerca, u"Acerca"_s);
    carregar_grafico_botao(*btnSeleccionar, u"Seleccionar"_s);
    cmdExaminar->setIcon(carregar_bitmap_dll(arranque_.caminho_programa,
                                             descodificar_literal(textos::txt_bmp_examinar)));
    carregar_grafico_botao(*btnCorrigir, descodificar_literal(textos::txt_bmp_corrige));
    carregar_grafico_botao(*btnGuardar, u"Guardar"_s);
    carregar_grafico_botao(*cmbErro_proximo, u"Proximo_erro"_s);
    carregar_grafico_botao(*cmbErro_anterior, descodificar_literal(textos::txt_bmp_erro_anterior));
    carregar_grafico_botao(*cmbautocorrigir, descodificar_literal(textos::txt_bmp_autocorrigir));
    carregar_grafico_botao(*btnIgnorar, u"Ignorar_erro"_s);
    carregar_grafico_botao(*btnPlay, descodificar_literal(textos::txt_bmp_ouvir));
}

void TfrmPrincipal::hits()
{
    dica(cmdExaminar, descodificar_literal(textos::txt_dica_examinar));
    dica(btnOpcoes, descodificar_literal(textos::txt_dica_opcoes));
    dica(btnGuardar, descodificar_literal(textos::txt_dica_guardar));
    dica(btnConverter, descodificar_literal(textos::txt_dica_converter));
    dica(lstsugestoes, {});
    dica(cmbautocorrigir, descodificar_literal(textos::txt_dica_autocorrigir));
    dica(btnIgnorar, descodificar_literal(textos::txt_dica_ignorar));
}

void TfrmPrincipal::barraProgresso()
{
    painel_estado_0 = new QLabel(descodificar_literal(textos::txt_barra_estado));
    painel_estado_0->setTextFormat(Qt::PlainText);
    painel_estado_0->setMinimumWidth(largura_janela_px - 40);
    painel_estado_1 = new QLabel;
    statusBar()->addWidget(painel_estado_0, 1);
    statusBar()->addWidget(painel_estado_1);
    statusBar()->setSizeGripEnabled(false);
    pbGeral->setMaximum(progresso_maximo);
    pbGeral->setValue(progresso_inicial);
}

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
    servicos::ajustar_colunas(*lvErros, static_cast<int>(servicos::ModoColuna::maior));
}

QCheckBox* TfrmPrincipal::caixa(Caixa c) const
{
    return caixas_[static_cast<std::size_t>(c)];
}

// ---- Settings, profiles and option boxes ----------------------------------------------------

void TfrmPrincipal::aplicar_definicoes()
{
    const Definicoes& d = definicoes_;
    cboPerfil->setCurrentIndex(d.perfil >= 0 && d.perfil < n_perfis ? d.perfil : -1);
    if (d.modo_avancado) {
        caixa(Caixa::chkProfundo)->setVisible(true);
        caixa(Caixa::chkTraduAuto)->setVisible(true);
        caixa(Caixa::chkDicionario)->setVisible(true);
        btnIgnorarSempre->setVisible(true);
    }
    for (const DefinicaoCaixa& def : tabela_caixas()) {
        caixa(def.caixa)->setChecked(d.caixas[def.caixa]);
    }
}

void TfrmPrincipal::ler_definicoes_das_caixas()
{
    definicoes_.perfil = cboPerfil->currentIndex();
    definicoes_.caixas = estado_caixas();
}

void TfrmPrincipal::guardar_ini()
{
    if (opcoes_carregadas_ == 0) {
        return;
    }
    ler_definicoes_das_caixas();
    const auto r = ui::guardar_ini(ficheiro_ini_, definicoes_);
    if (!r.ok() && !modo_silencioso_) {
        QMessageBox caixa_erro(QMessageBox::Critical, windowTitle(), r.erro().mensagem,
                               QMessageBox::Ok, this);
        caixa_erro.setTextFormat(Qt::PlainText);
        caixa_erro.exec();
    }
}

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
    if (indice == perfil_personalizada) {
        chkDetalhes->setChecked(true);
    }
}

void TfrmPrincipal::perfil_click_manual()
{
    if (opcoes_carregadas_ != 1) {
        return;
    }
    cboPerfil->setCurrentIndex(perfil_personalizada); // from code: cboPerfilChange does not run
    guardar_ini();
}

void TfrmPrincipal::chkDetalhesClick()
{
    if (chkDetalhes->isChecked()) {
        gbDeteccao->setVisible(true);
        gbErros->setVisible(true);
        gbListaErros->move(gbListaErros->x(), topo_lista_detalhes);
        gpEditor->setVisible(false);
    }
    else {
        layout_sem_detalhes();
    }
}

void TfrmPrincipal::layout_sem_detalhes()
{
    gbListaErros->move(gbListaErros->x(), gbDeteccao->y());
    gbDeteccao->setVisible(false);
    gbErros->setVisible(false);
    gpEditor->setVisible(true);
    gpEditor->move(gbListaErros->x(), topo_editor);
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
    return opcoes_das_caixas(e, definicoes_, e[Caixa::chkProfundo]);
}

// ---- Command line, captions and messages --------------------------------------------------------

void TfrmPrincipal::tratar_linha_comandos(const QStringList& argumentos)
{
    if (argumentos.size() == 2) {
        if (argumentos.at(1) == u"-q"_s) {
            modo_silencioso_ = true; // no automatic update check either
            // A stale result would be read as this file's verdict.
            servicos::apagar_ficheiro(ficheiro_resultado());
        }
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
    ultima_mensagem_ = texto;
    // A quiet run shows nothing: a modal box would hold it forever.
    if (mensagens_suprimidas_ || modo_silencioso_ || texto.isEmpty()) {
        return;
    }
    QMessageBox m(QMessageBox::Information, descodificar_literal(textos::txt_titulo_mensagens),
                  texto, QMessageBox::Ok, this);
    m.setTextFormat(Qt::PlainText);
    m.exec();
}

bool TfrmPrincipal::pergunta_legenda_alterada_avancar(const QString& marca)
{
    if (modo_silencioso_) {
        return true;
    }
    painel_editor_->aplicar_definicoes();
    return painel_editor_->editor().pergunta_legenda_alterada_avancar(
        marca == descodificar_literal(textos::txt_marca_fecho) ? analise::MotivoPergunta::fecho
                                                               : analise::MotivoPergunta::largar);
}

const QList<analise::Tlinhas_erro>& TfrmPrincipal::linhas_erro() const
{
    return painel_editor_->editor().erros();
}

// ---- Opening files ------------------------------------------------------------------------------

void TfrmPrincipal::limpar_tudo()
{
    pbGeral->setValue(0);
    lblresultado->setVisible(true);
    lblresultado->clear();
    for (QLabel* l : {lblformato, lblformato2, lblTamanho, lblTamanho2, lblSugestao3, lblCharSet,
                      lblCharSet2, lblTotalLinhas, lblTotalLinhas2}) {
        l->clear();
    }
    lstsugestoes->clear();
    cmbErro_anterior->setEnabled(false);
    cmbErro_proximo->setEnabled(false);
    painel_editor_->editor().limpar(); // nothing shown: nothing is written back later
    lvEditorLegendas->clear();
    TntRichEdit1->clear();
    btnPlay->setVisible(true);
    lblOutrosErros->setVisible(false);
    update();
}

void TfrmPrincipal::EsconderOpcoesAvancadas()
{
    for (QWidget* w : std::initializer_list<QWidget*>{
             painel_resultado, lblsugestao, lstsugestoes, TntRichEdit1, btnCorrigir, btnIgnorar,
             cmbautocorrigir, lblresultado, lvEditorLegendas, btnGuardar}) {
        w->setVisible(true);
    }
    chkDetalhes->setChecked(false);
    layout_sem_detalhes();
}

void TfrmPrincipal::esconder_lista_erros()
{
    lvErros->setVisible(false);
    painel_resultado->setVisible(true);
    painel_resultado->raise();
}

void TfrmPrincipal::mostrar_lista_erros()
{
    painel_editor_->editor().activar_passos(true);
    cmbErro_proximo->setEnabled(true);
    cmbErro_anterior->setEnabled(true);
    cmbautocorrigir->setEnabled(true);
    painel_resultado->setVisible(false);
}

void TfrmPrincipal::abrir_ficheiro(const QString& caminho, bool interfase)
{
    if (analise_em_curso()) {
        // The worker reads its own copy, but the window's rows belong to the run: refuse.
        mostrar_mensagem(descodificar_literal(textos::txt_msg_analise_a_decorrer));
        return;
    }
    if (analise::abrir_ficheiro(caminho) != analise::TipoAbertura::legenda) {
        return; // archives and videos have windows of their own
    }
    if (interfase) {
        EsconderOpcoesAvancadas();
        esconder_lista_erros();
        limpar_tudo();
    }
    AbrirFicheiroLegenda(caminho, interfase);
    if (lvEditorLegendas->topLevelItemCount() > 0 && interfase) {
        servicos::ajustar_colunas(*lvEditorLegendas, static_cast<int>(servicos::ModoColuna::maior));
        lvEditorLegendas->setCurrentItem(lvEditorLegendas->topLevelItem(0));
    }
}

void TfrmPrincipal::AbrirFicheiroLegenda(const QString& caminho, bool interfase)
{
    if (interfase) {
        TntRichEdit1->clear();
    }
    analise::OpcoesAbertura opcoes;
    opcoes.modo_avancado = definicoes_.modo_avancado;
    auto r = analise::AbrirFicheiroLegenda(caminho, opcoes);
    if (!r.ok()) {
        const auto codigo = static_cast<analise::ErroAbertura>(r.erro().codigo);
        if (codigo != analise::ErroAbertura::inexistente) {
            if (codigo != analise::ErroAbertura::vazio && codigo != analise::ErroAbertura::grande) {
                limpar_tudo();
            }
            mostrar_mensagem(r.erro().mensagem);
        }
        return;
    }
    documento_ = std::move(r).valor();
    if (interfase) {
        limpar_legendas_menu();
        lblformato->setText(descodificar_literal(textos::txt_rotulo_formato));
        lblformato2->setText(documento_.formato_legenda.toLower());
    }
    lblCharSet->setText(descodificar_literal(textos::txt_rotulo_codificacao));
    lblCharSet2->setText(analise::nome_codificacao_legenda(documento_.codificacao_legenda));
    lblTamanho->setText(descodificar_literal(textos::txt_rotulo_tamanho));
    lblTamanho2->setText(servicos::tamanho_legivel(QString::number(documento_.tamanho_ficheiro)));
    setWindowTitle(descodificar_literal(textos::txt_prefixo_titulo) +
                   QFileInfo(caminho).fileName());
    cmdExaminar->setEnabled(true);
    lblTotalLinhas->setText(descodificar_literal(textos::txt_rotulo_total));
    lblTotalLinhas2->setText(documento_.total_legendas_txt);
    GroupBox11->setVisible(true);
    lvEditorLegendas->clear();
    painel_editor_->editor().documento_carregado(); // the editor pane fills both lists
    lblOutrosErros->setVisible(!documento_.outros_erros_msgs.isEmpty());
    if (const QString aviso = analise::aviso_tempos_ilegiveis(documento_); !aviso.isEmpty()) {
        mostrar_mensagem(aviso);
    }
}

void TfrmPrincipal::dragEnterEvent(QDragEnterEvent* evento)
{
    if (evento->mimeData()->hasUrls()) {
        evento->acceptProposedAction();
    }
}

void TfrmPrincipal::dropEvent(QDropEvent* evento)
{
    QStringList nomes;
    for (const QUrl& url : evento->mimeData()->urls()) {
        if (url.isLocalFile()) {
            nomes.append(url.toLocalFile());
        }
    }
    evento->acceptProposedAction();
    ficheiros_largados(nomes);
}

void TfrmPrincipal::ficheiros_largados(const QStringList& ficheiros)
{
    if (!pergunta_legenda_alterada_avancar({})) {
        return;
    }
    if (analise_em_curso()) {
        mostrar_mensagem(descodificar_literal(textos::txt_msg_analise_a_decorrer));
        return;
    }
    const QString ponto_rar = u"."_s + descodificar_literal(textos::txt_ext_rar);
    QString rar;
    for (const QString& nome : ficheiros) {
        const QFileInfo info(nome);
        if (!info.isFile()) {
            continue;
        }
        if ((u"."_s + info.suffix()).compare(ponto_rar, Qt::CaseInsensitive) != 0) {
            abrir_ficheiro(nome, true);
            break;
        }
        rar = nome;
    }
    if (!rar.isEmpty()) {
        abrir_ficheiro(rar, true);
    }
}

// ---- The examination ----------------------------------------------------------------------------

bool TfrmPrincipal::analise_em_curso() const
{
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

void TfrmPrincipal::botao_parar()
{
    cmdExaminar->setText(descodificar_literal(textos::txt_botao_parar));
    dica(cmdExaminar, descodificar_literal(textos::txt_dica_parar));
    cmdExaminar->setIcon(carregar_bitmap_dll(arranque_.caminho_programa,
                                             descodificar_literal(textos::txt_bmp_parar)));
}

void TfrmPrincipal::fim_bulk_update()
{
    if (em_bulk_update_) {
        lvErros->setUpdatesEnabled(true);
        lvEditorLegendas->setUpdatesEnabled(true);
        em_bulk_update_ = false;
    }
}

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
    if (cmdExaminar->text().trimmed() == descodificar_literal(textos::txt_botao_parar) ||
        analise_em_curso()) {
        interromper_analise();
        btnGuardar->setEnabled(true);
        return;
    }
    lvErros->setVisible(false);
    btnSeleccionar->setEnabled(false);
    botao_parar();
    analise::EntradaPreparacao entrada{
        documento_, opcoes_analise(), {}, {}, {}, false, false, {}, {}, {}};
    entrada.carga.categorias = categorias_das_caixas(estado_caixas());
    entrada.carga.pasta_programa = servicos::pasta_programa();
    entrada.carga.opcoes.setFlag(regras::OpcaoCarga::modo_avancado, definicoes_.modo_avancado);
    entrada.carga.opcoes.setFlag(regras::OpcaoCarga::modo_silencioso, modo_silencioso_);
    entrada.modo_silencioso = modo_silencioso_;
    entrada.carregar_erros_ignorados = carregar_erros_ignorados;
    entrada.palavras_ignoradas = painel_editor_->editor().palavras_ignoradas();
    analise::Preparacao preparacao = analise::preparar_analise(entrada);
    if (preparacao.erro_db) {
        // The run goes on without the user's rules, but never as if they had been read.
        mostrar_mensagem(preparacao.erro_db->mensagem);
    }
    painel_editor_->editor().definir_analise(preparacao.instantaneo.opcoes,
                                             preparacao.instantaneo.pares_maiusculas,
                                             preparacao.instantaneo.erros_ignorados);
    lblresultado->clear();
    esconder_lista_erros();
    pbGeral->setVisible(true);
    pbGeral->setMaximum(static_cast<int>(lvEditorLegendas->topLevelItemCount()));
    pbGeral->setValue(0);
    lvErros->setUpdatesEnabled(false);
    lvEditorLegendas->setUpdatesEnabled(false);
    em_bulk_update_ = true;
    motor_->iniciar(std::move(preparacao.instantaneo));
    btnGuardar->setEnabled(true);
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
    paleta.setColor(QPalette::WindowText,
                    resultado.veredicto.cor_resultado == analise::CorResultado::vermelho
                        ? QColor(Qt::red)
                        : QColor(Qt::blue));
    lblresultado->setPalette(paleta);
    chaves_erros_ = resultado.chaves_erros;
    preencher_lista_erros(resultado.linhas);
    esconder_lista_erros();
    if (!linhas_erro().isEmpty()) {
        mostrar_lista_erros();
    }
    cmdExaminar->setEnabled(true);
    botao_examinar();
    fim_bulk_update();
    lblresultado->setText(resultado.texto_rotulo);
    if (modo_silencioso_) {
        const auto gravado = analise::gravar_ficheiro_resultado(ficheiro_resultado(), resultado);
        codigo_saida_ = saida(gravado.ok() ? analise::SaidaSilenciosa::concluida
                                           : analise::SaidaSilenciosa::resultado_nao_gravado);
    }
    if (!linhas_erro().isEmpty()) {
        lvErros->setVisible(true);
        lvErros->setEnabled(true);
        lvErros->setCurrentItem(lvErros->topLevelItem(0));
        if (!modo_silencioso_) {
            painel_editor_->aplicar_definicoes();
            painel_editor_->editor().ListaErros(); // the first error opens
        }
        if (gpEditor->isVisible()) {
            TntRichEdit1->setFocus();
        }
        servicos::ajustar_colunas(*lvErros, static_cast<int>(servicos::ModoColuna::maior));
    }
    if (modo_silencioso_) {
        timer_fechar_->start();
    }
}

void TfrmPrincipal::repor_apos_analise(const analise::ReposicaoAnalise& reposicao)
{
    if (reposicao.fim != analise::FimAnalise::concluida) {
        // The rows found so far stay in the hidden list; no verdict.
        chaves_erros_ = reposicao.chaves_erros;
        preencher_lista_erros(reposicao.linhas);
        fim_bulk_update();
        botao_examinar();
        if (modo_silencioso_) {
            codigo_saida_ = saida(analise::SaidaSilenciosa::analise_falhada);
            timer_fechar_->start(); // a quiet run never waits for a hand
        }
    }
    btnSeleccionar->setEnabled(true);
    emit analise_terminada();
    if (fecho_pendente_) {
        close();
    }
}

// ---- Shut-down ----------------------------------------------------------------------------------

void TfrmPrincipal::closeEvent(QCloseEvent* evento)
{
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
    setAcceptDrops(false);
    evento->accept();
}

} // namespace ui
