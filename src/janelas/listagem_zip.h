#pragma once
// The archive-entry picker: one row per subtitle entry of an archive. A double click, "Abrir" or
// Enter chooses the highlighted row; "Cancelar", Esc or the window's close button cancels.

#include "legendas/abrir_arquivo.h"

#include <QDialog>
#include <QList>
#include <optional>

class QLabel;
class QPushButton;
class QTreeWidget;

namespace ui {

class TformListagemZip : public QDialog {
    Q_OBJECT
  public:
    /// Modal result of a row chosen.
    static constexpr int resultado_escolha = 3;

    explicit TformListagemZip(const QList<analise::EntradaLegenda>& entradas,
                              QWidget* pai = nullptr);

    /// Shows the picker modally in place of `principal` (its caption, size and place; it is
    /// hidden meanwhile): the chosen row, or nullopt when the picker was closed otherwise.
    [[nodiscard]] static std::optional<qsizetype>
    escolher(QWidget& principal, const QList<analise::EntradaLegenda>& entradas);

    QLabel* Label1 = nullptr;
    QTreeWidget* lstFicheiros = nullptr;
    QPushButton* btnAbrir = nullptr;
    QPushButton* btnCancelar = nullptr;

  private:
    void lstFicheirosDblClick();
};

} // namespace ui
