#pragma once
// The quiet command-line run: open one file, examine it, write the result file, say how it went.

#include "analysis/opcoes_analise.h"
#include "rules/carregar_regras.h"
#include "services/resultado.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace analise {

/// Exit codes of the quiet run.
enum class SaidaSilenciosa : int {
    concluida = 0,
    ficheiro_recusado = 2, ///< the subtitle file is missing or could not be opened
    resultado_nao_gravado = 3,
    analise_falhada = 4,
};

struct OpcoesSilenciosas {
    OpcoesAnalise opcoes;            ///< the option boxes of the first profile
    regras::Categorias categorias;   ///< the ticked rule categories
    QString pasta_programa;          ///< where the result file goes, with "/"
    std::function<qint64()> relogio; ///< the elapsed-time clock; empty: the real one
    bool modo_avancado = false;      ///< no size limit on loading; the advanced rule tables
    QStringList palavras_ignoradas;  ///< words never reported
};

struct ResultadoSilencioso {
    SaidaSilenciosa saida = SaidaSilenciosa::concluida;
    QString mensagem; ///< why it failed, for standard error
    QString aviso;    ///< a note for standard error (which entry of an archive was examined)
};

struct ResultadoAnalise;

/// Writes the quiet run's result file: one key line per rule occurrence, then the result label.
/// Windows-1252 as a rule; UTF-8 with its mark when a line holds a character outside it.
[[nodiscard]] servicos::Resultado<qint64>
gravar_ficheiro_resultado(const QString& ficheiro, const ResultadoAnalise& resultado);

/// Examines `ficheiro` (a subtitle file, or the first subtitle entry of a zip or rar archive)
/// and writes the key lines and the result label to the result file of the program folder,
/// holding the folder's lock (servicos::ficheiro_tranca) for the whole run. A run that cannot
/// open the file or fails leaves no result file.
[[nodiscard]] ResultadoSilencioso executar_silencioso(const QString& ficheiro,
                                                      const OpcoesSilenciosas& opcoes);

/// True for the quiet command line: a subtitle path and "-q" (compared exactly).
[[nodiscard]] bool e_linha_comandos_silenciosa(const QStringList& argumentos);

/// The program's quiet road, without a window: runs executar_silencioso on the first argument,
/// writes the reason of a failure on standard error and returns the exit code.
[[nodiscard]] int correr_linha_comandos_silenciosa(const QStringList& argumentos,
                                                   const OpcoesSilenciosas& opcoes);

} // namespace analise
