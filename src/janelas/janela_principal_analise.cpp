// The main window's examination: starting and stopping a run, its progress, the rows and the
// verdict it delivers, and the state the window gets back when it ends.

#include "analysis/preparacao_analise.h"
#include "controlos/ajustar_colunas.h"
#include "controlos/editor_unicode.h"
#include "definicoes/opcoes_janela.h"
#include "janelas/glifos.h"
#include "janelas/janela_principal.h"
#include "janelas/modelos_listas.h"
#include "janelas/painel_dicionario.h"
#include "janelas/painel_editor.h"
#include "janelas/rotulos.h"
#include "services/ficheiros.h"
#include "services/morvanti_scrambler.h"
#include "textos/ui.h"

#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QToolButton>
#include <QTreeView>
#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace ui {

namespace {

using servicos::descodificar_literal;

// Lines of the other-errors text a message box shows; the rest is under its details.
constexpr qsizetype linhas_caixa_outros_erros = 30;

} // namespace

// ---- The examination ----------------------------------------------------------------------------

bool JanelaPrincipal::analise_em_curso() const
{
    return motor_ && motor_->em_execucao();
}

void JanelaPrincipal::botao_examinar()
{
    mostrar_botao_exame(textos::txt_botao_examinar, textos::txt_dica_examinar,
                        textos::txt_bmp_examinar);
    vista_.exame.btnSeleccionar->setEnabled(true);
}

void JanelaPrincipal::botao_parar()
{
    mostrar_botao_exame(textos::txt_botao_parar, textos::txt_dica_parar, textos::txt_bmp_parar);
}

void JanelaPrincipal::mostrar_botao_exame(const char16_t* texto, const char16_t* dica_botao,
                                          const char16_t* imagem)
{
    QPushButton* examinar = vista_.exame.cmdExaminar;
    examinar->setText(descodificar_literal(texto));
    dica(examinar, descodificar_literal(dica_botao));
    examinar->setIcon(
        carregar_bitmap_dll(arranque_.caminho_programa, descodificar_literal(imagem)));
}

void JanelaPrincipal::fim_bulk_update()
{
    if (em_bulk_update_) {
        vista_.resultado.lvErros->setUpdatesEnabled(true);
        vista_.editor.lvEditorLegendas->setUpdatesEnabled(true);
        em_bulk_update_ = false;
    }
}

void JanelaPrincipal::interromper_analise()
{
    if (motor_) {
        motor_->interromper();
    }
    vista_.exame.pbGeral->setValue(0);
    fim_bulk_update();
    botao_examinar();
}

void JanelaPrincipal::cmdExaminarClick()
{
    if (carga_em_curso()) {
        return; // the document is about to be replaced
    }
    documento_.outros_erros_msgs.clear();
    vista_.resultado.lblOutrosErros->setVisible(false);
    EsconderOpcoesAvancadas();
    if (vista_.exame.cmdExaminar->text().trimmed() ==
            descodificar_literal(textos::txt_botao_parar) ||
        analise_em_curso()) {
        interromper_analise();
        return;
    }
    vista_.resultado.lvErros->setVisible(false);
    vista_.exame.btnSeleccionar->setEnabled(false);
    botao_parar();
    painel_editor_->editor().iniciar_analise(); // before the snapshot: it reads the edited text
    analise::EntradaPreparacao entrada{
        documento_, opcoes_analise(), {}, {}, {}, false, false, {}, {}, {}};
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
    entrada.opcoes.cbBr = gpDicionario_->br();
    mostrar_modo_dicionario(entrada.opcoes.chkDicionario);
    analise::Preparacao preparacao = analise::preparar_analise(entrada);
    if (preparacao.erro_db) {
        // The run goes on without the user's rules, but never as if they had been read.
        mostrar_mensagem(preparacao.erro_db->mensagem);
    }
    sessao_palavras_.tabela = preparacao.instantaneo.regras;
    if (preparacao.erro_dicionario) {
        // The run goes on with the word files read before the failure.
        mostrar_mensagem(preparacao.erro_dicionario->mensagem);
    }
    motor_->definir_verificar_dicionario(std::move(preparacao.verificar_dicionario));
    painel_editor_->editor().definir_analise(preparacao.instantaneo.opcoes,
                                             preparacao.instantaneo.pares_maiusculas,
                                             preparacao.instantaneo.erros_ignorados);
    vista_.resultado.lblresultado->clear();
    esconder_lista_erros();
    vista_.exame.pbGeral->setVisible(true);
    // Never 0: a range of 0 is an endless busy bar.
    vista_.exame.pbGeral->setMaximum(std::max(1, vista_.editor.modelo_legendas->rowCount()));
    vista_.exame.pbGeral->setValue(0);
    vista_.resultado.lvErros->setUpdatesEnabled(false);
    vista_.editor.lvEditorLegendas->setUpdatesEnabled(false);
    em_bulk_update_ = true;
    motor_->iniciar(std::move(preparacao.instantaneo));
}

void JanelaPrincipal::lblOutrosErrosClick()
{
    const QString texto = analise::texto_outros_erros(documento_);
    const QStringList linhas = texto.split(u"\r\n"_s);
    if (linhas.size() <= linhas_caixa_outros_erros) {
        mostrar_mensagem(texto);
        return;
    }
    // A box never taller than the screen: the first lines, and every line under its details.
    ultima_mensagem_ = texto;
    if (mensagens_suprimidas_) {
        return;
    }
    QMessageBox m(QMessageBox::Information, descodificar_literal(textos::txt_titulo_mensagens),
                  linhas.first(linhas_caixa_outros_erros).join(u"\r\n"_s) + u"\r\n…"_s,
                  QMessageBox::Ok, this);
    m.setTextFormat(Qt::PlainText);
    m.setDetailedText(texto);
    m.exec();
}

void JanelaPrincipal::mostrar_modo_dicionario(bool modo_dicionario)
{
    // In the place of the suggestions, from their caption to the bottom of their list.
    const ControlosEditor& e = vista_.editor;
    gpDicionario_->mostrar_no_exame(
        modo_dicionario, QRect(e.lblsugestao->pos(), e.lstsugestoes->geometry().bottomRight()));
    for (QWidget* w : {static_cast<QWidget*>(e.lstsugestoes), static_cast<QWidget*>(e.lblsugestao)})
        w->setVisible(!modo_dicionario);
    e.cmbautocorrigir->setVisible(!modo_dicionario && definicoes_.modo_avancado);
}

void JanelaPrincipal::analise_progresso(int posicao)
{
    vista_.exame.pbGeral->setValue(posicao);
}

void JanelaPrincipal::preencher_lista_erros(const QList<analise::Ocorrencia>& linhas)
{
    painel_editor_->editor().definir_erros(linhas); // the editor pane fills lvErros
}

void JanelaPrincipal::fim_analise(const analise::ResultadoAnalise& resultado)
{
    QTreeView* lvErros = vista_.resultado.lvErros;
    QPalette paleta = vista_.resultado.lblresultado->palette();
    paleta.setColor(QPalette::WindowText,
                    resultado.veredicto.cor_resultado == analise::CorResultado::vermelho
                        ? QColor(Qt::red)
                        : QColor(Qt::blue));
    vista_.resultado.lblresultado->setPalette(paleta);
    sessao_palavras_.veredicto = resultado.veredicto;
    sessao_palavras_.adicionar_pelo_editor = false;
    painel_editor_->editor().terminar_analise();
    chaves_erros_ = resultado.chaves_erros;
    preencher_lista_erros(resultado.linhas);
    esconder_lista_erros();
    if (!linhas_erro().isEmpty()) {
        mostrar_lista_erros();
    }
    vista_.exame.cmdExaminar->setEnabled(true);
    botao_examinar();
    fim_bulk_update();
    vista_.resultado.lblresultado->setText(resultado.texto_rotulo);
    if (!linhas_erro().isEmpty()) {
        lvErros->setVisible(true);
        lvErros->setEnabled(true);
        lvErros->setCurrentIndex(lvErros->model()->index(0, 0));
        painel_editor_->aplicar_definicoes();
        painel_editor_->editor().abrir_erro_seleccionado(); // the first error opens
        if (vista_.editor.gpEditor->isVisible()) {
            vista_.editor.TntRichEdit1->setFocus();
        }
        controlos::ajustar_colunas(*lvErros, static_cast<int>(controlos::ModoColuna::maior));
    }
}

void JanelaPrincipal::repor_apos_analise(const analise::ReposicaoAnalise& reposicao)
{
    painel_editor_->editor().terminar_analise();
    if (reposicao.fim != analise::FimAnalise::concluida) {
        // The rows found so far stay in the hidden list; no verdict.
        vista_.exame.pbGeral->setValue(0);
        chaves_erros_ = reposicao.chaves_erros;
        preencher_lista_erros(reposicao.linhas);
        fim_bulk_update();
        botao_examinar();
    }
    motor_->definir_verificar_dicionario({}); // the dictionary lives only for its run
    vista_.exame.btnSeleccionar->setEnabled(true);
    if (sessao_palavras_.reanalisar) {
        painel_editor_->editor().restaurar_erro_seleccionado();
        sessao_palavras_.reanalisar = false;
    }
    emit analise_terminada();
    if (fecho_pendente_) {
        close();
    }
}

} // namespace ui
