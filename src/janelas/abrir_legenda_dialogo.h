#pragma once
// The open dialog behind "Seleccionar": a SubRip or MicroDVD file to open.

#include <QString>
#include <QStringView>
#include <optional>

class QWidget;

namespace ui {

/// A filter of the form "description (…)|patterns|…" in Qt's form, every pattern in lower and
/// upper case: "Legendas (*.srt;*.sub)|*.srt;*.sub" gives "Legendas (*.srt *.SRT *.sub *.SUB)";
/// "*.*" gives "*".
[[nodiscard]] QString filtro_qt(QStringView filtro);

/// What the dialog does with the chosen file, by the last three letters of its name.
enum class EscolhaDialogo {
    abrir,    ///< SubRip or MicroDVD
    recusada, ///< the refused kind: an error box
    ignorada, ///< anything else: nothing happens
};

[[nodiscard]] EscolhaDialogo avaliar_escolha_dialogo(const QString& ficheiro);

/// Object name of the dialog, for tests that drive it.
inline constexpr char nome_dialogo_abrir[] = "dlgAbrirLegenda";

/// Runs Qt's own open dialog (never the platform's): the chosen SubRip or MicroDVD file, or
/// nullopt when cancelled or of another kind (the refused kind gets its error box first).
[[nodiscard]] std::optional<QString> abrir_legenda_dialogo(QWidget* dono);

} // namespace ui
