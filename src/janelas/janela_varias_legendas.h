#pragma once
// The several-files window: SubRip files and zip archives dropped onto a list are sorted into
// folders by their origin. The batch logic is analise::LoteVariasLegendas; this drives it and
// runs the program's quiet mode for the files that need it, without blocking the window.

#include "analysis/varias_legendas.h"
#include "services/tranca_ficheiro.h"

#include <QDialog>
#include <QString>
#include <memory>
#include <optional>

class QCheckBox;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QProcess;
class QPushButton;

namespace controlos {
class LargadorFicheiros;
} // namespace controlos

namespace ui {

class JanelaVariasLegendas : public QDialog {
    Q_OBJECT
  public:
    /// `programa`: the executable run as "programa FILE -q" for a file without a signature.
    explicit JanelaVariasLegendas(QString programa, QWidget* pai = nullptr);
    ~JanelaVariasLegendas() override;

    static constexpr int largura_px = 642;
    static constexpr int altura_px = 536;

    /// Takes a dropped file into the list when it is a SubRip file or a zip archive.
    void FileDropper1AddFile(const QString& ficheiro);
    /// "Analisar": sorts the listed files (ignored while a batch runs).
    void SpeedButton1Click();
    /// "Limpar": empties the list and the log (ignored while a batch runs).
    void SpeedButton2Click();

    [[nodiscard]] bool lote_em_curso() const { return lote_ != nullptr; }

    // ---- Widgets (names as designed) ----
    QLabel* Label1 = nullptr;
    QListWidget* ListBox1 = nullptr;
    QPushButton* SpeedButton1 = nullptr;
    QPushButton* SpeedButton2 = nullptr;
    QCheckBox* chkAnaliseRapida = nullptr;
    QCheckBox* cbCC = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    controlos::LargadorFicheiros* FileDropper1 = nullptr;

  signals:
    /// A batch ended, every file handled (tests wait on it).
    void lote_terminado();

  public slots:
    /// Closing stops a running batch first: its quiet run is ended and nothing more moves.
    void done(int resultado) override;

  private:
    void passo_lote();
    void iniciar_execucao();
    void execucao_terminada(bool com_sucesso);
    void escrever_registo();
    void terminar_lote();
    void parar_lote();
    void mostrar_ocupado(bool ocupado);

    QString programa_;
    std::unique_ptr<analise::LoteVariasLegendas> lote_;
    QProcess* processo_ = nullptr;
    /// The program folder's lock, held from a quiet run's start until its result was read; the
    /// run is handed this lock, so it does not wait for it.
    std::optional<servicos::TrancaFicheiro> tranca_;
};

} // namespace ui
