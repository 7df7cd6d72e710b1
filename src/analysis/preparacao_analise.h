#pragma once
// What "Examinar" does before the worker starts, apart from the widgets: the rules, the
// ignored errors and the snapshot the run reads.

#include "analysis/motor_analise.h"
#include "legendas/documento.h"
#include "rules/carregar_regras.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace analise {

struct EntradaPreparacao {
    const Documento& documento;
    OpcoesAnalise opcoes;
    regras::EntradaCarga carga; ///< the ticked categories, the mode flags, the added rules
    QStringList palavras_ignoradas;
    /// This file's ignored errors, read after the rules are loaded.
    std::function<QStringList()> carregar_erros_ignorados;
    bool reanalisar = false;
    bool modo_silencioso = false;
    QList<Ocorrencia> linhas_anteriores;         ///< the list as it stands, for reanalisar
    QStringList chaves_anteriores;               ///< for reanalisar
    std::optional<Veredicto> veredicto_anterior; ///< for reanalisar
};

struct Preparacao {
    InstantaneoAnalise instantaneo;
    std::optional<servicos::Erro> erro_db;         ///< the user database could not be read
    VerificarDicionario verificar_dicionario;      ///< the dictionary mode's check of this run
    std::optional<servicos::Erro> erro_dicionario; ///< a word file could not be read
};

/// Takes the start time, clears aceitar_todas_regras, loads the rules (or in the dictionary mode
/// the dictionary), then the ignored errors, and copies everything the run reads.
[[nodiscard]] Preparacao preparar_analise(const EntradaPreparacao& entrada);

} // namespace analise
