#pragma once
// The frames shown over the main window (options, auto-correct list, add-word) and their
// common release.

#include <QString>

class QWidget;

namespace ui {

/// Object names of the three frames, in the order fechar_frame releases them.
inline const QString nome_frame_opcoes = QStringLiteral("FrameOpcoes");
inline const QString nome_frame_auto_corrigir = QStringLiteral("FrameListaAutocorreccao");
inline const QString nome_frame_adicionar = QStringLiteral("FrameAdicionarPalavra");

/// fechar_frame: hides and releases every open frame of the main window (after the event being
/// handled, so a frame may close itself from its own click); true when one was open.
bool fechar_frame(QWidget& janela);

/// The open frame of that name, or nullptr (a frame fechar_frame released is never found, even
/// before its deferred deletion).
[[nodiscard]] QWidget* frame_aberto(const QWidget& janela, const QString& nome);

} // namespace ui
