#include "janelas/frames.h"

#include <QWidget>

namespace ui {

QWidget* frame_aberto(const QWidget& janela, const QString& nome)
{
    return janela.findChild<QWidget*>(nome);
}

bool fechar_frame(QWidget& janela)
{
    bool fechado = false;
    for (const QString& nome :
         {nome_frame_opcoes, nome_frame_auto_corrigir, nome_frame_adicionar}) {
        if (QWidget* frame = frame_aberto(janela, nome)) {
            frame->hide();
            frame->setObjectName({}); // already gone for the next look-up
            frame->deleteLater();
            fechado = true;
        }
    }
    return fechado;
}

} // namespace ui
