#include "janelas/aviso_actualizacao.h"

#include "services/morvanti_scrambler.h"
#include "textos/opcoes.h"
#include "textos/ui.h"

#include <QDesktopServices>
#include <QPointer>
#include <QUrl>

using namespace Qt::Literals::StringLiterals;

namespace ui {

MostrarAviso aviso_modal(QWidget* dono)
{
    return [janela = QPointer<QWidget>(dono)](const Aviso& a) {
        QMessageBox m(a.icone, a.titulo, a.texto, a.botoes, janela.data());
        m.setTextFormat(Qt::PlainText);
        return static_cast<QMessageBox::StandardButton>(m.exec());
    };
}

void MsgTemUpdate(const MostrarAviso& mostrar)
{
    using servicos::descodificar_literal;
    const Aviso aviso{QMessageBox::Information, descodificar_literal(textos::txt_titulo_mensagens),
                      u"Está a usar uma versão antiga do Vendrolix.\n"_s +
                          descodificar_literal(textos::txt_msg_versao_antiga),
                      QMessageBox::Ok | QMessageBox::Cancel};
    if (mostrar(aviso) == QMessageBox::Ok) {
        QDesktopServices::openUrl(QUrl(descodificar_literal(textos::txt_pagina_download)));
    }
}

} // namespace ui
