#pragma once
// The video-information window ("Vídeo Info"): captions for a video's data, copied to the
// clipboard; it takes dropped .avi files but reads nothing from them.

#include "analysis/info_video.h"

#include <QWidget>
#include <array>

class QGroupBox;
class QLabel;
class QPushButton;

namespace ui {

class JanelaInfoVideo : public QWidget {
    Q_OBJECT
  public:
    /// A window of `principal` (freed with it at the latest).
    explicit JanelaInfoVideo(QWidget& principal);

    /// The application's window, made when missing, shown in place of `principal`.
    static JanelaInfoVideo& mostrar(QWidget& principal);

    /// Shows what is known of the file (nothing: the values stay empty).
    void obter_info_avi(const QString& nome_ficheiro);

    QGroupBox* gbAvi_Info = nullptr;
    QLabel* lblNomeFicheiro = nullptr;
    QLabel* lblvideocodec = nullptr;
    QLabel* lblvideobitrate = nullptr;
    QLabel* lblaudiocodec = nullptr;
    QLabel* lblautobitrate = nullptr;
    QLabel* lblresolucao = nullptr;
    QLabel* lblduracao = nullptr;
    QLabel* lblframes = nullptr;
    QPushButton* btnInformacoes = nullptr;
    QPushButton* btnCopiarClipboard = nullptr;
    QPushButton* btnVoltar = nullptr;

  protected:
    void closeEvent(QCloseEvent* evento) override;
    void dragEnterEvent(QDragEnterEvent* evento) override;
    void dropEvent(QDropEvent* evento) override;

  private:
    void btnInformacoesClick();
    void btnCopiarClipboardClick();
    void btnVoltarClick();
    [[nodiscard]] analise::InfoVideo info_mostrada() const;
    /// The value labels of the copied lines, in their order.
    [[nodiscard]] std::array<QLabel*, 7> rotulos_copiados() const;

    QWidget& principal_;
    bool a_voltar_ = false;
};

} // namespace ui
