#pragma once
// The editor of the current subtitle: a rich-text control that holds any Unicode text. Tab moves
// the focus on, neither keys nor pasted text bring control characters into it, and a dropped file
// never becomes text.

#include <QTextEdit>

namespace controlos {

class EditorUnicode : public QTextEdit {
    Q_OBJECT
  public:
    explicit EditorUnicode(QWidget* pai = nullptr);

    /// The text without control characters: line breaks kept (CR LF and CR as LF), a tab as a
    /// space, every other control character dropped.
    [[nodiscard]] static QString sem_controlo(const QString& texto);

  signals:
    /// Local files were dropped here; they are never inserted as text.
    void ficheirosLargados(const QStringList& ficheiros);

  protected:
    void keyPressEvent(QKeyEvent* evento) override;
    void inputMethodEvent(QInputMethodEvent* evento) override;
    void insertFromMimeData(const QMimeData* dados) override;
    void dragEnterEvent(QDragEnterEvent* evento) override;
    void dragMoveEvent(QDragMoveEvent* evento) override;
    void dropEvent(QDropEvent* evento) override;
};

} // namespace controlos
