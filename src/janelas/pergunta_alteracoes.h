#pragma once
// The Guardar / Descartar / Cancelar box asked before unsaved changes would be dropped.

#include "rules/resposta_alteracoes.h"

#include <QMessageBox>
#include <QString>

class QWidget;

namespace ui {

/// Asks over `pai`; Esc cancels, `omissao` is the button Enter presses.
[[nodiscard]] regras::RespostaAlteracoes perguntar_alteracoes(QWidget* pai, const QString& titulo,
                                                              const QString& texto,
                                                              QMessageBox::StandardButton omissao);

} // namespace ui
