#pragma once
// The converter window "Converter Legendas": the open document converted between SubRip and
// MicroDVD at a chosen frame rate and written to a new file.

#include "legendas/conversor_documento.h"

#include <QWidget>
#include <functional>

class QComboBox;
class QPushButton;
class QProgressBar;

namespace ui {

class JanelaConversor : public QWidget {
    Q_OBJECT
  public:
    /// A window of its own over `principal`, which it hides while it is open.
    JanelaConversor(const analise::Documento& documento, QWidget* principal);

    /// Where the converted file goes: the suggested path in, the chosen one out ("" cancels).
    std::function<QString(const QString& sugerido, analise::FormatoDestino)> escolher_destino;
    /// A Yes/No question, "No" by default.
    std::function<bool(const QString& pergunta)> confirmar;
    /// An information or error message.
    std::function<void(const QString& texto)> mostrar_mensagem;

    void cmdConvertToSRTClick();
    void cmdConvertToMicroDVDClick();
    void CBoFramesSecChange(int indice);

  protected:
    void closeEvent(QCloseEvent* evento) override;

  private:
    void converter_para(analise::FormatoDestino destino);

    analise::ApresentadorConversor apresentador_;
    QWidget* principal_ = nullptr;
    QComboBox* CBoFramesSec = nullptr;
    QPushButton* cmdConvertToSRT = nullptr;
    QPushButton* cmdConvertToMicroDVD = nullptr;
    QProgressBar* ProgressBar2 = nullptr;
};

} // namespace ui
