// The main window's roads to a subtitle: the open dialog, drops, archives, the command line's file.
#include "controlos/ajustar_colunas.h"
#include "controlos/editor_unicode.h"
#include "controlos/largador_ficheiros.h"
#include "legendas/abrir_arquivo.h"
#include "legendas/abrir_legenda.h"
#include "services/ficheiros.h"
#include "services/morvanti_scrambler.h"
#include "textos/legendas.h"
#include "textos/ui.h"
#include "ui/abrir_legenda_dialogo.h"
#include "ui/listagem_zip.h"
#include "ui/painel_editor.h"
#include "ui/uPrincipal.h"
#include "ui/video_info.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>
#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace ui {

namespace {

using servicos::descodificar_literal;

} // namespace

// ---- Opening files ------------------------------------------------------------------------------

void TfrmPrincipal::limpar_tudo()
{
    // Empties every label, list and editor field and disables the previous and next error buttons.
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
    e.lvEditorLegendas->clear();
    e.TntRichEdit1->clear();
    e.btnPlay->setVisible(true);
    vista_.resultado.lblOutrosErros->setVisible(false);
    update();
}

// Despite the name, it shows the main correction controls, shows the autocorrect button only in
// advanced mode and collapses the details view.
void TfrmPrincipal::EsconderOpcoesAvancadas()
{
    const ControlosEditor& e = vista_.editor;
    for (QWidget* w : std::initializer_list<QWidget*>{
             vista_.resultado.painel_resultado, e.lblsugestao, e.lstsugestoes, e.TntRichEdit1,
             e.btnCorrigir, e.btnIgnorar, vista_.resultado.lblresultado, e.lvEditorLegendas,
             e.btnGuardar}) {
        w->setVisible(true);
    }
    e.cmbautocorrigir->setVisible(definicoes_.modo_avancado); // an advanced tool
    // Unchecking may already run the layout through toggled; the explicit call covers a box that
    // was already unchecked.
    vista_.exame.chkDetalhes->setChecked(false);
    layout_sem_detalhes(vista_);
}

void TfrmPrincipal::esconder_lista_erros()
{
    vista_.resultado.lvErros->setVisible(false);
    vista_.resultado.painel_resultado->setVisible(true);
    vista_.resultado.painel_resultado->raise();
}

// The result panel is hidden after the editor pane has enabled its step buttons.
void TfrmPrincipal::mostrar_lista_erros()
{
    painel_editor_->editor().activar_passos();
    vista_.resultado.painel_resultado->setVisible(false);
}

void TfrmPrincipal::abrir_ficheiro(const QString& caminho)
{
    QTreeWidget* legendas = vista_.editor.lvEditorLegendas;
    if (analise_em_curso()) {
        // The worker reads its own copy, but the window's rows belong to the run: refuse.
        mostrar_mensagem(descodificar_literal(textos::txt_msg_analise_a_decorrer));
        return;
    }
    QString ficheiro = caminho;
    std::optional<analise::EntradaLegenda> entrada; // the archive's entry, when it is one
    switch (analise::abrir_ficheiro(caminho)) {
    case analise::TipoAbertura::nenhum:
        return;
    case analise::TipoAbertura::video:
        // A video only opens its information window; the open subtitle is kept.
        Tfrm_VideoInfo::mostrar(*this).obter_info_avi(caminho);
        return;
    case analise::TipoAbertura::arquivo: {
        // The document is left alone until the entry's copy is there to be opened; a quiet
        // run never waits for a choice.
        analise::OpcoesAbertura opcoes;
        opcoes.modo_avancado = definicoes_.modo_avancado;
        // The user picks an entry through escolher_entrada_arquivo; on success the path of its
        // extracted copy replaces the file to read.
        const auto copia = analise::ler_str_zip(caminho, opcoes, escolher_entrada_arquivo());
        if (!copia) {
            mostrar_mensagem(copia.erro().mensagem);
            return;
        }
        ficheiro = copia->copia;
        entrada = copia->entrada;
        break;
    }
    case analise::TipoAbertura::legenda:
        break;
    }
    // Read before anything is cleared, so a failed read leaves the current document, lists and
    // labels as they were.
    std::optional<analise::Documento> documento = ler_legenda(ficheiro);
    if (!documento) {
        return;
    }
    if (entrada) { // saves go beside the archive, not into the hidden copy
        documento->arquivo_origem = caminho;
        documento->entrada_origem = entrada->ficheiro;
    }
    // Clearing happens only once a new document is in hand.
    EsconderOpcoesAvancadas();
    esconder_lista_erros();
    limpar_tudo();
    AbrirFicheiroLegenda(std::move(*documento), ficheiro);
    // When rows exist, their columns are fitted and the first row is selected.
    if (legendas->topLevelItemCount() > 0) {
        controlos::ajustar_colunas(*legendas, static_cast<int>(controlos::ModoColuna::maior));
        legendas->setCurrentItem(legendas->topLevelItem(0));
    }
}

std::optional<analise::Documento> TfrmPrincipal::ler_legenda(const QString& ficheiro)
{
    analise::OpcoesAbertura opcoes;
    opcoes.modo_avancado = definicoes_.modo_avancado;
    auto r = analise::AbrirFicheiroLegenda(ficheiro, opcoes);
    if (!r.ok()) {
        // A refused file changes nothing: the open document stays whole, with its title,
        // lists and labels.
        if (static_cast<analise::ErroAbertura>(r.erro().codigo) !=
            analise::ErroAbertura::inexistente) {
            mostrar_mensagem(r.erro().mensagem);
        }
        return std::nullopt;
    }
    return std::move(r).valor();
}

// limpar_legendas_menu sets the default title and disables Examinar; the lines after it replace
// the title with the file name and enable Examinar again.
void TfrmPrincipal::AbrirFicheiroLegenda(analise::Documento documento, const QString& caminho)
{
    const ControlosInformacao& i = vista_.informacao;
    vista_.editor.TntRichEdit1->clear();
    documento_ = std::move(documento);
    limpar_legendas_menu();
    i.lblformato->setText(descodificar_literal(textos::txt_rotulo_formato));
    i.lblformato2->setText(documento_.formato_legenda.toLower());
    i.lblCharSet->setText(descodificar_literal(textos::txt_rotulo_codificacao));
    i.lblCharSet2->setText(analise::nome_codificacao_legenda(documento_.codificacao_legenda));
    i.lblTamanho->setText(descodificar_literal(textos::txt_rotulo_tamanho));
    // The byte count goes through tamanho_legivel as text before it is shown.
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
    vista_.editor.lvEditorLegendas->clear();
    painel_editor_->editor().documento_carregado(); // the editor pane fills both lists
    vista_.resultado.lblOutrosErros->setVisible(!documento_.outros_erros_msgs.isEmpty());
    if (const QString aviso = analise::aviso_tempos_ilegiveis(documento_); !aviso.isEmpty()) {
        mostrar_mensagem(aviso);
    }
    // The update check runs at most once per session: the tag is set on the first open and never
    // cleared here.
    if (definicoes_.procurar_actualizacoes && !tmrUpdates_tag_) {
        tmrUpdates_tag_ = true;
        tmrUpdatesTimer();
    }
}

void TfrmPrincipal::ligar_largadas()
{
    // Files from one drop arrive one call at a time. The lambda gathers them in its own nomes, and
    // when nr_actual reaches nr_ficheiros (the third of three, say) it passes the batch on and
    // std::exchange empties nomes for the next drop.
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
}

// The first dropped file whose suffix does not match ponto_rar is opened and ends the scan.
// Matching names are held, the last one seen before that point winning, and it is opened after the
// loop. For example, two matching archives x and y lead to y being opened.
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
        // The suffix is compared with its leading dot and ignoring case, so upper- and lower-case
        // extensions both match.
        if ((u"."_s + info.suffix()).compare(ponto_rar, Qt::CaseInsensitive) != 0) {
            abrir_ficheiro(nome);
            break;
        }
        rar = nome;
    }
    // Recorded even when empty, so a drop with no matching archive clears the previous name.
    ultimo_rar_largado_ = rar;
    if (!rar.isEmpty()) {
        abrir_ficheiro(rar);
    }
}

// Returns a callable, not a choice; ler_str_zip calls it with the archive's entries, and it shows
// the listing dialog over this window.
analise::EscolherEntrada TfrmPrincipal::escolher_entrada_arquivo()
{
    return [this](const QList<analise::EntradaLegenda>& entradas) {
        return TformListagemZip::escolher(*this, entradas);
    };
}

void TfrmPrincipal::btnSeleccionarClick()
{
    if (!pergunta_legenda_alterada_avancar(descodificar_literal(textos::txt_marca_fecho))) {
        return;
    }
    const std::optional<QString> ficheiro = abrir_legenda_dialogo(this);
    if (!ficheiro) {
        return;
    }
    std::optional<analise::Documento> documento = ler_legenda(*ficheiro);
    if (!documento) {
        return;
    }
    // Unlike opening by name: the correction controls stay as they are.
    limpar_tudo();
    AbrirFicheiroLegenda(std::move(*documento), *ficheiro);
    esconder_lista_erros();
    controlos::ajustar_colunas(*vista_.editor.lvEditorLegendas,
                               static_cast<int>(controlos::ModoColuna::maior));
}

void TfrmPrincipal::btnVideoinfoClick()
{
    Tfrm_VideoInfo::mostrar(*this);
}

} // namespace ui
