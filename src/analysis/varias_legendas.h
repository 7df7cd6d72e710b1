#pragma once
// The several-files batch: the tag of each dropped file (signature, quiet run's verdict,
// closed captions), its move into a folder named after the tags, and the log lines.

#include <QString>
#include <QStringList>
#include <optional>

namespace analise {

/// A dropped file is taken when its extension is ".srt" or ".zip" exactly as written.
[[nodiscard]] bool aceitar_ficheiro_varias(const QString& ficheiro);

/// "cc" when the subtitle file holds the closed-caption mark or "[", else "".
[[nodiscard]] QString detectar_cc(const QString& ficheiro);

/// The origin tag of a quiet run's result text: "br", "pt", or "" when no verdict is in it.
[[nodiscard]] QString tag_do_resultado(const QString& texto);

/// The verdict texts the result file is searched for, in search order.
[[nodiscard]] QStringList veredictos_procurados();

struct OpcoesLote {
    bool analise_completa = false; ///< quiet run for the files without a signature
    bool separar_cc = true;        ///< add the "cc" tag
};

/// Where the batch works, each folder ending in "/".
struct PastasLote {
    QString programa;   ///< where the quiet run writes its result file
    QString temporaria; ///< where a zip entry is copied ("" when there is none)
};

enum class PassoLote {
    ficheiro_tratado, ///< one file was sorted or skipped: call avancar again
    execucao_pedida,  ///< run the program with argumentos_execucao(), then execucao_terminada
    fim,              ///< every file was handled
};

class LoteVariasLegendas {
  public:
    LoteVariasLegendas(QStringList ficheiros, OpcoesLote opcoes, PastasLote pastas);
    ~LoteVariasLegendas();
    LoteVariasLegendas(const LoteVariasLegendas&) = delete;
    LoteVariasLegendas& operator=(const LoteVariasLegendas&) = delete;

    /// Handles the next file up to its quiet run, when it needs one.
    [[nodiscard]] PassoLote avancar();

    /// The program's arguments for the quiet run asked for: the file and "-q".
    [[nodiscard]] QStringList argumentos_execucao() const;

    /// The quiet run asked for was started (under the caller's lock).
    void execucao_iniciada();

    /// The quiet run ended; `com_sucesso` when it exited normally with code 0. Reads and removes
    /// the result file, then sorts the file. The caller holds the program folder's lock
    /// (servicos::ficheiro_tranca) from the run's start until this returns, so no other run
    /// writes the result file meanwhile.
    void execucao_terminada(bool com_sucesso);

    /// Abandons the file in hand: its copy and, when its run was started, the result file are
    /// removed (under the caller's lock), nothing moves.
    void parar();

    /// The log lines written since the last call.
    [[nodiscard]] QStringList tirar_registo();

  private:
    struct EmCurso {
        QString largado;  ///< the dropped file (a zip archive moves whole)
        QString trabalho; ///< the file examined: the dropped one or the zip entry's copy
        QString origem;   ///< "br", "pt", the third kind's tag, or ""
        bool de_assinatura = false;
        bool execucao_iniciada = false; ///< its quiet run was started
    };

    QString copia_zip_; ///< where this batch copies a zip entry to examine it

    void ordenar(const EmCurso& f);
    void limpar(const EmCurso& f);
    [[nodiscard]] QString ficheiro_resultado() const;

    QStringList ficheiros_;
    OpcoesLote opcoes_;
    PastasLote pastas_;
    qsizetype proximo_ = 0;
    std::optional<EmCurso> em_curso_; ///< the file whose quiet run is awaited
    QStringList registo_;
};

} // namespace analise
