#pragma once
// The dictionary panel gpDicionario: the add buttons, the "br" box, "Pesquisar" and tmrAdd,
// wired to the widget-free presenter.

#include "analysis/apresentador_dicionario.h"

#include <QGroupBox>
#include <array>

class QAbstractButton;
class QCheckBox;
class QTimer;

namespace ui {

class PainelEditor;

class PainelDicionario : public QGroupBox, public analise::VistaDicionario {
    Q_OBJECT
  public:
    PainelDicionario(QWidget* pai, PainelEditor& painel_editor);

    [[nodiscard]] analise::ApresentadorDicionario& apresentador() { return apresentador_; }

    /// The "br" box: the dictionary also loads its third lists.
    [[nodiscard]] bool br() const;
    /// Shown at `lugar` (in its parent) during a dictionary run, hidden otherwise.
    void mostrar_no_exame(bool modo_dicionario, const QRect& lugar);

    [[nodiscard]] QAbstractButton* botao(analise::BotaoDicionario b) const
    {
        return botoes_[static_cast<std::size_t>(b)];
    }

    [[nodiscard]] QAbstractButton* botao_pesquisar() const { return SpeedButton5; }

    [[nodiscard]] QTimer* temporizador() const { return tmrAdd; }

    // analise::VistaDicionario
    void activar_botao(analise::BotaoDicionario botao, bool activo) override;
    void iniciar_temporizador() override;
    void parar_temporizador() override;
    void mostrar_mensagem(const QString& texto) override;
    void abrir_endereco(const QString& endereco) override;

  protected:
    bool eventFilter(QObject* objecto, QEvent* evento) override;

  private:
    PainelEditor& painel_editor_;
    analise::ApresentadorDicionario apresentador_;
    std::array<QAbstractButton*, analise::n_botoes_dicionario> botoes_{};
    QAbstractButton* SpeedButton5 = nullptr;
    QCheckBox* cbBr = nullptr;
    QTimer* tmrAdd = nullptr;
};

} // namespace ui
