#pragma once
// The main window: start-up and shut-down, settings, profiles and option boxes, opening files
// and running the examination. Logic lives in core classes; this wires widgets to them.

#include "analysis/adicionar_palavra.h"
#include "analysis/carregador_legenda.h"
#include "analysis/lista_erros.h"
#include "analysis/motor_analise.h"
#include "analysis/opcoes_analise.h"
#include "analysis/servico_online.h"
#include "definicoes/caixas_opcoes.h"
#include "definicoes/definicoes.h"
#include "janelas/aviso_actualizacao.h"
#include "janelas/disposicao_principal.h"
#include "janelas/ferramentas_ocultas.h"
#include "janelas/frame_adicionar_palavra.h"
#include "janelas/janela_editar_db.h"
#include "janelas/painel_editor.h"
#include "legendas/abrir_arquivo.h"
#include "legendas/documento.h"

#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

namespace controlos {
class LargadorFicheiros;
} // namespace controlos

namespace servicos {
class TrabalhadorRede;
} // namespace servicos

namespace ui {

class OuvirLegenda;
class PainelDicionario;
class FrameOpcoes;

/// How the program was started.
struct Arranque {
    QString caminho_programa; ///< full path of the program file (argument 0)
    QStringList argumentos;   ///< the arguments after it
};

class JanelaPrincipal : public QMainWindow,
                        public analise::DonoAnalise,
                        public analise::DonoCarga,
                        public JanelaEditor,
                        public JanelaFerramentas,
                        public JanelaAdicionar,
                        public JanelaBaseDados {
    Q_OBJECT
  public:
    /// FormCreate: builds the window, reads the settings and handles the command line.
    explicit JanelaPrincipal(const Arranque& arranque, QWidget* pai = nullptr);
    ~JanelaPrincipal() override;

    // ---- State other parts of the window read and change ----
    [[nodiscard]] analise::Documento& documento() override { return documento_; }

    /// The error rows as the editor pane holds them.
    [[nodiscard]] const QList<analise::Ocorrencia>& linhas_erro() const;

    /// The editor pane (presenter and widgets).
    [[nodiscard]] PainelEditor& painel() { return *painel_editor_; }

    [[nodiscard]] const QStringList& chaves_erros() const override { return chaves_erros_; }

    [[nodiscard]] Definicoes& definicoes() override { return definicoes_; }

    /// The hidden developer and rule-maintenance tools.
    [[nodiscard]] FerramentasOcultas& ferramentas() { return *ferramentas_; }

    /// The rar archive of the last drop ("" when that drop held none).
    [[nodiscard]] const QString& ultimo_rar_largado() const override { return ultimo_rar_largado_; }

    [[nodiscard]] const QString& ficheiro_ini() const { return ficheiro_ini_; }

    [[nodiscard]] bool analise_em_curso() const override;

    /// A file is being read on the worker.
    [[nodiscard]] bool carga_em_curso() const;
    /// While an examination or a load runs: says so and returns true.
    bool recusar_se_ocupado();

    /// Files larger than this are read on a worker, the window kept alive meanwhile.
    qint64 limiar_carga_fundo_bytes = qint64{256} * 1024;

    [[nodiscard]] int opcoes_carregadas() const { return opcoes_carregadas_; }

    /// The words added from the editor, the last run's rules and the re-analysis flags.
    [[nodiscard]] analise::SessaoPalavras& sessao_palavras() override { return sessao_palavras_; }

    /// The widgets, by group (tests read and drive them here).
    [[nodiscard]] const DisposicaoPrincipal& vista() const { return vista_; }

    /// The dictionary panel, shown in place of the suggestions during a dictionary run.
    [[nodiscard]] PainelDicionario& dicionario() { return *gpDicionario_; }

    // ---- Operations ----
    /// Opens a file by the last three letters of its name (refused while a run is going).
    void como_abrir(const QString& caminho) override;
    /// The files of one drop, in drop order.
    void ficheiros_largados(const QStringList& ficheiros);
    /// "Seleccionar" pressed: the open dialog, after the unsaved-edits question.
    void btnSeleccionarClick();
    /// The hidden "Video Info" button: the video-information window in place of this one.
    void btnVideoinfoClick();
    /// "Examinar" pressed: starts a run, or stops the one going.
    void cmdExaminarClick() override;
    void interromper_analise();
    /// "Foram encontrados outros erros" clicked: the layout checks' findings of the open file.
    void lblOutrosErrosClick();
    /// Shows the dictionary panel instead of the suggestions during a dictionary run.
    void mostrar_modo_dicionario(bool modo_dicionario);
    /// Applies the profile selected in cboPerfil and writes the settings.
    void perfil();
    /// A box changed by hand: profile "Personalizada" and the settings written.
    void perfil_click_manual();
    void guardar_ini() override;
    /// The option boxes and flags as the examination reads them.
    [[nodiscard]] analise::OpcoesAnalise opcoes_analise() const;
    [[nodiscard]] EstadoCaixas estado_caixas() const;
    /// This file's ignored errors, read when a run starts (the ignored-errors store fills it).
    std::function<QStringList()> carregar_erros_ignorados;
    void mostrar_mensagem(const QString& texto) override;
    /// "Converter" (a hidden button): the converter window over the open document.
    void btnConverterClick();
    /// "Acerca": the about box, the main window hidden while it is open.
    void btnAcercaClick();

    /// mensagens_suprimidas: while set, mostrar_mensagem shows nothing.
    void suprimir_mensagens(bool sim) { mensagens_suprimidas_ = sim; }

    /// The last text given to mostrar_mensagem, shown or not.
    [[nodiscard]] const QString& ultima_mensagem() const { return ultima_mensagem_; }

    /// btnOpcoesClick: shows the options frame over the examination panel, or hides it.
    void btnOpcoesClick();

    /// frame_opcoes_actual: the open options frame, nullptr before the first "Opções" and once
    /// fechar_frame has released it.
    [[nodiscard]] FrameOpcoes* frame_opcoes() const;

    /// "Ouvir" (btnPlay): the speech of the editor's subtitle.
    [[nodiscard]] OuvirLegenda& ouvir() { return *ouvir_; }

    /// The newer-version box of the automatic check (tests replace it).
    MostrarAviso aviso_actualizacao;

    /// The service of the update check and of the speech, as the settings name it.
    [[nodiscard]] analise::PedidoServico pedido_servico() const;

    /// The unsaved-edits question (the editor defines it); true lets the caller go on.
    bool pergunta_legenda_alterada_avancar(const QString& marca);

    /// The translator-signature verdict of the file, in the result panel.
    void mostrar_tradutor(const QString& ficheiro);
    /// "Examinar Várias": the several-files window, modal, in place of this one.
    void ExaminarVarias1Click();
    /// Gives btnSeleccionar its "Examinar Várias" popup (the several-files setting).
    void ligar_menu_varias();

    // analise::DonoAnalise
    void analise_progresso(int posicao) override;
    void fim_analise(const analise::ResultadoAnalise& resultado) override;
    void repor_apos_analise(const analise::ReposicaoAnalise& reposicao) override;

    // JanelaEditor
    void abrir_frame_adicionar(const QString& palavra) override;

    // JanelaAdicionar
    void frames_fechados() override;

    // analise::DonoCarga
    std::optional<qsizetype>
    escolher_entrada(const QList<analise::EntradaLegenda>& entradas) override;
    void fim_carga(const analise::ResultadoCarga& resultado) override;

  signals:
    /// After every load, whatever its end (tests wait on it).
    void carga_terminada();
    /// After every run, whatever its end (tests wait on it).
    void analise_terminada();
    /// The automatic update check has its answer (an analise::SituacaoActualizacao).
    void actualizacaoVerificada(int situacao);

  protected:
    void closeEvent(QCloseEvent* evento) override;
    bool event(QEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;

  private:
    void ligar_botoes();
    /// Files dropped on the window or its editor go to ficheiros_largados, one call per drop.
    void ligar_largadas();
    void aplicar_definicoes();
    void ler_definicoes_das_caixas();
    void tratar_linha_comandos(const QStringList& argumentos);
    void limpar_legendas_menu();
    void limpar_tudo();
    void EsconderOpcoesAvancadas();
    void esconder_lista_erros();
    void mostrar_lista_erros();
    /// Which road opened a file: the roads show a loaded document a little differently.
    enum class EstradaAbertura { por_nome, dialogo };
    /// Reads the file (on a worker when it is large) and shows it when it loads.
    void carregar(const analise::PedidoCarga& pedido, EstradaAbertura estrada);
    /// The window while a load runs on the worker: progress bar busy, conflicting controls off.
    void mostrar_carga(bool activa);
    /// Shows a document that loaded.
    void AbrirFicheiroLegenda(analise::Documento documento, const QString& caminho);
    void preencher_lista_erros(const QList<analise::Ocorrencia>& linhas);
    void botao_examinar();
    void botao_parar();
    /// The examine button's text, tip and image (enciphered built-in texts).
    void mostrar_botao_exame(const char16_t* texto, const char16_t* dica_botao,
                             const char16_t* imagem);
    void fim_bulk_update();
    void chkDetalhesClick();
    void cboPerfilChange(int indice);
    void Button1Click();
    void Dicas(const QString& dica);
    /// The automatic update check, once per run at the first file opened (tmrUpdates).
    void tmrUpdatesTimer();

    Arranque arranque_;
    DisposicaoPrincipal vista_;
    PainelDicionario* gpDicionario_ = nullptr; ///< child widget of the editor pane
    QString ficheiro_ini_;
    Definicoes definicoes_;
    analise::Documento documento_;
    QStringList chaves_erros_;
    analise::SessaoPalavras sessao_palavras_;
    std::unique_ptr<analise::MotorAnalise> motor_;
    std::unique_ptr<analise::CarregadorLegenda> carregador_;
    EstradaAbertura estrada_carga_ = EstradaAbertura::por_nome;
    bool examinar_apos_carga_ = false;            ///< the command line's run waits for its file
    QList<QPointer<QWidget>> desactivados_carga_; ///< switched off by mostrar_carga
    PainelEditor* painel_editor_ = nullptr;       ///< child QObject of the window
    FerramentasOcultas* ferramentas_ = nullptr;   ///< child QObject of the window
    controlos::LargadorFicheiros* largador_ = nullptr; ///< child QObject of the window
    QString ultimo_rar_largado_;
    QString ultima_mensagem_;
    OuvirLegenda* ouvir_ = nullptr;
    std::unique_ptr<servicos::TrabalhadorRede> tmrUpdates_;
    bool tmrUpdates_tag_ = false; ///< set at the first file opened: one check per run
    bool opcoes_alteradas_ = false;

    int opcoes_carregadas_ = 0;
    bool mensagens_suprimidas_ = false;
    bool dicas_instaladas_ = false;
    bool fecho_pendente_ = false; ///< close asked during a run or load: close at its end
    bool em_bulk_update_ = false;
};

} // namespace ui
