#include "janelas/ouvir_legenda.h"

#include "services/ficheiros.h"

#include <QAbstractButton>

namespace ui {

OuvirLegenda::OuvirLegenda(QAbstractButton& btnPlay, std::function<QString()> texto_editor,
                           std::function<analise::PedidoServico()> pedido, QString ficheiro_audio,
                           QObject* pai)
    : QObject(pai), btnPlay_(btnPlay), texto_editor_(std::move(texto_editor)),
      pedido_(std::move(pedido)), ficheiro_audio_(std::move(ficheiro_audio)), thrPlayer_(this)
{
    connect(&som_, &ReproducaoSom::terminado, this, &OuvirLegenda::MediaPlayer2Notify);
}

void OuvirLegenda::btnPlayClick()
{
    const QString texto = texto_editor_();
    if (texto.trimmed().isEmpty()) {
        return;
    }
    const QString falado = analise::texto_para_voz(texto);
    const analise::PedidoServico pedido = pedido_();
    const QString ficheiro = ficheiro_audio_;
    const bool iniciado =
        thrPlayer_.iniciar([this, falado, pedido, ficheiro](const std::atomic<bool>& cancelar) {
            const bool descarregado = analise::descarregar_voz(pedido, falado, ficheiro, &cancelar);
            return [this, descarregado] { Timer1Timer(descarregado); };
        });
    if (iniciado) {
        btnPlay_.setEnabled(false);
    }
}

void OuvirLegenda::Timer1Timer(bool descarregado)
{
    if (descarregado && servicos::tamanho_ficheiro(ficheiro_audio_) > 0 &&
        som_.tocar(ficheiro_audio_)) {
        emit reproducaoIniciada();
        return;
    }
    // Nothing to play, or not playable: "Ouvir" is usable again.
    btnPlay_.setEnabled(true);
    emit reproducaoTerminada();
}

void OuvirLegenda::MediaPlayer2Notify()
{
    btnPlay_.setEnabled(true);
    emit reproducaoTerminada();
}

void OuvirLegenda::parar()
{
    thrPlayer_.cancelar();
    som_.parar();
}

} // namespace ui
