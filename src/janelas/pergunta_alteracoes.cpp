#include "janelas/pergunta_alteracoes.h"

namespace ui {

regras::RespostaAlteracoes perguntar_alteracoes(QWidget* pai, const QString& titulo,
                                                const QString& texto,
                                                QMessageBox::StandardButton omissao)
{
    QMessageBox m(QMessageBox::Question, titulo, texto,
                  QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, pai);
    m.setTextFormat(Qt::PlainText);
    m.setDefaultButton(omissao);
    m.setEscapeButton(QMessageBox::Cancel);
    switch (m.exec()) {
    case QMessageBox::Save:
        return regras::RespostaAlteracoes::guardar;
    case QMessageBox::Discard:
        return regras::RespostaAlteracoes::descartar;
    default:
        return regras::RespostaAlteracoes::cancelar;
    }
}

} // namespace ui
