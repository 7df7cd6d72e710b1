#pragma once
// The 16x16 button glyphs the program carries, drawn in code, and the companion resource file
// that holds the two looks of the examine button.

#include <QPixmap>
#include <QString>

class QAbstractButton;

namespace ui {

inline constexpr int lado_glifo_px = 16;

/// The bitmap of that name (looked up without regard to case) on its background colour, whose
/// bottom-left pixel marks what is transparent; a null pixmap for an unknown name.
[[nodiscard]] QPixmap bitmap_recurso(const QString& nome);

/// Gives the button the named bitmap with its background made transparent; any failure leaves
/// the button as it was.
void carregar_grafico_botao(QAbstractButton& botao, const QString& nome);

/// The companion resource file beside the program: its path with the extension replaced.
[[nodiscard]] QString caminho_recursos(const QString& programa);

/// One bitmap of the companion resource file, which is opened and released for this read;
/// a null pixmap when the file or the bitmap is missing.
[[nodiscard]] QPixmap carregar_bitmap_dll(const QString& programa, const QString& nome);

} // namespace ui
