// The main window's layout: its widgets built at their places, the detailed and compact layouts.
#include "controlos/editor_unicode.h"
#include "services/morvanti_scrambler.h"
#include "textos/ui.h"
#include "ui/glifos.h"
#include "ui/rotulos.h"
#include "ui/uPrincipal.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QToolButton>
#include <QTreeWidget>
#include <algorithm>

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

template <typename B>
B* botao(QWidget* pai, const QString& nome, const QRect& g, const QString& texto = {})
{
    auto* b = new B(pai);
    b->setObjectName(nome);
    b->setGeometry(g);
    b->setText(texto);
    return b;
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
    cboPerfil->setGeometry(8, 18, 134, 22);
    for (int i = 0; i < n_perfis; ++i) {
        cboPerfil->addItem(nome_perfil(i));
    }
    Button1 = botao<QPushButton>(GroupBox1, u"Button1"_s, {146, 18, 22, 22}, u"?"_s);
    chkDetalhes = new QCheckBox(u"detalhes"_s, GroupBox1);
    chkDetalhes->setObjectName(u"chkDetalhes"_s);
    chkDetalhes->setGeometry(172, 19, 74, 20);

    btnSeleccionar =
        botao<QPushButton>(gbExamina, u"btnSeleccionar"_s, {260, 14, 108, 30}, u"&Seleccionar"_s);
    cmdExaminar = botao<QPushButton>(gbExamina, u"cmdExaminar"_s, {260, 48, 108, 30},
                                     descodificar_literal(textos::txt_botao_examinar));
    btnOpcoes = botao<QToolButton>(gbExamina, u"btnOpcoes"_s, {372, 14, 24, 24});
    btnAcerca = botao<QToolButton>(gbExamina, u"btnAcerca"_s, {372, 42, 24, 24});
    btnConverter = botao<QToolButton>(gbExamina, u"btnConverter"_s, {372, 70, 24, 24});
    btnConverter->setVisible(false); // the converter is never offered from here
    btnVideoinfo = botao<QToolButton>(gbExamina, u"btnVideoinfo"_s, {372, 70, 24, 24});
    btnVideoinfo->setVisible(false); // nor is the video window
    pbGeral = new QProgressBar(gbExamina);
    pbGeral->setObjectName(u"pbGeral"_s);
    pbGeral->setGeometry(6, 66, 248, 14);
    pbGeral->setTextVisible(false);

    GroupBox11 = new QGroupBox(u"Informações"_s, gbExamina);
    GroupBox11->setObjectName(u"GroupBox11"_s);
    GroupBox11->setGeometry(400, 8, 192, 80);
    const int x2 = 100;
    lblformato = rotulo(GroupBox11, {6, 16, 92, 14});
    lblformato2 = rotulo(GroupBox11, {x2, 16, 88, 14});
    lblCharSet = rotulo(GroupBox11, {6, 31, 92, 14});
    lblCharSet2 = rotulo(GroupBox11, {x2, 31, 88, 14});
    lblTamanho = rotulo(GroupBox11, {6, 46, 92, 14});
    lblTamanho2 = rotulo(GroupBox11, {x2, 46, 88, 14});
    lblTotalLinhas = rotulo(GroupBox11, {6, 61, 92, 14});
    lblTotalLinhas2 = rotulo(GroupBox11, {x2, 61, 88, 14});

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
    // Shown after a load only; a run hides it before the result label gets its text.
    lblOutrosErros = rotulo(gbListaErros, {384, 106, 200, 16}, u"Foram encontrados outros erros"_s);
    lblOutrosErros->setObjectName(u"lblOutrosErros"_s);
    lblOutrosErros->setVisible(false);

    construir_editor();

    lvEditorLegendas = lista_relatorio(centro, u"lvEditorLegendas"_s,
                                       {u"Nr"_s, u"Inicio"_s, u"Final"_s, u"Mensagem"_s});
    lvEditorLegendas->setGeometry(margem_px, 400, largura_util_px - margem_px, 118);
}

void TfrmPrincipal::construir_opcoes()
{
    QWidget* centro = centralWidget();
    gbDeteccao = new QGroupBox(u"Detecção do brasileiro"_s, centro);
    gbDeteccao->setObjectName(u"gbDeteccao"_s);
    gbErros = new QGroupBox(u"Erros"_s, centro);
    gbErros->setObjectName(u"gbErros"_s);
    for (const DefinicaoCaixa& d : tabela_caixas()) {
        auto* c = new QCheckBox(QString::fromUtf16(d.legenda),
                                d.grupo == Grupo::deteccao ? gbDeteccao : gbErros);
        c->setObjectName(QString::fromUtf16(d.nome));
        c->setChecked(d.marcada);
        c->setVisible(d.visibilidade == Visibilidade::visivel);
        caixas_[static_cast<std::size_t>(d.caixa)] = c;
        // A click by the user, never a change from code, switches the profile.
        connect(c, &QCheckBox::clicked, this, &TfrmPrincipal::perfil_click_manual);
    }
}

// The option groups sized to their captions in the window's font, so that none is cut: the
// widest captions of "Erros" share one column, the others the second.
void TfrmPrincipal::dispor_opcoes()
{
    constexpr int altura_grupo = 168;
    constexpr int altura_linha = 15;
    constexpr int topo_linhas = 16;
    constexpr int margem_grupo = 8;
    constexpr int espaco_px = 4;
    QList<QCheckBox*> deteccao;
    QList<QCheckBox*> erros;
    for (const DefinicaoCaixa& d : tabela_caixas()) {
        (d.grupo == Grupo::deteccao ? deteccao : erros).append(caixa(d.caixa));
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

void TfrmPrincipal::construir_editor()
{
    gpEditor = new QGroupBox(u"Editar legenda"_s, centralWidget());
    gpEditor->setObjectName(u"gpEditor"_s);
    gpEditor->setGeometry(margem_px, topo_editor, largura_util_px - margem_px, 174);
    painel_editor = new QWidget(gpEditor);
    painel_editor->setObjectName(u"painel_editor"_s);
    painel_editor->setGeometry(4, 14, gpEditor->width() - 8, gpEditor->height() - 18);

    TntRichEdit1 = new controlos::EditorUnicode(painel_editor);
    TntRichEdit1->setObjectName(u"TntRichEdit1"_s);
    TntRichEdit1->setGeometry(4, 2, 360, 92);
    lblsugestao = rotulo(painel_editor, {370, 2, 150, 14}, u"Sugestões:"_s);
    lblSugestao3 = rotulo(painel_editor, {4, 98, 258, 14});
    lstsugestoes = new QListWidget(painel_editor);
    lstsugestoes->setObjectName(u"lstsugestoes"_s);
    lstsugestoes->setGeometry(370, 18, 214, 76);
    const int y = 118;
    cmbErro_anterior = botao<QToolButton>(painel_editor, u"cmbErro_anterior"_s, {4, y, 104, 28},
                                          u"&Erro anterior"_s);
    cmbErro_proximo = botao<QToolButton>(painel_editor, u"cmbErro_proximo"_s, {110, y, 104, 28},
                                         u"&Próximo erro"_s);
    for (QToolButton* b : {cmbErro_anterior, cmbErro_proximo}) {
        b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        b->setEnabled(false);
    }
    btnCorrigir =
        botao<QPushButton>(painel_editor, u"btnCorrigir"_s, {218, y, 80, 28}, u"&Corrige"_s);
    btnIgnorar =
        botao<QPushButton>(painel_editor, u"btnIgnorar"_s, {300, y, 80, 28}, u"&Ignorar"_s);
    btnIgnorarSempre = botao<QPushButton>(painel_editor, u"btnIgnorarSempre"_s, {266, 94, 98, 22},
                                          u"Ignorar sempre"_s);
    btnIgnorarSempre->setVisible(false);
    cmbautocorrigir = botao<QToolButton>(painel_editor, u"cmbautocorrigir"_s, {384, y, 28, 28});
    btnPlay = botao<QToolButton>(painel_editor, u"btnPlay"_s, {414, y, 28, 28});
    btnGuardar =
        botao<QPushButton>(painel_editor, u"btnGuardar"_s, {446, y, 138, 28}, u"&Guardar"_s);
    for (QPushButton* b : {btnCorrigir, btnIgnorar, btnGuardar})
        b->setEnabled(false);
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

void TfrmPrincipal::layout_com_detalhes()
{
    gbDeteccao->setVisible(true);
    gbErros->setVisible(true);
    gbListaErros->move(gbListaErros->x(), topo_lista_detalhes);
    gpEditor->setVisible(false);
}

void TfrmPrincipal::layout_sem_detalhes()
{
    gbListaErros->move(gbListaErros->x(), gbDeteccao->y());
    gbDeteccao->setVisible(false);
    gbErros->setVisible(false);
    gpEditor->setVisible(true);
    gpEditor->move(gbListaErros->x(), topo_editor);
}

} // namespace ui
