#pragma once
// "Ouvir": the subtitle in the editor spoken by the service. The request and the download run on
// a worker; the playback starts and ends on the window's thread.

#include "analysis/servico_online.h"
#include "janelas/reproducao_som.h"
#include "services/trabalhador_rede.h"

#include <QObject>
#include <QString>
#include <functional>

class QAbstractButton;

namespace ui {

class OuvirLegenda : public QObject {
    Q_OBJECT
  public:
    /// btnPlay: disabled from the click to the end of the sound. texto_editor: the editor's
    /// text. pedido: the service address and version, read at each click. ficheiro_audio: where
    /// the speech is downloaded, replaced by each request.
    OuvirLegenda(QAbstractButton& btnPlay, std::function<QString()> texto_editor,
                 std::function<analise::PedidoServico()> pedido, QString ficheiro_audio,
                 QObject* pai);

    /// btnPlayClick: starts a request unless the text is blank.
    void btnPlayClick();
    /// Ends the request or the sound at once (the window is closing).
    void parar();

    [[nodiscard]] const QString& ficheiro_audio() const { return ficheiro_audio_; }

  signals:
    /// The downloaded speech started playing.
    void reproducaoIniciada();
    /// "Ouvir" is usable again: the sound ended, or there was nothing to play.
    void reproducaoTerminada();

  private:
    void Timer1Timer(bool descarregado);
    void MediaPlayer2Notify();

    QAbstractButton& btnPlay_;
    std::function<QString()> texto_editor_;
    std::function<analise::PedidoServico()> pedido_;
    QString ficheiro_audio_;
    ReproducaoSom som_;
    servicos::TrabalhadorRede thrPlayer_;
};

} // namespace ui
