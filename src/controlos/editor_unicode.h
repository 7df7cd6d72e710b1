#pragma once
// The editor of the current subtitle: a rich-text control that holds any Unicode text.

#include <QTextEdit>

namespace controlos {

class EditorUnicode : public QTextEdit {
    Q_OBJECT
  public:
    explicit EditorUnicode(QWidget* pai = nullptr);
};

} // namespace controlos
