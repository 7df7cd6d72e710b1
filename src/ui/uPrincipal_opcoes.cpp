// The main window's side of the options frame and of the automatic update check.
#include "services/trabalhador_rede.h"
#include "ui/aviso_actualizacao.h"
#include "ui/frame_opcoes.h"
#include "ui/uEditarDB.h"
#include "ui/uPrincipal.h"
#include "ui/versao.h"

#include <QGroupBox>
#include <QLabel>
#include <QToolButton>

namespace ui {

analise::PedidoServico TfrmPrincipal::pedido_servico() const
{
    return {analise::endereco_servico(definicoes_.endereco_servico), versao_programa(), {}};
}

void TfrmPrincipal::btnOpcoesClick()
{
    const ControlosExame& x = vista_.exame;
    x.btnOpcoes->setEnabled(false);
    QWidget* centro = centralWidget();
    if (frame_opcoes_actual_ == nullptr) {
        frame_opcoes_actual_ = new TFrame2(definicoes_, versao_programa(), centro);
        frame_opcoes_actual_->setAutoFillBackground(true);
        connect(frame_opcoes_actual_, &TFrame2::opcoesAlteradas, this,
                [this] { opcoes_alteradas_ = true; });
        connect(frame_opcoes_actual_, &TFrame2::textoRodape, vista_.estado.painel_estado_0,
                &QLabel::setText);
        connect(frame_opcoes_actual_, &TFrame2::pedidoEditarBaseDados, this,
                [this] { abrir_editor_db(*this, *this); });
    }
    TFrame2& frame = *frame_opcoes_actual_;
    frame.definir_pronto(false);
    if (x.gbExamina->isVisible()) {
        // The examination panel is the window's top strip: the frame takes its left, top and
        // width and reaches down to the status bar.
        frame.setGeometry(x.gbExamina->x(), x.gbExamina->y(), x.gbExamina->width(),
                          centro->height() - x.gbExamina->y());
        frame.show();
        frame.raise();
        vista_.editor.gpEditor->setVisible(false);
        // "Opções" lives in the panel: it stays above the frame, so the frame can be closed.
        const QPoint no_centro = x.btnOpcoes->pos() + x.gbExamina->pos();
        x.btnOpcoes->setParent(centro);
        x.btnOpcoes->move(no_centro);
        x.btnOpcoes->show();
        x.btnOpcoes->raise();
        x.gbExamina->setVisible(false);
        frame.definir_pronto(true);
    }
    else {
        voltar_disposicao_compacta(vista_);
        frame.setVisible(false);
        const QPoint no_painel = x.btnOpcoes->pos() - x.gbExamina->pos();
        x.btnOpcoes->setParent(x.gbExamina);
        x.btnOpcoes->move(no_painel);
        x.btnOpcoes->show();
    }
    x.btnOpcoes->setEnabled(true);
}

void TfrmPrincipal::tmrUpdatesTimer()
{
    if (!tmrUpdates_) {
        tmrUpdates_ = std::make_unique<servicos::TrabalhadorRede>(this);
    }
    const analise::PedidoServico pedido = pedido_servico();
    const bool avancado = definicoes_.modo_avancado;
    // Only a newer version is shown; every other answer, failures included, shows nothing.
    tmrUpdates_->iniciar([this, pedido, avancado](const std::atomic<bool>& cancelar) {
        const auto resposta = analise::verifica_updates(pedido, avancado, &cancelar);
        return [this, resposta] {
            if (resposta.situacao == analise::SituacaoActualizacao::nova) {
                MsgTemUpdate(aviso_actualizacao);
            }
            emit actualizacaoVerificada(static_cast<int>(resposta.situacao));
        };
    });
}

} // namespace ui
