// The main window's side of the options frame and of the automatic update check.
#include "janelas/aviso_actualizacao.h"
#include "janelas/frame_auto_corrigir.h"
#include "janelas/frame_opcoes.h"
#include "janelas/frames.h"
#include "janelas/janela_editar_db.h"
#include "janelas/janela_principal.h"
#include "janelas/versao.h"
#include "services/trabalhador_rede.h"

#include <QGroupBox>
#include <QLabel>
#include <QToolButton>

namespace ui {

analise::PedidoServico JanelaPrincipal::pedido_servico() const
{
    return {analise::endereco_servico(definicoes_.endereco_servico), versao_programa(), {}};
}

FrameOpcoes* JanelaPrincipal::frame_opcoes() const
{
    // Looked up, never kept: fechar_frame may release the frame from any other frame's button.
    return qobject_cast<FrameOpcoes*>(frame_aberto(*this, nome_frame_opcoes));
}

void JanelaPrincipal::frames_fechados()
{
    repor_sem_frames(vista_);
}

void JanelaPrincipal::btnOpcoesClick()
{
    const ControlosExame& x = vista_.exame;
    x.btnOpcoes->setEnabled(false);
    QWidget* centro = centralWidget();
    FrameOpcoes* frame = frame_opcoes();
    if (frame == nullptr) {
        frame = new FrameOpcoes(definicoes_, versao_programa(), centro);
        frame->setAutoFillBackground(true);
        connect(frame, &FrameOpcoes::opcoesAlteradas, this, [this] { opcoes_alteradas_ = true; });
        connect(frame, &FrameOpcoes::textoRodape, vista_.estado.painel_estado_0, &QLabel::setText);
        connect(frame, &FrameOpcoes::pedidoEditarBaseDados, this,
                [this] { abrir_editor_db(*this, *this); });
    }
    frame->definir_pronto(false);
    if (!x.gbExamina->isHidden()) {
        frame->setGeometry(area_frames(vista_));
        frame->show();
        frame->raise();
        vista_.editor.gpEditor->setVisible(false);
        // "Opções" lives in the panel: it stays above the frame, so the frame can be closed.
        opcoes_sobre_frames(vista_, true);
        x.btnOpcoes->show();
        x.btnOpcoes->raise();
        x.gbExamina->setVisible(false);
        frame->definir_pronto(true);
    }
    else {
        voltar_disposicao_compacta(vista_);
        frame->setVisible(false);
        opcoes_sobre_frames(vista_, false);
        x.btnOpcoes->show();
    }
    x.btnOpcoes->setEnabled(true);
}

void JanelaPrincipal::tmrUpdatesTimer()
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
