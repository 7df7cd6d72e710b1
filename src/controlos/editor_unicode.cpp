#include "controlos/editor_unicode.h"

namespace controlos {

EditorUnicode::EditorUnicode(QWidget* pai) : QTextEdit(pai)
{
    // Pasted text arrives as plain text; highlighting is done by the program itself.
    setAcceptRichText(false);
}

} // namespace controlos
