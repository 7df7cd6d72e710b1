// The main window's roads to a subtitle: the open dialog, drops, archives, the command line's file.
#include "controlos/ajustar_colunas.h"
#include "controlos/editor_unicode.h"
#include "controlos/largador_ficheiros.h"
#include "janelas/abrir_legenda_dialogo.h"
#include "janelas/janela_principal.h"
#include "janelas/listagem_zip.h"
#include "janelas/modelos_listas.h"
#include "janelas/painel_editor.h"
#include "janelas/video_info.h"
#include "legendas/abrir_arquivo.h"
#include "legendas/abrir_legenda.h"
#include "services/ficheiros.h"
#include "services/morvanti_scrambler.h"
#include "textos/legendas.h"
#include "textos/ui.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QToolButton>
#include <QTreeView>
#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace ui {

namespace {

using servicos::descodificar_literal;

} // namespace

// ---- Opening files ------------------------------------------------------------------------------

void JanelaPrincipal::limpar_tudo()
{
    const ControlosInformacao& i = vista_.informacao;
    const ControlosEditor& e = vista_.editor;
    vista_.exame.pbGeral->setValue(0);
    vista_.resultado.lblresultado->setVisible(true);
    vista_.resultado.lblresultado->clear();
    for (QLabel* l : {i.lblformato, i.lblformato2, i.lblTamanho, i.lblTamanho2, e.lblSugestao3,
                      i.lblCharSet, i.lblCharSet2, i.lblTotalLinhas, i.lblTotalLinhas2}) {
        l->clear();
    }
    e.lstsugestoes->clear();
    e.cmbErro_anterior->setEnabled(false);
    e.cmbErro_proximo->setEnabled(false);
    painel_editor_->editor().limpar(); // nothing shown: nothing is written back later
    e.modelo_legendas->limpar();
    e.TntRichEdit1->clear();
    e.btnPlay->setVisible(true);
    vista_.resultado.lblOutrosErros->setVisible(false);
    update();
}

void JanelaPrincipal::EsconderOpcoesAvancadas()
{
    const ControlosEditor& e = vista_.editor;
    for (QWidget* w : std::initializer_list<QWidget*>{
             vista_.resultado.painel_resultado, e.TntRichEdit1, e.btnCorrigir, e.btnIgnorar,
             vista_.resultado.lblresultado, e.lvEditorLegendas, e.btnGuardar}) {
        w->setVisible(true);
    }
    // The suggestions come back in the dictionary panel's place: one caption at a time.
    mostrar_modo_dicionario(false);
    vista_.exame.chkDetalhes->setChecked(false);
    layout_sem_detalhes(vista_);
}

void JanelaPrincipal::esconder_lista_erros()
{
    vista_.resultado.lvErros->setVisible(false);
    vista_.resultado.painel_resultado->setVisible(true);
    vista_.resultado.painel_resultado->raise();
}

void JanelaPrincipal::mostrar_lista_erros()
{
    painel_editor_->editor().activar_passos();
    vista_.resultado.painel_resultado->setVisible(false);
}

bool JanelaPrincipal::recusar_se_ocupado()
{
    // The worker reads its own copy, but the window's rows belong to the run.
    if (analise_em_curso()) {
        mostrar_mensagem(descodificar_literal(textos::txt_msg_analise_a_decorrer));
        return true;
    }
    if (carga_em_curso()) {
        mostrar_mensagem(descodificar_literal(textos::txt_msg_carga_a_decorrer));
        return true;
    }
    return false;
}

void JanelaPrincipal::como_abrir(const QString& caminho)
{
    if (recusar_se_ocupado()) {
        return;
    }
    analise::PedidoCarga pedido;
    pedido.caminho = caminho;
    pedido.tipo = analise::como_abrir(caminho);
    pedido.opcoes.modo_avancado = definicoes_.modo_avancado;
    switch (pedido.tipo) {
    case analise::TipoAbertura::nenhum:
        return;
    case analise::TipoAbertura::video:
        JanelaInfoVideo::mostrar(*this).obter_info_avi(caminho);
        return;
    case analise::TipoAbertura::arquivo:
    case analise::TipoAbertura::legenda:
        // An archive's document is left alone until the entry's copy is there to be opened.
        break;
    }
    carregar(pedido, EstradaAbertura::por_nome);
}

bool JanelaPrincipal::carga_em_curso() const
{
    return carregador_ && carregador_->em_curso();
}

void JanelaPrincipal::carregar(const analise::PedidoCarga& pedido, EstradaAbertura estrada)
{
    estrada_carga_ = estrada;
    if (QFileInfo(pedido.caminho).size() <= limiar_carga_fundo_bytes) {
        carregador_->executar_aqui(pedido); // a small file: no flicker of disabled controls
        return;
    }
    if (carregador_->iniciar(pedido)) {
        mostrar_carga(true);
    }
}

void JanelaPrincipal::mostrar_carga(bool activa)
{
    QProgressBar* barra = vista_.exame.pbGeral;
    if (activa) {
        // Everything that would open, examine, edit or save while the file is read.
        desactivados_carga_.clear();
        for (QWidget* w : std::initializer_list<QWidget*>{
                 vista_.exame.btnSeleccionar, vista_.exame.cmdExaminar, vista_.exame.btnOpcoes,
                 vista_.editor.gpEditor, vista_.resultado.gbListaErros}) {
            if (w->isEnabled()) {
                w->setEnabled(false);
                desactivados_carga_.append(w);
            }
        }
        barra->setRange(0, 0); // a busy bar: reading gives no steps to count
        return;
    }
    for (const QPointer<QWidget>& w : std::as_const(desactivados_carga_)) {
        if (w) {
            w->setEnabled(true);
        }
    }
    desactivados_carga_.clear();
    barra->setRange(0, 100);
    barra->setValue(0);
}

std::optional<qsizetype>
JanelaPrincipal::escolher_entrada(const QList<analise::EntradaLegenda>& entradas)
{
    return TformListagemZip::escolher(*this, entradas);
}

void JanelaPrincipal::fim_carga(const analise::ResultadoCarga& resultado)
{
    mostrar_carga(false);
    const bool examinar = std::exchange(examinar_apos_carga_, false);
    if (fecho_pendente_) {
        emit carga_terminada();
        close();
        return;
    }
    if (!resultado.documento) {
        // A refused file changes nothing: the open document stays whole, with its title,
        // lists and labels. A missing file says nothing.
        if (!servicos::e_erro(resultado.erro, analise::ErroAbertura::inexistente)) {
            mostrar_mensagem(resultado.erro.mensagem);
        }
    }
    else if (estrada_carga_ == EstradaAbertura::por_nome) {
        QTreeView* legendas = vista_.editor.lvEditorLegendas;
        EsconderOpcoesAvancadas();
        esconder_lista_erros();
        limpar_tudo();
        AbrirFicheiroLegenda(*resultado.documento, resultado.ficheiro);
        if (legendas->model()->rowCount() > 0) {
            controlos::ajustar_colunas(*legendas, static_cast<int>(controlos::ModoColuna::maior));
            legendas->setCurrentIndex(legendas->model()->index(0, 0));
        }
    }
    else {
        // Unlike opening by name: the correction controls stay as they are.
        limpar_tudo();
        AbrirFicheiroLegenda(*resultado.documento, resultado.ficheiro);
        esconder_lista_erros();
        controlos::ajustar_colunas(*vista_.editor.lvEditorLegendas,
                                   static_cast<int>(controlos::ModoColuna::maior));
    }
    emit carga_terminada();
    if (examinar) {
        cmdExaminarClick();
    }
}

void JanelaPrincipal::AbrirFicheiroLegenda(analise::Documento documento, const QString& caminho)
{
    const ControlosInformacao& i = vista_.informacao;
    painel_editor_->editor().limpar(); // the old document's subtitle leaves the editor
    documento_ = std::move(documento);
    limpar_legendas_menu();
    i.lblformato->setText(descodificar_literal(textos::txt_rotulo_formato));
    i.lblformato2->setText(documento_.formato_legenda.toLower());
    i.lblCharSet->setText(descodificar_literal(textos::txt_rotulo_codificacao));
    i.lblCharSet2->setText(analise::nome_codificacao_legenda(documento_.codificacao_legenda));
    i.lblTamanho->setText(descodificar_literal(textos::txt_rotulo_tamanho));
    i.lblTamanho2->setText(servicos::tamanho_legivel(QString::number(documento_.tamanho_ficheiro)));
    setWindowTitle(descodificar_literal(textos::txt_prefixo_titulo) +
                   QFileInfo(caminho).fileName());
    vista_.exame.cmdExaminar->setEnabled(true);
    i.lblTotalLinhas->setText(descodificar_literal(textos::txt_rotulo_total));
    i.lblTotalLinhas2->setText(documento_.total_legendas_txt);
    i.GroupBox11->setVisible(true);
    if (definicoes_.mostrar_tradutor_ao_abrir) {
        mostrar_tradutor(caminho);
    }
    vista_.editor.modelo_legendas->limpar();
    painel_editor_->editor().documento_carregado(); // the editor pane fills both lists
    vista_.resultado.lblOutrosErros->setVisible(!documento_.outros_erros_msgs.isEmpty());
    if (const QString aviso = analise::aviso_tempos_ilegiveis(documento_); !aviso.isEmpty()) {
        mostrar_mensagem(aviso);
    }
    if (definicoes_.procurar_actualizacoes && !tmrUpdates_tag_) {
        tmrUpdates_tag_ = true;
        tmrUpdatesTimer();
    }
}

void JanelaPrincipal::ligar_largadas()
{
    largador_ = new controlos::LargadorFicheiros(this);
    // The component hands the files one by one; the window decides on the whole drop.
    largador_->on_add_file = [this, nomes = QStringList()](const QString& nome) mutable {
        nomes.append(nome);
        if (largador_->nr_actual() == largador_->nr_ficheiros()) {
            ficheiros_largados(std::exchange(nomes, {}));
        }
        return true;
    };
    largador_->set_target(this);
    // The editor takes drops of its own (text): its files take the same road.
    connect(vista_.editor.TntRichEdit1, &controlos::EditorUnicode::ficheirosLargados, largador_,
            &controlos::LargadorFicheiros::tratar_largada);
}

void JanelaPrincipal::ficheiros_largados(const QStringList& ficheiros)
{
    if (recusar_se_ocupado() || !pergunta_legenda_alterada_avancar({})) {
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
            como_abrir(nome);
            break;
        }
        rar = nome;
    }
    ultimo_rar_largado_ = rar;
    if (!rar.isEmpty()) {
        como_abrir(rar);
    }
}

void JanelaPrincipal::btnSeleccionarClick()
{
    if (!pergunta_legenda_alterada_avancar(descodificar_literal(textos::txt_marca_fecho))) {
        return;
    }
    const std::optional<QString> ficheiro = abrir_legenda_dialogo(this);
    if (!ficheiro || carga_em_curso()) {
        return;
    }
    analise::PedidoCarga pedido;
    pedido.caminho = *ficheiro;
    pedido.opcoes.modo_avancado = definicoes_.modo_avancado;
    carregar(pedido, EstradaAbertura::dialogo);
}

void JanelaPrincipal::btnVideoinfoClick()
{
    JanelaInfoVideo::mostrar(*this);
}

} // namespace ui
