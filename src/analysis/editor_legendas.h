#pragma once
// The editor pane without widgets: opening an error, suggestions, correcting, ignoring, stepping,
// the subtitle list, write-back, deleting and saving. The widgets sit behind two interfaces.

#include "analysis/detectores.h"
#include "analysis/editor_sugestoes.h"
#include "analysis/lista_erros.h"
#include "analysis/opcoes_analise.h"
#include "legendas/documento.h"
#include "legendas/escritores_legenda.h"
#include "rules/resposta_alteracoes.h"

#include <QFlags>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <utility>

namespace analise {

/// What changed for the view to show again. Rows changed in place come one span at a time
/// (VistaEditor::erros_trocados, legendas_trocadas); these two flags mean a list that is new.
enum class Mudanca {
    erros = 0x1,            ///< a new error list (a run, a new document): every row
    seleccao_erro = 0x2,    ///< the selected error row
    legendas = 0x4,         ///< a new document: every row of the subtitle list
    seleccao_legenda = 0x8, ///< the selected subtitle row
    painel = 0x10,          ///< suggestions, buttons, the save caption
};
Q_DECLARE_FLAGS(Mudancas, Mudanca)
Q_DECLARE_OPERATORS_FOR_FLAGS(Mudancas)

/// Rows of a list replaced in place: the old rows [inicio, inicio + removidas) gave way to the new
/// rows [inicio, inicio + inseridas). Rows before the span kept their values, rows after it too
/// (moved by inseridas - removidas). When rows go, the first of the span are the ones that went.
struct TrocaLinhas {
    qsizetype inicio = 0;
    qsizetype removidas = 0;
    qsizetype inseridas = 0;

    bool operator==(const TrocaLinhas&) const = default;
};

/// The one span that turns `antes` into `depois` (common head and tail kept); nullopt when equal.
[[nodiscard]] std::optional<TrocaLinhas> troca_linhas(const QList<Ocorrencia>& antes,
                                                      const QList<Ocorrencia>& depois);

/// The rich edit and the lists. They render the document: the editor's text is never read back,
/// the user's edits arrive through EditorLegendas::texto_editado. Offsets count a line break as
/// one position.
class VistaEditor {
  public:
    virtual ~VistaEditor() = default;
    /// Replaces the text (CR LF breaks), black and plain.
    virtual void mostrar_texto(const QString& texto) = 0;
    /// Shows the span red and bold, the cursor at its start.
    virtual void destacar_erro(qsizetype inicio, qsizetype comprimento) = 0;
    /// Makes the whole text black and plain, then replaces the span by `por` in blue bold.
    virtual void substituir_erro(qsizetype inicio, qsizetype comprimento, const QString& por) = 0;
    [[nodiscard]] virtual QString texto_seleccionado() const = 0;
    virtual void actualizar(Mudancas mudancas) = 0;
    /// Rows of the error list replaced in place; erros() already holds the new rows.
    virtual void erros_trocados(const TrocaLinhas& troca) = 0;
    /// Rows of the subtitle list replaced in place (0-based); the document already holds them.
    virtual void legendas_trocadas(const TrocaLinhas& troca) = 0;
};

using RespostaAlteracoes = regras::RespostaAlteracoes;

/// Messages, questions and the other ways out of the pane.
class AvisosEditor {
  public:
    virtual ~AvisosEditor() = default;
    virtual void mostrar_mensagem(const QString& texto) = 0;
    /// Yes/No question, No the default; true for Yes.
    virtual bool perguntar(const QString& texto) = 0;
    /// Save, discard or cancel; cancel when the question is closed.
    virtual RespostaAlteracoes perguntar_alteracoes(const QString& texto) = 0;
    virtual void copiar_texto(const QString& texto) = 0;
    /// Starts a program with an argument list (never a command line).
    virtual void executar_programa(const QString& ficheiro, const QStringList& argumentos) = 0;
    /// Opens the add-word frame with obter_palavra_txt.
    virtual void abrir_frame_adicionar() = 0;
};

/// Settings the pane reads.
struct OpcoesEditor {
    bool correccao_automatica = true;
    bool avancar_apos_corrigir = false;
    bool perguntar_guardar = true; ///< ask before unsaved edits are dropped
    bool modo_avancado = false;
    bool chkDicionario = false;
    QString programa_palavra; ///< the outside word program of the dictionary mode; "" runs none
    int modo_traducao = 0;
    OpcoesBackup backup;
};

/// The three states of the suggestion panel.
enum class EstadoSugestoes { limpo, sem_sugestao, activo };

/// What the suggestion panel and its buttons show; the view reads and applies it whole.
struct EstadoPainel {
    QStringList sugestoes;
    qsizetype sugestao = -1; ///< the selected suggestion
    QString dica_sugestoes;  ///< the open error's type, the list's tip
    EstadoSugestoes estado = EstadoSugestoes::limpo;
    bool sugestoes_activas = false;
    bool corrigir_activo = false;
    bool ignorar_activo = false;
    bool autocorrigir_activo = false;
    bool ignorar_sempre_visivel = true;
    bool remover_espacos = false; ///< "Corrige" collapses runs of spaces instead
    bool passos_activos = false;  ///< the previous and next error buttons

    bool operator==(const EstadoPainel&) const = default;
};

/// Which way a step goes: through the error rows or the subtitles.
enum class Direccao { avancar, recuar };

/// Why the unsaved-edits question is asked.
enum class MotivoPergunta {
    fecho,  ///< the window closes or another file is chosen
    largar, ///< files were dropped on the window
};

/// Upper bound of passes of the correction loops, per error row.
inline constexpr qsizetype passos_por_erro = 2;

/// The rows after subtitle `numero` (1-based) was deleted: its rows go, later rows move up one.
/// The result is the new index of row `seleccionada` (-1 when it went or none was given).
qsizetype deslocar_erros_apagada(QList<Ocorrencia>& linhas, int numero,
                                 qsizetype seleccionada = -1);

class EditorLegendas {
  public:
    EditorLegendas(Documento& documento, VistaEditor& vista, AvisosEditor& avisos);

    // ---- Set-up ----
    void definir_opcoes(const OpcoesEditor& opcoes) { opcoes_ = opcoes; }

    [[nodiscard]] const OpcoesEditor& opcoes() const { return opcoes_; }

    /// What the re-check reads: the options, capital pairs and ignored errors of the last run.
    void definir_analise(const OpcoesAnalise& opcoes, const ParesMaiusculas& pares,
                         const QStringList& erros_ignorados);
    /// Start-up loads from the program folder (the ignore-always list in the advanced mode).
    void carregar_listas(const QString& pasta_programa);
    /// Stores one error ignored in this file; false when the store was not written.
    std::function<bool(const QString& linha, const QString& posicao, const QString& erro)>
        guardar_erro_ignorado;
    QString pasta_programa;

    // ---- Document and list events ----
    /// A file was loaded or cleared: the saved state, the first subtitle shown.
    void documento_carregado();
    /// The window cleared the pane and the subtitle list: nothing shown, nothing to write back.
    void limpar();
    /// The rows of a run (sorted and merged); the first row selected, nothing opened, the error
    /// of an earlier run closed. The step buttons follow activar_passos.
    void definir_erros(QList<Ocorrencia> linhas);
    /// A run starts: nothing edits until it has ended (its positions belong to the text it
    /// read).
    void iniciar_analise();
    /// The run has ended, whatever its end.
    void terminar_analise();

    [[nodiscard]] bool analise_a_decorrer() const { return analise_a_decorrer_; }

    /// The user selected a row of the error list (-1: none).
    void seleccionar_erro(qsizetype indice);
    /// Opens the selected row (double-click, key, end of a run).
    void abrir_erro_seleccionado();
    /// Shows subtitle `linha` (0-based) of the subtitle list.
    void mostrar_legenda(qsizetype linha);
    /// Shows the next or previous subtitle (the wheel over the editor).
    void passar_legenda(Direccao direccao);
    /// A key was typed into the editor: the open error's suggestions no longer fit.
    void texto_escrito();
    /// The user changed the editor's text (line breaks as CR LF): it goes into the subtitle
    /// shown, at once.
    void texto_editado(const QString& texto_editor);

    // ---- Correcting, ignoring, stepping ----
    void seleccionar_sugestao(qsizetype indice);
    /// Replaces the open error by the selected suggestion, or collapses its spaces.
    void corrigir();
    /// Corrects, then steps to the next error when the settings say so.
    void corrigir_e_avancar();
    /// Stores the selected error as ignored in this file, then opens the next.
    void ignorar();
    /// Ignores the selected error's word for the rest of the session.
    void ignorar_palavra_em_todas();
    /// Adds the selected error's word to the ignore-always list, then opens the next.
    void ignorar_palavra_sempre();
    /// Hides "Ignorar sempre".
    void ocultar_ignorar_sempre();
    /// Re-checks the open subtitle and opens the next or previous error.
    void passar_erro(Direccao direccao);
    /// Corrects every error that has exactly one suggestion.
    void autocorrigir_todos();
    /// Adds the pair (error word, selected suggestion) to the always-correct list.
    void adicionar_corrigir_sempre();
    /// Removes every row whose word, folded by minusculas_acentos, is the folded `palavra`, and
    /// steps to the next error (a word just added to the dictionary).
    void remover_erros_palavra(const QString& palavra);

    // ---- The document, the selection and the add-word frame ----
    /// Saves the document in its format and encoding (a copy out of an archive: beside the
    /// archive, saying where); true when it was written.
    bool guardar();
    /// Deletes the selected subtitle (never the last one left).
    void apagar_legenda_seleccionada();
    void copiar_seleccao();
    /// Opens the add-word frame with the editor's selection, remembering the selected error.
    void adicionar_na_db();
    /// A mouse selection ended in the editor (the add-word frame in translation mode).
    void seleccao_terminada();

    /// True when the caller may go on: nothing unsaved, or the user saved them (and the save
    /// worked) or chose to drop them.
    [[nodiscard]] bool pergunta_legenda_alterada_avancar(MotivoPergunta motivo);
    /// The editor's selection as one trimmed line.
    [[nodiscard]] QString obter_palavra_txt() const;
    void memorizar_erro_seleccionado(qsizetype indice);
    void restaurar_erro_seleccionado();

    // ---- State the view shows ----
    [[nodiscard]] const QList<Ocorrencia>& erros() const { return erros_; }

    [[nodiscard]] qsizetype erro_seleccionado_indice() const { return seleccao_erro_; }

    [[nodiscard]] qsizetype legenda_seleccionada() const { return seleccao_legenda_; }

    [[nodiscard]] int legenda_actual() const { return legenda_actual_; }

    [[nodiscard]] const EstadoPainel& estado_painel() const { return painel_; }

    [[nodiscard]] bool alteracoes_por_guardar() const { return documento_.alterado; }

    [[nodiscard]] QString legenda_guardar() const;

    /// There is a loaded document to save.
    [[nodiscard]] bool guardar_activo() const;

    [[nodiscard]] qsizetype inicio_erro_editor() const { return inicio_erro_editor_; }

    [[nodiscard]] qsizetype inicio_erro_texto() const { return inicio_erro_texto_; }

    [[nodiscard]] const ParesCorrigirSempre& corrigir_sempre() const { return corrigir_sempre_; }

    [[nodiscard]] const QStringList& palavras_ignoradas() const { return palavras_ignoradas_; }

    void definir_palavras_ignoradas(const QStringList& p) { palavras_ignoradas_ = p; }

    void definir_corrigir_sempre(const ParesCorrigirSempre& p) { corrigir_sempre_ = p; }

    /// Enables the step buttons and "Autocorrigir" (the findings list is shown).
    void activar_passos();

  private:
    /// Tells the view what changed: first the error rows changed in place since it last heard,
    /// then `mudancas`.
    void notificar(Mudancas mudancas);

    // Panel states.
    void limpar_sugestoes();
    void sem_sugestoes();
    void activar_sugestoes();
    void desactivar_botoes_corrigir();

    enum class Abertura { feita, nada, auto_corrigida };
    Abertura ir_para_erro_anterior_ou_proximo();
    void informacoes_erro(qsizetype i);
    void ler_erros_linha(qsizetype i);
    bool auto_corrigir(const QString& palavra);
    void aplicar_sugestao(const QString& sugestao, bool avancar);
    void CorrigeEspacosEmBranco();
    void remover_palavra_dos_erros();
    void hide_btn_remove_space();
    /// Steps 1-4 of the step: write-back, re-check, the next or previous row selected.
    void passo(Direccao direccao);
    void MarcarFocusAvancar(int linha, int posicao);
    void MarcarFocusRecuar(int linha, int posicao);
    /// Shows the selected subtitle, after moving the selection one row when a direction is given.
    void linha_ir_para(std::optional<Direccao> direccao = {});
    void rato_meter(Direccao direccao);
    /// Writes the text of subtitle linha (1-based) when it changed: the document is marked
    /// unsaved and the list shows the new text.
    void escrever_legenda(int linha, const QString& texto);
    /// The text of the subtitle shown; "" when none is.
    [[nodiscard]] QString texto_mostrado() const;
    void erros_check_pos();
    void para_guardar_mgs();
    void guardado_mgs();
    void limpar_editor();
    /// A save refused in Windows-1252: true when the user takes UTF-8 with its mark instead.
    bool aceita_guardar_em_utf8(const QString& motivo);
    /// Where a save writes: the document's file, or beside the archive it came from (asking
    /// before a file there is replaced); nullopt when the user declined.
    [[nodiscard]] std::optional<QString> destino_gravacao();
    /// The open error's row left the list: nothing is left to correct until one opens.
    void fechar_erro_se_removido();

    Documento& documento_;
    VistaEditor& vista_;
    AvisosEditor& avisos_;
    OpcoesEditor opcoes_;
    OpcoesAnalise opcoes_analise_;
    ParesMaiusculas pares_maiusculas_;
    QStringList erros_ignorados_;

    QStringList textos_unidos_; ///< the document's texts as the rules search them, kept per write
    QList<Ocorrencia> erros_;
    QList<Ocorrencia> erros_vistos_; ///< the error rows as the view last heard of them
    qsizetype seleccao_erro_ = -1;
    qsizetype seleccao_legenda_ = -1;
    int legenda_actual_ = 0;
    bool texto_mostrado_ = false; ///< the editor holds subtitle legenda_actual_
    QString texto_aberto_;        ///< that subtitle's text when it was shown
    Ocorrencia erro_seleccionado_;
    std::optional<Ocorrencia> linha_aberta_; ///< the row of the error open in the editor
    bool analise_a_decorrer_ = false;
    qsizetype indice_erro_editor_ = 0;
    qsizetype inicio_erro_editor_ = 0;
    qsizetype inicio_erro_texto_ = 0;
    qsizetype comprimento_erro_ = 0;
    std::optional<std::pair<int, int>> erro_memorizado_; ///< line and position
    /// Line and position of the error just corrected: the next step starts there, not at the
    /// row selected after it.
    std::optional<std::pair<int, int>> erro_corrigido_;

    EstadoPainel painel_;
    bool corrigir_e_avancar_ = false; ///< set while a double-click on a suggestion corrects

    ParesCorrigirSempre corrigir_sempre_;
    QStringList palavras_ignoradas_;
};

} // namespace analise
