#pragma once
// The auto-correct list frame: a list of corrections with its search box, shown in place of
// the examine group by "Ver lista" on the popup of "Autocorrigir". A view with nothing behind.

#include "janelas/disposicao_principal.h"

#include <QFrame>

class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QToolButton;

namespace ui {

class FrameListaAutocorreccao : public QFrame {
    Q_OBJECT
  public:
    explicit FrameListaAutocorreccao(QWidget* pai);

    /// Keeps the top of the frame free (for the window's "Voltar" that lies over it).
    void reservar_topo(int altura_px);

    QGroupBox* GroupBox1 = nullptr;
    QListWidget* ListBox1 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QToolButton* SpeedButton2 = nullptr;
    QLineEdit* Edit2 = nullptr;
};

/// Gives "Autocorrigir" its popup with "Ver lista".
void instalar_ver_lista(const DisposicaoPrincipal& d);

/// Verlista1Click: shows the frame (created once) over the examine group, and "Voltar".
FrameListaAutocorreccao* Verlista1Click(const DisposicaoPrincipal& d);

/// btnVoltarClick: leaves the list view, releasing every open frame.
void btnVoltarClick(const DisposicaoPrincipal& d);

/// The window as it is with no frame: the compact layout with its examination panel, "Opções"
/// and "Acerca" in it, "Voltar" hidden.
void repor_sem_frames(const DisposicaoPrincipal& d);

} // namespace ui
