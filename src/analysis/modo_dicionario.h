#pragma once
// The dictionary mode of an examination: the dictionary loaded for the document and the check
// the run makes of each subtitle with it.

#include "analysis/motor_analise.h"
#include "legendas/documento.h"
#include "rules/dicionario.h"

#include <QList>
#include <QString>
#include <memory>

namespace analise {

/// The rules whose words the dictionary knows: the spelling-agreement and gerund tables, the
/// word lists of the capital-letter and accent detectors, and with `br` the Brazilian words.
[[nodiscard]] QList<regras::TlstLegendas> regras_dicionario(bool br);

/// Loads the dictionary of the program folder for the document (carrega_dic).
[[nodiscard]] regras::CargaDicionario carregar_dicionario(const Documento& documento,
                                                          const QString& pasta_programa, bool br);

/// The check of one subtitle with the dictionary, each missing word reported once per run as
/// txt_tipo_palavra_desconhecida at its position; one function serves one run.
[[nodiscard]] VerificarDicionario
verificacao_dicionario(std::shared_ptr<const regras::Dicionario> dicionario);

} // namespace analise
