#pragma once
// The rich edit seen as the editor pane needs it: offsets one per character with a paragraph
// break as one position, text read back with CR LF breaks and no-break spaces kept.

#include <QColor>
#include <QString>

class QTextEdit;

namespace ui {

/// The whole text, each paragraph break as CR LF (no-break spaces kept as they are).
[[nodiscard]] QString ler_texto_editor(const QTextEdit& editor);

/// Replaces the text (CR LF, LF or CR break a line), black and plain, cursor at the start.
void escrever_texto_editor(QTextEdit& editor, const QString& texto);

/// Selects [inicio, inicio + comprimento) and gives it a colour and weight.
void formatar_trecho(QTextEdit& editor, qsizetype inicio, qsizetype comprimento, const QColor& cor,
                     bool negrito);

/// The whole text black and plain, then the span replaced by `por` in blue bold.
void substituir_trecho(QTextEdit& editor, qsizetype inicio, qsizetype comprimento,
                       const QString& por);

/// The selected text, paragraph breaks as CR LF.
[[nodiscard]] QString texto_seleccionado_editor(const QTextEdit& editor);

} // namespace ui
