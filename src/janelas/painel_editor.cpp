#include "janelas/painel_editor.h"

#include "controlos/editor_unicode.h"
#include "janelas/editor_texto.h"
#include "janelas/modelos_listas.h"
#include "janelas/pergunta_alteracoes.h"
#include "rules/erros_ignorados.h"
#include "services/morvanti_scrambler.h"
#include "services/processos.h"
#include "textos/analise.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPalette>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QTextCursor>
#include <QToolButton>
#include <QTreeView>
#include <QWheelEvent>

using namespace Qt::Literals::StringLiterals;

namespace ui {

namespace {

// A pale selection that leaves the red of the error readable.
constexpr QColor cor_seleccao_erro(255, 236, 160);

using servicos::descodificar_literal;

constexpr int margem_rolar_px = 60;

// A caption keeps its mnemonic through every refresh: the first letter when it names none.
QString com_atalho(const QString& legenda)
{
    return legenda.contains(u'&') ? legenda : u'&' + legenda;
}

// seleccionar_linha_lista: the row selected and placed 60 pixels below the top.
void seleccionar_linha_lista(QTreeView& lista, qsizetype indice)
{
    const QAbstractItemModel& modelo = *lista.model();
    if (indice < 0 || indice >= modelo.rowCount()) {
        lista.setCurrentIndex({});
        lista.clearSelection();
        return;
    }
    const QModelIndex linha = modelo.index(static_cast<int>(indice), 0);
    lista.setCurrentIndex(linha);
    const QRect r = lista.visualRect(linha);
    QScrollBar* barra = lista.verticalScrollBar();
    if (barra && lista.verticalScrollMode() == QAbstractItemView::ScrollPerPixel)
        barra->setValue(barra->value() + r.top() - margem_rolar_px);
    else
        lista.scrollTo(linha, QAbstractItemView::PositionAtCenter);
}

} // namespace

PainelEditor::PainelEditor(JanelaEditor& janela, const ControlosEditor& controlos, QWidget* pai)
    : QObject(pai), janela_(janela), c_(controlos), editor_(janela.documento(), *this, *this)
{
    editor_.guardar_erro_ignorado = [this](const QString& linha, const QString& posicao,
                                           const QString& erro) {
        return regras::guardar_erro_ignorado(janela_.documento().ficheiro_legenda, linha, posicao,
                                             erro);
    };
    QPalette cores = c_.TntRichEdit1->palette();
    for (const auto grupo : {QPalette::Active, QPalette::Inactive}) {
        cores.setColor(grupo, QPalette::Highlight, cor_seleccao_erro);
        cores.setColor(grupo, QPalette::HighlightedText, Qt::red);
    }
    c_.TntRichEdit1->setPalette(cores);
    ligar();
}

PainelEditor::~PainelEditor() = default;

void PainelEditor::aplicar_definicoes()
{
    const Definicoes& d = janela_.definicoes();
    analise::OpcoesEditor o;
    o.correccao_automatica = d.correccao_automatica;
    o.avancar_apos_corrigir = d.avancar_apos_corrigir;
    o.perguntar_guardar = d.perguntar_guardar;
    o.modo_avancado = d.modo_avancado;
    o.chkDicionario = c_.chkDicionario && c_.chkDicionario->isChecked();
    o.programa_palavra = d.programa_palavra;
    o.modo_traducao = d.modo_traducao;
    o.backup.fazer_backup = d.fazer_backup;
    o.backup.backup_na_pasta_legenda = d.backup_na_pasta_legenda;
    o.backup.backup_outra_pasta = d.backup_outra_pasta;
    o.backup.pasta_backup = d.pasta_backup;
    editor_.definir_opcoes(o);
}

void PainelEditor::ligar()
{
    connect(c_.lvErros->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] {
        if (!a_desenhar_)
            editor_.seleccionar_erro(erro_corrente());
    });
    connect(c_.lvErros, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& i) {
        tratar([&] {
            editor_.seleccionar_erro(i.isValid() ? i.row() : -1);
            editor_.abrir_erro_seleccionado();
            c_.TntRichEdit1->setFocus(); // abrir_editor_legendas
        });
    });
    c_.lvErros->installEventFilter(this);

    connect(c_.lvEditorLegendas, &QAbstractItemView::clicked, this,
            &PainelEditor::lvEditorLegendasClick);
    c_.lvEditorLegendas->setContextMenuPolicy(Qt::CustomContextMenu);
    auto* menu_legendas = new QMenu(c_.lvEditorLegendas);
    menu_legendas->addAction(u"Apagar seleccionada"_s, this,
                             &PainelEditor::Apagarselecionadas1Click);
    connect(c_.lvEditorLegendas, &QWidget::customContextMenuRequested, this,
            [this, menu_legendas](const QPoint& p) {
                menu_legendas->popup(c_.lvEditorLegendas->viewport()->mapToGlobal(p));
            });

    connect(c_.lstsugestoes, &QListWidget::currentRowChanged, this, [this](int linha) {
        if (!a_desenhar_)
            editor_.seleccionar_sugestao(linha);
    });
    connect(c_.lstsugestoes, &QListWidget::itemDoubleClicked, this,
            &PainelEditor::lstsugestoesDblClick);

    connect(c_.btnCorrigir, &QPushButton::clicked, this, &PainelEditor::btnCorrigirClick);
    connect(c_.btnIgnorar, &QPushButton::clicked, this, &PainelEditor::btnIgnorarClick);
    connect(c_.btnIgnorarSempre, &QPushButton::clicked, this, &PainelEditor::btnIgnorarSempreClick);
    connect(c_.cmbErro_proximo, &QToolButton::clicked, this, &PainelEditor::cmbErro_proximoClick);
    connect(c_.cmbErro_anterior, &QToolButton::clicked, this, &PainelEditor::cmbErro_anteriorClick);
    connect(c_.cmbautocorrigir, &QToolButton::clicked, this, &PainelEditor::cmbautocorrigirClick);
    connect(c_.btnGuardar, &QPushButton::clicked, this, &PainelEditor::btnGuardarClick);

    const auto menu_botao = [this](QWidget* botao, const QString& texto,
                                   void (PainelEditor::*f)()) {
        botao->setContextMenuPolicy(Qt::CustomContextMenu);
        auto* menu = new QMenu(botao);
        menu->addAction(texto, this, f);
        connect(botao, &QWidget::customContextMenuRequested, this,
                [botao, menu](const QPoint& p) { menu->popup(botao->mapToGlobal(p)); });
    };
    menu_botao(c_.btnCorrigir, u"Corrige sempre este erro na legenda"_s,
               &PainelEditor::Corrigesempreesteerronalegenda1Click);
    menu_botao(c_.btnIgnorar, u"Ignorar este erro"_s, &PainelEditor::Ignorartodos1Click);
    menu_botao(c_.btnIgnorarSempre, u"Ocultar"_s, &PainelEditor::Ocultar1Click);

    // The user's edits (keys, paste, cut, drop, undo) go into the document as they happen.
    connect(c_.TntRichEdit1, &QTextEdit::textChanged, this, [this] {
        if (!a_mostrar_)
            editor_.texto_editado(ler_texto_editor(*c_.TntRichEdit1));
    });
    c_.TntRichEdit1->installEventFilter(this);
    c_.TntRichEdit1->viewport()->installEventFilter(this);
    c_.TntRichEdit1->setContextMenuPolicy(Qt::CustomContextMenu);
    menu_editor_ = new QMenu(c_.TntRichEdit1);
    QAction* adicionar =
        menu_editor_->addAction(u"&Adicionar"_s, this, &PainelEditor::Adicionarnadb1Click);
    menu_editor_->addAction(u"&Copiar"_s, this, &PainelEditor::Copiar3Click);
    connect(c_.TntRichEdit1, &QWidget::customContextMenuRequested, this,
            [this, adicionar](const QPoint& p) {
                // PopupMenu3Popup: adding needs more than one character.
                adicionar->setEnabled(texto_seleccionado().size() > 1);
                menu_editor_->popup(c_.TntRichEdit1->mapToGlobal(p));
            });
}

bool PainelEditor::eventFilter(QObject* objecto, QEvent* evento)
{
    if (objecto == c_.lvErros && evento->type() == QEvent::KeyRelease) {
        tratar([&] {
            editor_.seleccionar_erro(erro_corrente());
            editor_.abrir_erro_seleccionado();
        });
    }
    else if (objecto == c_.TntRichEdit1 && evento->type() == QEvent::KeyPress) {
        const auto* tecla = static_cast<QKeyEvent*>(evento);
        // Alt with a letter is a button's shortcut, never text (Ctrl+Alt is AltGr elsewhere).
        const Qt::KeyboardModifiers m = tecla->modifiers();
        if (m.testFlag(Qt::AltModifier) && !m.testFlag(Qt::ControlModifier))
            return true;
        if (!tecla->text().isEmpty())
            TntRichEdit1KeyPress();
    }
    else if (objecto == c_.TntRichEdit1->viewport()) {
        if (evento->type() == QEvent::Wheel) {
            const auto* roda = static_cast<QWheelEvent*>(evento);
            if (roda->angleDelta().y() < 0)
                TntRichEdit1MouseWheelDown();
            else
                TntRichEdit1MouseWheelUp();
            return true;
        }
        if (evento->type() == QEvent::MouseButtonRelease)
            TntRichEdit1MouseUp();
    }
    return QObject::eventFilter(objecto, evento);
}

// ---- Handlers of the pane's controls --------------------------------------------------------

qsizetype PainelEditor::erro_corrente() const
{
    const QModelIndex i = c_.lvErros->currentIndex();
    return i.isValid() ? i.row() : -1;
}

void PainelEditor::lvEditorLegendasClick(const QModelIndex& indice)
{
    tratar([&] {
        editor_.mostrar_legenda(indice.isValid() ? indice.row() : -1);
        c_.TntRichEdit1->setFocus();
    });
}

void PainelEditor::Apagarselecionadas1Click()
{
    tratar([this] { editor_.apagar_legenda_seleccionada(); });
}

void PainelEditor::lstsugestoesDblClick()
{
    tratar([this] { editor_.corrigir_e_avancar(); });
}

void PainelEditor::btnCorrigirClick()
{
    tratar([this] { editor_.corrigir(); });
}

void PainelEditor::Corrigesempreesteerronalegenda1Click()
{
    tratar([this] { editor_.adicionar_corrigir_sempre(); });
}

void PainelEditor::btnIgnorarClick()
{
    tratar([this] { editor_.ignorar(); });
}

void PainelEditor::Ignorartodos1Click()
{
    tratar([this] { editor_.ignorar_palavra_em_todas(); });
}

void PainelEditor::btnIgnorarSempreClick()
{
    tratar([this] { editor_.ignorar_palavra_sempre(); });
}

void PainelEditor::Ocultar1Click()
{
    tratar([this] { editor_.ocultar_ignorar_sempre(); });
}

void PainelEditor::cmbErro_proximoClick()
{
    tratar([this] { editor_.passar_erro(analise::Direccao::avancar); });
}

void PainelEditor::cmbErro_anteriorClick()
{
    tratar([this] { editor_.passar_erro(analise::Direccao::recuar); });
}

void PainelEditor::cmbautocorrigirClick()
{
    tratar([this] { editor_.autocorrigir_todos(); });
}

void PainelEditor::btnGuardarClick()
{
    tratar([this] { (void)editor_.guardar(); }); // a failed save has already said so
}

void PainelEditor::Adicionarnadb1Click()
{
    tratar([this] { editor_.adicionar_na_db(); });
}

void PainelEditor::Copiar3Click()
{
    tratar([this] { editor_.copiar_seleccao(); });
}

void PainelEditor::TntRichEdit1KeyPress()
{
    tratar([this] { editor_.texto_escrito(); });
}

void PainelEditor::TntRichEdit1MouseUp()
{
    tratar([this] { editor_.seleccao_terminada(); });
}

void PainelEditor::TntRichEdit1MouseWheelDown()
{
    tratar([this] { editor_.passar_legenda(analise::Direccao::avancar); });
}

void PainelEditor::TntRichEdit1MouseWheelUp()
{
    tratar([this] { editor_.passar_legenda(analise::Direccao::recuar); });
}

// ---- analise::VistaEditor -------------------------------------------------------------------

void PainelEditor::mostrar_texto(const QString& texto)
{
    const QScopedValueRollback a_mostrar(a_mostrar_, true);
    escrever_texto_editor(*c_.TntRichEdit1, texto);
}

void PainelEditor::destacar_erro(qsizetype inicio, qsizetype comprimento)
{
    // The error stays selected ("&Adicionar" takes the selection); the selection colours keep
    // it red.
    const QScopedValueRollback a_mostrar(a_mostrar_, true);
    formatar_trecho(*c_.TntRichEdit1, inicio, comprimento, Qt::red, true);
}

void PainelEditor::substituir_erro(qsizetype inicio, qsizetype comprimento, const QString& por)
{
    const QScopedValueRollback a_mostrar(a_mostrar_, true);
    substituir_trecho(*c_.TntRichEdit1, inicio, comprimento, por);
}

QString PainelEditor::texto_seleccionado() const
{
    return texto_seleccionado_editor(*c_.TntRichEdit1);
}

void PainelEditor::actualizar(analise::Mudancas mudancas)
{
    a_desenhar_ = true;
    const analise::Documento& doc = janela_.documento();
    if (mudancas.testFlag(analise::Mudanca::erros))
        c_.modelo_erros->repor(editor_.erros(), doc.total_legendas_txt);
    if (mudancas & (analise::Mudanca::erros | analise::Mudanca::seleccao_erro))
        seleccionar_linha_lista(*c_.lvErros, editor_.erro_seleccionado_indice());
    if (mudancas.testFlag(analise::Mudanca::legendas)) {
        c_.modelo_legendas->repor(doc);
        c_.lblTotalLinhas2->setText(doc.total_legendas_txt);
    }
    if (mudancas & (analise::Mudanca::legendas | analise::Mudanca::seleccao_legenda))
        seleccionar_linha_lista(*c_.lvEditorLegendas, editor_.legenda_seleccionada());
    if (mudancas.testFlag(analise::Mudanca::painel)) {
        c_.lstsugestoes->clear();
        const analise::EstadoPainel& p = editor_.estado_painel();
        c_.lstsugestoes->addItems(p.sugestoes);
        c_.lstsugestoes->setCurrentRow(static_cast<int>(p.sugestao));
        c_.lstsugestoes->setToolTip(p.dica_sugestoes.toHtmlEscaped());
        c_.lstsugestoes->setEnabled(p.sugestoes_activas);
        c_.btnCorrigir->setEnabled(p.corrigir_activo);
        c_.btnIgnorar->setEnabled(p.ignorar_activo);
        c_.cmbautocorrigir->setEnabled(p.autocorrigir_activo);
        c_.cmbErro_anterior->setEnabled(p.passos_activos);
        c_.cmbErro_proximo->setEnabled(p.passos_activos);
        if (!p.ignorar_sempre_visivel)
            c_.btnIgnorarSempre->setVisible(false);
        c_.btnGuardar->setText(com_atalho(editor_.legenda_guardar()));
        c_.btnGuardar->setEnabled(editor_.guardar_activo());
        // The run's positions belong to the text it read: nothing is typed meanwhile.
        c_.TntRichEdit1->setReadOnly(editor_.analise_a_decorrer());
        if (p.estado != analise::EstadoSugestoes::activo)
            c_.lblSugestao3->clear();
    }
    a_desenhar_ = false;
}

void PainelEditor::erros_trocados(const analise::TrocaLinhas& troca)
{
    // Rows that go move the current row: the presenter says which one is selected.
    const QScopedValueRollback a_desenhar(a_desenhar_, true);
    c_.modelo_erros->trocar(editor_.erros(), troca);
}

void PainelEditor::legendas_trocadas(const analise::TrocaLinhas& troca)
{
    const QScopedValueRollback a_desenhar(a_desenhar_, true);
    const analise::Documento& doc = janela_.documento();
    c_.modelo_legendas->trocar(doc, troca);
    // A subtitle that went may shorten the count the line numbers are padded to.
    c_.modelo_erros->definir_total(doc.total_legendas_txt);
    c_.lblTotalLinhas2->setText(doc.total_legendas_txt);
}

// ---- analise::AvisosEditor ------------------------------------------------------------------

void PainelEditor::mostrar_mensagem(const QString& texto)
{
    janela_.mostrar_mensagem(texto);
}

bool PainelEditor::perguntar(const QString& texto)
{
    QMessageBox m(QMessageBox::Question, descodificar_literal(textos::txt_titulo_informacao), texto,
                  QMessageBox::Yes | QMessageBox::No, c_.gpEditor->window());
    m.setTextFormat(Qt::PlainText);
    m.setDefaultButton(QMessageBox::No);
    return m.exec() == QMessageBox::Yes;
}

analise::RespostaAlteracoes PainelEditor::perguntar_alteracoes(const QString& texto)
{
    return ui::perguntar_alteracoes(c_.gpEditor->window(),
                                    descodificar_literal(textos::txt_titulo_informacao), texto,
                                    QMessageBox::Save);
}

void PainelEditor::copiar_texto(const QString& texto)
{
    QApplication::clipboard()->setText(texto);
}

void PainelEditor::executar_programa(const QString& ficheiro, const QStringList& argumentos)
{
    const auto r = servicos::executar_ficheiro(ficheiro, argumentos);
    if (!r.ok())
        janela_.mostrar_mensagem(r.erro().mensagem);
}

void PainelEditor::abrir_frame_adicionar()
{
    // The add-word frame belongs to the window's frames; it reads obter_palavra_txt.
    janela_.abrir_frame_adicionar(editor_.obter_palavra_txt());
}

} // namespace ui
