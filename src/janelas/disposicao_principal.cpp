#include "janelas/disposicao_principal.h"

#include "controlos/editor_unicode.h"
#include "janelas/glifos.h"
#include "janelas/modelos_listas.h"
#include "janelas/rotulos.h"
#include "services/morvanti_scrambler.h"
#include "textos/ui.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QListWidget>
#include <QMainWindow>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QToolButton>
#include <QTreeView>
#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace ui {

namespace {

using servicos::descodificar_literal;

constexpr int topo_gbExamina = 0;        // inside the window: its border is not cut
constexpr int topo_opcoes = 92;          // top of gbDeteccao and gbErros
constexpr int topo_lista_detalhes = 263; // gbListaErros in the detailed layout
constexpr int topo_editor = 222;         // gpEditor in the compact layout
constexpr int altura_lista_erros = 128;
constexpr int margem_px = 8;
constexpr int largura_util_px = 604;
constexpr int margem_painel_resultado_px = 14;
constexpr int progresso_inicial = 50;
constexpr int progresso_maximo = 100;

template <typename B>
B* botao(QWidget* pai, const QString& nome, const QRect& g, const QString& texto = {})
{
    auto* b = new B(pai);
    b->setObjectName(nome);
    b->setGeometry(g);
    b->setText(texto);
    return b;
}

// A report-style list over `modelo`, which it owns; the model names the columns.
QTreeView* lista_relatorio(QWidget* pai, const QString& nome, QAbstractItemModel* modelo)
{
    auto* lv = new QTreeView(pai);
    lv->setObjectName(nome);
    modelo->setParent(lv);
    lv->setModel(modelo);
    lv->setRootIsDecorated(false);
    lv->setUniformRowHeights(true);
    lv->setAllColumnsShowFocus(true);
    lv->setSelectionMode(QAbstractItemView::SingleSelection);
    lv->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lv->header()->setStretchLastSection(false);
    return lv;
}

ControlosCategorias construir_opcoes(QWidget* centro)
{
    ControlosCategorias o;
    o.gbDeteccao = new QGroupBox(u"Detecção do brasileiro"_s, centro);
    o.gbDeteccao->setObjectName(u"gbDeteccao"_s);
    o.gbErros = new QGroupBox(u"Erros"_s, centro);
    o.gbErros->setObjectName(u"gbErros"_s);
    for (const DefinicaoCaixa& d : tabela_caixas()) {
        auto* c = new QCheckBox(QString::fromUtf16(d.legenda),
                                d.grupo == Grupo::deteccao ? o.gbDeteccao : o.gbErros);
        c->setObjectName(QString::fromUtf16(d.nome));
        c->setChecked(d.marcada);
        c->setVisible(d.visibilidade == Visibilidade::visivel);
        o.caixas[static_cast<std::size_t>(d.caixa)] = c;
    }
    return o;
}

ControlosEditor construir_editor(QWidget* centro)
{
    ControlosEditor e;
    e.gpEditor = new QGroupBox(u"Editar legenda"_s, centro);
    e.gpEditor->setObjectName(u"gpEditor"_s);
    e.gpEditor->setGeometry(margem_px, topo_editor, largura_util_px - margem_px, 174);
    QWidget* painel = new QWidget(e.gpEditor);
    e.painel_editor = painel;
    painel->setObjectName(u"painel_editor"_s);
    painel->setGeometry(4, 14, e.gpEditor->width() - 8, e.gpEditor->height() - 18);

    e.TntRichEdit1 = new controlos::EditorUnicode(painel);
    e.TntRichEdit1->setObjectName(u"TntRichEdit1"_s);
    e.TntRichEdit1->setGeometry(4, 2, 360, 92);
    e.lblsugestao = rotulo(painel, {370, 2, 150, 14}, u"Sugestões:"_s);
    e.lblSugestao3 = rotulo(painel, {4, 98, 258, 14});
    e.lstsugestoes = new QListWidget(painel);
    e.lstsugestoes->setObjectName(u"lstsugestoes"_s);
    e.lstsugestoes->setGeometry(370, 18, 214, 76);
    const int y = 118;
    e.cmbErro_anterior =
        botao<QToolButton>(painel, u"cmbErro_anterior"_s, {4, y, 104, 28}, u"&Erro anterior"_s);
    e.cmbErro_proximo =
        botao<QToolButton>(painel, u"cmbErro_proximo"_s, {110, y, 104, 28}, u"&Próximo erro"_s);
    for (QToolButton* b : {e.cmbErro_anterior, e.cmbErro_proximo}) {
        b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        b->setEnabled(false);
    }
    e.btnCorrigir = botao<QPushButton>(painel, u"btnCorrigir"_s, {218, y, 80, 28}, u"&Corrige"_s);
    e.btnIgnorar = botao<QPushButton>(painel, u"btnIgnorar"_s, {300, y, 80, 28}, u"&Ignorar"_s);
    e.btnIgnorarSempre =
        botao<QPushButton>(painel, u"btnIgnorarSempre"_s, {266, 94, 98, 22}, u"Ignorar sempre"_s);
    e.btnIgnorarSempre->setVisible(false);
    e.cmbautocorrigir = botao<QToolButton>(painel, u"cmbautocorrigir"_s, {384, y, 28, 28});
    e.btnPlay = botao<QToolButton>(painel, u"btnPlay"_s, {414, y, 28, 28});
    e.btnGuardar = botao<QPushButton>(painel, u"btnGuardar"_s, {446, y, 138, 28}, u"&Guardar"_s);
    for (QPushButton* b : {e.btnCorrigir, e.btnIgnorar, e.btnGuardar})
        b->setEnabled(false);
    dica(e.cmbErro_anterior, u"Ir para o erro anterior"_s);
    return e;
}

} // namespace

DisposicaoPrincipal construir_disposicao(QMainWindow& janela)
{
    DisposicaoPrincipal d;
    janela.setObjectName(u"frmPrincipal"_s);
    auto* centro = new QWidget(&janela);
    janela.setCentralWidget(centro);
    d.centro = centro;

    ControlosExame& x = d.exame;
    x.gbExamina = new QGroupBox(centro);
    x.gbExamina->setObjectName(u"gbExamina"_s);
    x.gbExamina->setGeometry(margem_px, topo_gbExamina, largura_util_px - margem_px, 92);

    x.GroupBox1 = new QGroupBox(u"Tipo de análise"_s, x.gbExamina);
    x.GroupBox1->setGeometry(6, 12, 248, 48);
    x.cboPerfil = new QComboBox(x.GroupBox1);
    x.cboPerfil->setObjectName(u"cboPerfil"_s);
    x.cboPerfil->setGeometry(8, 18, 134, 22);
    for (int i = 0; i < n_perfis; ++i) {
        x.cboPerfil->addItem(nome_perfil(i));
    }
    x.Button1 = botao<QPushButton>(x.GroupBox1, u"Button1"_s, {146, 18, 22, 22}, u"?"_s);
    x.chkDetalhes = new QCheckBox(u"detalhes"_s, x.GroupBox1);
    x.chkDetalhes->setObjectName(u"chkDetalhes"_s);
    x.chkDetalhes->setGeometry(172, 19, 74, 20);

    x.btnSeleccionar =
        botao<QPushButton>(x.gbExamina, u"btnSeleccionar"_s, {260, 14, 108, 30}, u"&Seleccionar"_s);
    x.cmdExaminar = botao<QPushButton>(x.gbExamina, u"cmdExaminar"_s, {260, 48, 108, 30},
                                       descodificar_literal(textos::txt_botao_examinar));
    x.btnOpcoes = botao<QToolButton>(x.gbExamina, u"btnOpcoes"_s, {372, 14, 24, 24});
    x.btnAcerca = botao<QToolButton>(x.gbExamina, u"btnAcerca"_s, {372, 42, 24, 24});
    x.btnConverter = botao<QToolButton>(x.gbExamina, u"btnConverter"_s, {372, 70, 24, 24});
    x.btnConverter->setVisible(false); // the converter is never offered from here
    x.btnVideoinfo = botao<QToolButton>(x.gbExamina, u"btnVideoinfo"_s, {372, 70, 24, 24});
    x.btnVideoinfo->setVisible(false); // nor is the video window
    x.pbGeral = new QProgressBar(x.gbExamina);
    x.pbGeral->setObjectName(u"pbGeral"_s);
    x.pbGeral->setGeometry(6, 66, 248, 14);
    x.pbGeral->setTextVisible(false);

    ControlosInformacao& i = d.informacao;
    i.GroupBox11 = new QGroupBox(u"Informações"_s, x.gbExamina);
    i.GroupBox11->setObjectName(u"GroupBox11"_s);
    i.GroupBox11->setGeometry(400, 8, 192, 80);
    const int x2 = 100;
    i.lblformato = rotulo(i.GroupBox11, {6, 16, 92, 14});
    i.lblformato2 = rotulo(i.GroupBox11, {x2, 16, 88, 14});
    i.lblCharSet = rotulo(i.GroupBox11, {6, 31, 92, 14});
    i.lblCharSet2 = rotulo(i.GroupBox11, {x2, 31, 88, 14});
    i.lblTamanho = rotulo(i.GroupBox11, {6, 46, 92, 14});
    i.lblTamanho2 = rotulo(i.GroupBox11, {x2, 46, 88, 14});
    i.lblTotalLinhas = rotulo(i.GroupBox11, {6, 61, 92, 14});
    i.lblTotalLinhas2 = rotulo(i.GroupBox11, {x2, 61, 88, 14});

    d.categorias = construir_opcoes(centro);

    ControlosResultado& r = d.resultado;
    r.gbListaErros = new QGroupBox(u"Lista de erros"_s, centro);
    r.gbListaErros->setObjectName(u"gbListaErros"_s);
    r.gbListaErros->setGeometry(margem_px, topo_lista_detalhes, largura_util_px - margem_px,
                                altura_lista_erros);
    r.modelo_erros = new ModeloOcorrencias(nullptr);
    r.lvErros = lista_relatorio(r.gbListaErros, u"lvErros"_s, r.modelo_erros);
    r.lvErros->setGeometry(6, 16, r.gbListaErros->width() - 12, 88);
    // The result panel lies over the list when there is nothing to list.
    r.painel_resultado = rotulo(r.gbListaErros,
                                {r.lvErros->x(), r.lvErros->y(), r.lvErros->width(),
                                 r.lvErros->height() - margem_painel_resultado_px},
                                descodificar_literal(textos::txt_nada_detectado));
    r.painel_resultado->setObjectName(descodificar_literal(textos::txt_nome_painel));
    r.painel_resultado->setFrameShape(QFrame::Panel);
    r.painel_resultado->setFrameShadow(QFrame::Raised);
    r.painel_resultado->setAlignment(Qt::AlignCenter);
    r.lblresultado = rotulo(r.gbListaErros, {6, 106, 584, 16});
    r.lblresultado->setObjectName(u"lblresultado"_s);
    // Shown after a load only; a run hides it before the result label gets its text. A link, so
    // the mouse and the keyboard (Tab, then Enter) can open it.
    r.lblOutrosErros =
        new QLabel(u"<a href=\"#outros\">Foram encontrados outros erros</a>"_s, r.gbListaErros);
    r.lblOutrosErros->setObjectName(u"lblOutrosErros"_s);
    r.lblOutrosErros->setTextFormat(Qt::RichText);
    r.lblOutrosErros->setTextInteractionFlags(Qt::LinksAccessibleByMouse |
                                              Qt::LinksAccessibleByKeyboard);
    r.lblOutrosErros->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    r.lblOutrosErros->setGeometry(r.lblresultado->x(), r.lblresultado->y(), r.lblresultado->width(),
                                  r.lblresultado->height());
    r.lblOutrosErros->setVisible(false);

    ControlosEditor& e = d.editor;
    e = construir_editor(centro);
    e.modelo_legendas = new ModeloLegendas(nullptr);
    e.lvEditorLegendas = lista_relatorio(centro, u"lvEditorLegendas"_s, e.modelo_legendas);
    e.lvEditorLegendas->setGeometry(margem_px, 400, largura_util_px - margem_px, 118);
    e.lvErros = r.lvErros;
    e.modelo_erros = r.modelo_erros;
    e.lblTotalLinhas2 = i.lblTotalLinhas2;
    e.chkDicionario = d.categorias.caixa(Caixa::chkDicionario);
    return d;
}

// The option groups sized to their captions in the window's font, so that none is cut: the
// widest captions of "Erros" share one column, the others the second.
void dispor_opcoes(const ControlosCategorias& categorias)
{
    constexpr int altura_grupo = 168;
    constexpr int altura_linha = 15;
    constexpr int topo_linhas = 16;
    constexpr int margem_grupo = 8;
    constexpr int espaco_px = 4;
    QList<QCheckBox*> deteccao;
    QList<QCheckBox*> erros;
    for (const DefinicaoCaixa& d : tabela_caixas()) {
        (d.grupo == Grupo::deteccao ? deteccao : erros).append(categorias.caixa(d.caixa));
    }
    const auto largura = [](const QList<QCheckBox*>& caixas) {
        int l = 0;
        for (const QCheckBox* c : caixas) {
            l = std::max(l, c->sizeHint().width());
        }
        return l;
    };
    const auto empilhar = [](const QList<QCheckBox*>& caixas, int x, int l) {
        int y = topo_linhas;
        for (QCheckBox* c : caixas) {
            c->setGeometry(x, y, l, altura_linha);
            y += altura_linha;
        }
    };

    QGroupBox* gbDeteccao = categorias.gbDeteccao;
    QGroupBox* gbErros = categorias.gbErros;
    const int l_deteccao = largura(deteccao);
    gbDeteccao->setGeometry(margem_px, topo_opcoes, l_deteccao + 2 * margem_grupo, altura_grupo);
    empilhar(deteccao, margem_grupo, l_deteccao);

    const int x_erros = gbDeteccao->x() + gbDeteccao->width() + espaco_px;
    gbErros->setGeometry(x_erros, topo_opcoes, largura_util_px - x_erros, altura_grupo);
    const int l_larga = largura(erros);
    const int l_estreita = gbErros->width() - 2 * margem_grupo - espaco_px - l_larga;
    QList<QCheckBox*> largas;
    QList<QCheckBox*> estreitas;
    for (QCheckBox* c : erros) {
        (c->sizeHint().width() > l_estreita ? largas : estreitas).append(c);
    }
    empilhar(largas, margem_grupo, l_larga);
    empilhar(estreitas, margem_grupo + l_larga + espaco_px, l_estreita);
}

void carregar_resource(const DisposicaoPrincipal& d, const QString& caminho_programa)
{
    const ControlosExame& x = d.exame;
    const ControlosEditor& e = d.editor;
    carregar_grafico_botao(*x.btnOpcoes, u"Opções"_s);
    carregar_grafico_botao(*x.btnConverter, u"Converter"_s);
    carregar_grafico_botao(*x.btnAcerca, u"Acerca"_s);
    carregar_grafico_botao(*x.btnSeleccionar, u"Seleccionar"_s);
    x.cmdExaminar->setIcon(
        carregar_bitmap_dll(caminho_programa, descodificar_literal(textos::txt_bmp_examinar)));
    carregar_grafico_botao(*e.btnCorrigir, descodificar_literal(textos::txt_bmp_corrige));
    carregar_grafico_botao(*e.btnGuardar, u"Guardar"_s);
    carregar_grafico_botao(*e.cmbErro_proximo, u"Proximo_erro"_s);
    carregar_grafico_botao(*e.cmbErro_anterior,
                           descodificar_literal(textos::txt_bmp_erro_anterior));
    carregar_grafico_botao(*e.cmbautocorrigir, descodificar_literal(textos::txt_bmp_autocorrigir));
    carregar_grafico_botao(*e.btnIgnorar, u"Ignorar_erro"_s);
    carregar_grafico_botao(*e.btnPlay, descodificar_literal(textos::txt_bmp_ouvir));
}

void hits(const DisposicaoPrincipal& d)
{
    dica(d.exame.cmdExaminar, descodificar_literal(textos::txt_dica_examinar));
    dica(d.exame.btnOpcoes, descodificar_literal(textos::txt_dica_opcoes));
    dica(d.editor.btnGuardar, descodificar_literal(textos::txt_dica_guardar));
    dica(d.exame.btnConverter, descodificar_literal(textos::txt_dica_converter));
    dica(d.editor.lstsugestoes, {});
    dica(d.editor.cmbautocorrigir, descodificar_literal(textos::txt_dica_autocorrigir));
    dica(d.editor.btnIgnorar, descodificar_literal(textos::txt_dica_ignorar));
}

void barraProgresso(QMainWindow& janela, DisposicaoPrincipal& d)
{
    ControlosEstado& s = d.estado;
    s.painel_estado_0 = new QLabel(descodificar_literal(textos::txt_barra_estado));
    s.painel_estado_0->setTextFormat(Qt::PlainText);
    s.painel_estado_0->setMinimumWidth(largura_janela_px - 40);
    s.painel_estado_1 = new QLabel;
    janela.statusBar()->addWidget(s.painel_estado_0, 1);
    janela.statusBar()->addWidget(s.painel_estado_1);
    janela.statusBar()->setSizeGripEnabled(false);
    d.exame.pbGeral->setMaximum(progresso_maximo);
    d.exame.pbGeral->setValue(progresso_inicial);
}

void layout_com_detalhes(const DisposicaoPrincipal& d)
{
    d.categorias.gbDeteccao->setVisible(true);
    d.categorias.gbErros->setVisible(true);
    QGroupBox* lista = d.resultado.gbListaErros;
    lista->move(lista->x(), topo_lista_detalhes);
    d.editor.gpEditor->setVisible(false);
}

void layout_sem_detalhes(const DisposicaoPrincipal& d)
{
    QGroupBox* lista = d.resultado.gbListaErros;
    lista->move(lista->x(), d.categorias.gbDeteccao->y());
    d.categorias.gbDeteccao->setVisible(false);
    d.categorias.gbErros->setVisible(false);
    d.editor.gpEditor->setVisible(true);
    d.editor.gpEditor->move(lista->x(), topo_editor);
}

QRect area_frames(const DisposicaoPrincipal& d)
{
    // The window's layout places the central widget above the status bar; before the window is
    // first shown it has not done so yet.
    if (QLayout* disposicao = d.centro->window()->layout()) {
        disposicao->activate();
    }
    const QRect painel = d.exame.gbExamina->geometry();
    return {painel.x(), painel.y(), painel.width(), d.centro->height() - painel.y()};
}

void opcoes_sobre_frames(const DisposicaoPrincipal& d, bool sobre)
{
    QToolButton* opcoes = d.exame.btnOpcoes;
    QWidget* painel = d.exame.gbExamina;
    QWidget* pai = sobre ? d.centro : painel;
    if (opcoes->parentWidget() == pai) {
        return;
    }
    const QPoint no_centro = opcoes->mapTo(d.centro, QPoint(0, 0));
    const bool visivel = !opcoes->isHidden();
    opcoes->setParent(pai);
    opcoes->move(sobre ? no_centro : no_centro - painel->pos());
    opcoes->setVisible(visivel);
}

void voltar_disposicao_compacta(const DisposicaoPrincipal& d)
{
    d.categorias.gbDeteccao->setVisible(false);
    d.categorias.gbErros->setVisible(false);
    d.editor.gpEditor->setVisible(true);
    d.exame.gbExamina->setVisible(true);
    QGroupBox* lista = d.resultado.gbListaErros;
    lista->move(lista->x(), d.categorias.gbDeteccao->y());
}

} // namespace ui
