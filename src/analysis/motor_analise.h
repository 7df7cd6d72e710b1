#pragma once
// The analysis run: a worker that examines an immutable snapshot of the document and reports
// its progress, its end and its results to the owner (the main window, the quiet run).

#include "analysis/detectores.h"
#include "analysis/lista_erros.h"
#include "analysis/opcoes_analise.h"
#include "analysis/veredicto.h"
#include "rules/tabela_regras.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <thread>

class QObject;

namespace analise {

/// Milliseconds of a monotonic clock; the owner takes inicio_analise from it.
[[nodiscard]] qint64 tick_ms();

/// Everything a run reads, copied when "Examinar" is pressed; nothing else is shared.
struct InstantaneoAnalise {
    QStringList legendas_texto;
    QString total_legendas_txt;
    bool utf8 = false; ///< the file was loaded as UTF-8 (form C then loses its "?")
    std::shared_ptr<const regras::TabelaRegras> regras;
    ParesMaiusculas pares_maiusculas;
    OpcoesAnalise opcoes;
    bool reanalisar = false; ///< keep the rows, keys and verdict of the previous run
    bool modo_silencioso = false;
    QList<Ocorrencia> linhas_anteriores;         ///< with reanalisar
    QStringList chaves_anteriores;               ///< with reanalisar
    std::optional<Veredicto> veredicto_anterior; ///< with reanalisar
    QStringList palavras_ignoradas;
    QStringList erros_ignorados;
    QString texto_resultado_dicionario; ///< the verdict text of a dictionary-mode run
    qint64 inicio_analise = 0;          ///< tick_ms() when "Examinar" was pressed
};

/// What a completed run hands its owner.
struct ResultadoAnalise {
    QList<Ocorrencia> linhas; ///< sorted and merged
    QStringList chaves_erros; ///< sorted as text
    Veredicto veredicto;
    QString texto_rotulo; ///< the result label: verdict, error count, elapsed time
    qint64 milissegundos = 0;
    qint64 ocorrencias = 0;
    int contagem_a = 0;
    int contagem_b = 0;
    QStringList linhas_resultado; ///< quiet mode: one key line per rule occurrence
};

enum class FimAnalise {
    concluida, ///< every subtitle examined, end steps done
    parada,    ///< the stop flag was seen; no verdict
    falhada,   ///< an exception ended the run; no verdict
};

/// How a run ended, handed over after every run, last of all.
struct ReposicaoAnalise {
    FimAnalise fim = FimAnalise::concluida;
    QList<Ocorrencia> linhas; ///< the rows as the run left them
    QStringList chaves_erros;
    QString motivo; ///< what failed, for falhada
};

/// The owner of a run. With a context object every call comes on that object's thread, in
/// order; without one, on the worker.
class DonoAnalise {
  public:
    virtual ~DonoAnalise() = default;
    /// One more subtitle taken (1 to the subtitle count).
    virtual void analise_progresso(int posicao) = 0;
    /// A completed run: verdict, rows, label.
    virtual void fim_analise(const ResultadoAnalise& resultado) = 0;
    /// After every run, whatever its end.
    virtual void repor_apos_analise(const ReposicaoAnalise& reposicao) = 0;
};

/// Finds that the dictionary mode makes on one subtitle (line text, form B, text as stored).
using VerificarDicionario = std::function<void(int nr_linha, const QString& forma_b,
                                               const QString& texto, RelatorErros& relator)>;

class MotorAnalise {
  public:
    /// contexto: the owner's thread object (nullptr: calls come on the worker).
    explicit MotorAnalise(DonoAnalise& dono, QObject* contexto = nullptr);
    ~MotorAnalise();
    MotorAnalise(const MotorAnalise&) = delete;
    MotorAnalise& operator=(const MotorAnalise&) = delete;

    /// Starts a run on a worker; false when one is still going.
    bool iniciar(InstantaneoAnalise instantaneo);
    /// Runs on the calling thread and returns when the owner has been told the end.
    void executar_aqui(InstantaneoAnalise instantaneo);
    /// Asks the run to stop at the next subtitle.
    void interromper();
    /// True from iniciar until the owner is told the end.
    [[nodiscard]] bool em_execucao() const;
    /// Waits for the worker to end (its last calls may still be on their way to the owner).
    void esperar();

    /// The clock of the elapsed time (tests pin it).
    void definir_relogio(std::function<qint64()> relogio);
    /// The dictionary-mode check of one subtitle.
    void definir_verificar_dicionario(VerificarDicionario verificar);

  private:
    struct Partilhado;
    void executar(const InstantaneoAnalise& instantaneo);

    std::shared_ptr<Partilhado> partilhado_;
    std::thread trabalhador_;
};

} // namespace analise
