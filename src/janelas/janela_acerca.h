#pragma once
// The about box: name, version, build date, logo, stage badge, the maker's site, scrolling
// credits and music while it is open.

#include <QDialog>

class QLabel;
class QMenu;

namespace controlos {
class CreditosDeslizantes;
} // namespace controlos

namespace ui {

class ReproducaoSom;

class JanelaAcerca : public QDialog {
    Q_OBJECT
  public:
    explicit JanelaAcerca(QWidget* pai = nullptr);
    ~JanelaAcerca() override;

    /// Fills the box and starts the music.
    void iniciar();
    /// "&Voltar": stops the credits and the music, removes the music file and closes. Every way
    /// of closing runs it; a second run does nothing.
    void btnFecharClick();
    void Copiar1Click();

    [[nodiscard]] controlos::CreditosDeslizantes& creditos() { return *ScrollingCredits1; }

    [[nodiscard]] bool musica_a_tocar() const;

  signals:
    /// The box has closed (once, however it was closed).
    void fechada();

  public slots:
    void reject() override;

  protected:
    void closeEvent(QCloseEvent* evento) override;
    bool eventFilter(QObject* objecto, QEvent* evento) override;
    void mousePressEvent(QMouseEvent* evento) override;

  private:
    void arrastar_janela();

    controlos::CreditosDeslizantes* ScrollingCredits1 = nullptr;
    QLabel* Label8 = nullptr;
    QLabel* lblDataCompilacao = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Image1 = nullptr;
    QLabel* Image2 = nullptr;
    QLabel* Label13 = nullptr;
    QMenu* PopupMenu1 = nullptr;
    ReproducaoSom* musica_ = nullptr;
    bool fechada_ = false;
};

} // namespace ui
