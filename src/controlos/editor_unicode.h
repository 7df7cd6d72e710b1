#pragma once
// The editor of the current subtitle: a rich-text control that holds any Unicode text. Tab moves
// the focus on, and neither keys nor pasted text bring control characters into it.

#include <QTextEdit>

namespace controlos {

class EditorUnicode : public QTextEdit {
    Q_OBJECT
  public:
    explicit EditorUnicode(QWidget* pai = nullptr);

    /// The text without control characters: line breaks kept (CR LF and CR as LF), a tab as a
    /// space, every other control character dropped.
    [[nodiscard]] static QString sem_controlo(const QString& texto);

  protected:
    void keyPressEvent(QKeyEvent* evento) override;
    void inputMethodEvent(QInputMethodEvent* evento) override;
    void insertFromMimeData(const QMimeData* dados) override;
};

} // namespace controlos
