// The main window's side of the translator signatures and of the several-files window.
#include "janelas/janela_principal.h"
#include "janelas/janela_varias_legendas.h"
#include "rules/assinaturas.h"
#include "services/morvanti_scrambler.h"
#include "textos/ui.h"

#include <QLabel>
#include <QMenu>
#include <QPushButton>

using namespace Qt::Literals::StringLiterals;

namespace ui {

namespace {

QColor cor_do_tradutor(regras::CorTradutor cor)
{
    switch (cor) {
    case regras::CorTradutor::preto:
        break;
    case regras::CorTradutor::azul:
        return {0, 0, 255};
    case regras::CorTradutor::vermelho:
        return {255, 0, 0};
    case regras::CorTradutor::vermelho_escuro:
        return {139, 0, 0};
    }
    return {0, 0, 0};
}

} // namespace

void JanelaPrincipal::mostrar_tradutor(const QString& ficheiro)
{
    const regras::VeredictoTradutor v =
        regras::veredicto_tradutor(regras::analisa_tradutores_db(ficheiro));
    QPalette paleta = vista_.resultado.painel_resultado->palette();
    paleta.setColor(QPalette::WindowText, cor_do_tradutor(v.cor));
    vista_.resultado.painel_resultado->setPalette(paleta);
    vista_.resultado.painel_resultado->setText(
        v.texto.isEmpty() ? servicos::descodificar_literal(textos::txt_nada_detectado) : v.texto);
}

void JanelaPrincipal::ExaminarVarias1Click()
{
    hide();
    try {
        JanelaVariasLegendas janela(arranque_.caminho_programa, this);
        janela.setWindowTitle(windowTitle());
        janela.setGeometry(geometry());
        janela.exec();
    }
    catch (...) { // the window's failures never reach the main window
    }
    show();
}

void JanelaPrincipal::ligar_menu_varias()
{
    QPushButton* seleccionar = vista_.exame.btnSeleccionar;
    if (seleccionar->contextMenuPolicy() == Qt::CustomContextMenu) {
        return;
    }
    auto* menu = new QMenu(seleccionar);
    menu->addAction(u"Examinar Várias"_s, this, &JanelaPrincipal::ExaminarVarias1Click);
    seleccionar->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(seleccionar, &QWidget::customContextMenuRequested, menu,
            [seleccionar, menu](const QPoint& p) { menu->popup(seleccionar->mapToGlobal(p)); });
}

} // namespace ui
