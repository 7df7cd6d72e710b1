#pragma once
// What an examination reads of the option boxes: the detector gates and the rule categories.

#include "analysis/execucao_silenciosa.h"
#include "analysis/opcoes_analise.h"
#include "definicoes/caixas_opcoes.h"
#include "definicoes/definicoes.h"
#include "rules/carregar_regras.h"

namespace ui {

/// The detector gates and run flags from the boxes and the settings.
[[nodiscard]] analise::OpcoesAnalise
opcoes_das_caixas(const EstadoCaixas& caixas, const Definicoes& definicoes, bool modo_profundo);

/// The rule categories ticked in the boxes.
[[nodiscard]] regras::Categorias categorias_das_caixas(const EstadoCaixas& caixas);

/// What a two-argument start examines with: the settings beside the program with the first
/// profile ("Rápida") applied to a copy; the settings file itself is only read.
[[nodiscard]] analise::OpcoesSilenciosas opcoes_linha_comandos(const QString& caminho_programa);

} // namespace ui
