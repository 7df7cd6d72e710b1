#include "janelas/painel_editor.h"

#include "controlos/editor_unicode.h"
#include "janelas/editor_texto.h"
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
#include <QScrollBar>
#include <QTextCursor>
#include <QToolButton>
#include <QTreeWidget>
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
void seleccionar_linha_lista(QTreeWidget& lista, qsizetype indice)
{
    if (indice < 0 || indice >= lista.topLevelItemCount()) {
        lista.setCurrentItem(nullptr);
        lista.clearSelection();
        return;
    }
    QTreeWidgetItem* item = lista.topLevelItem(static_cast<int>(indice));
    lista.setCurrentItem(item);
    const QRect r = lista.visualItemRect(item);
    QScrollBar* barra = lista.verticalScrollBar();
    if (barra && lista.verticalScrollMode() == QAbstractItemView::ScrollPerPixel)
        barra->setValue(barra->value() + r.top() - margem_rolar_px);
    else
        lista.scrollToItem(item, QAbstractItemView::PositionAtCenter);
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
    connect(c_.lvErros, &QTreeWidget::currentItemChanged, this, [this] {
        if (!a_desenhar_)
            editor_.seleccionar_erro(c_.lvErros->indexOfTopLevelItem(c_.lvErros->currentItem()));
    });
    connect(c_.lvErros, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item) {
        tratar([&] {
            editor_.seleccionar_erro(c_.lvErros->indexOfTopLevelItem(item));
            editor_.abrir_erro_seleccionado();
            c_.TntRichEdit1->setFocus(); // abrir_editor_legendas
        });
    });
    c_.lvErros->installEventFilter(this);

    connect(c_.lvEditorLegendas, &QTreeWidget::itemClicked, this,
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
            editor_.seleccionar_erro(c_.lvErros->indexOfTopLevelItem(c_.lvErros->currentItem()));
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

void PainelEditor::lvEditorLegendasClick(QTreeWidgetItem* item)
{
    tratar([&] {
        editor_.mostrar_legenda(c_.lvEditorLegendas->indexOfTopLevelItem(item));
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

QString PainelEditor::texto_editor() const
{
    return ler_texto_editor(*c_.TntRichEdit1);
}

void PainelEditor::mostrar_texto(const QString& texto)
{
    escrever_texto_editor(*c_.TntRichEdit1, texto);
}

void PainelEditor::destacar_erro(qsizetype inicio, qsizetype comprimento)
{
    // The error stays selected ("&Adicionar" takes the selection); the selection colours keep
    // it red.
    formatar_trecho(*c_.TntRichEdit1, inicio, comprimento, Qt::red, true);
}

void PainelEditor::substituir_erro(qsizetype inicio, qsizetype comprimento, const QString& por)
{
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
    if (mudancas.testFlag(analise::Mudanca::erros)) {
        c_.lvErros->clear();
        QList<QTreeWidgetItem*> itens;
        for (const analise::Ocorrencia& l : editor_.erros())
            itens.append(new QTreeWidgetItem(
                QStringList{analise::texto_linha(l.linha, doc.total_legendas_txt),
                            analise::formatar_posicao(l.posicao), l.mensagem_erro, l.palavra_erro,
                            l.sugestao}));
        c_.lvErros->addTopLevelItems(itens);
    }
    if (mudancas & (analise::Mudanca::erros | analise::Mudanca::seleccao_erro))
        seleccionar_linha_lista(*c_.lvErros, editor_.erro_seleccionado_indice());
    if (mudancas.testFlag(analise::Mudanca::legendas)) {
        // "Mensagem" follows the document; rows are rebuilt only when their count changed.
        const qsizetype n = analise::total_legendas(doc);
        if (c_.lvEditorLegendas->topLevelItemCount() != n) {
            c_.lvEditorLegendas->clear();
            QList<QTreeWidgetItem*> itens;
            for (qsizetype i = 0; i < n; ++i) {
                const analise::Legenda& l = doc.legendas.at(i);
                itens.append(new QTreeWidgetItem(
                    QStringList{l.numero.isEmpty() ? QString::number(i + 1) : l.numero,
                                l.inicio.texto(), l.fim.texto(), analise::texto_unido(l)}));
            }
            c_.lvEditorLegendas->addTopLevelItems(itens);
        }
        else {
            for (qsizetype i = 0; i < n; ++i) {
                QTreeWidgetItem* item = c_.lvEditorLegendas->topLevelItem(static_cast<int>(i));
                const analise::Legenda& l = doc.legendas.at(i);
                item->setText(0, l.numero.isEmpty() ? QString::number(i + 1) : l.numero);
                item->setText(3, analise::texto_unido(l));
            }
        }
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
