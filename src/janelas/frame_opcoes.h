#pragma once
// The options frame: the flags without a box on the main window, the manual update check and
// the way to the user-database editor. Changes live in the settings in memory at once.

#include "analysis/servico_online.h"
#include "definicoes/definicoes.h"
#include "janelas/aviso_actualizacao.h"
#include "services/trabalhador_rede.h"

#include <QFrame>
#include <QString>
#include <functional>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace ui {

class FrameOpcoes : public QFrame {
    Q_OBJECT
  public:
    /// Create: shows the flags of `definicoes` (owned by the window, which outlives the frame).
    FrameOpcoes(Definicoes& definicoes, const QString& versao, QWidget* pai);

    /// frame_opcoes_pronto: the change handlers act only while it is set.
    void definir_pronto(bool pronto) { frame_opcoes_pronto_ = pronto; }

    /// The box of the manual check (tests replace it).
    MostrarAviso mostrar_aviso;
    /// The folder dialog of the backup folder; "" when cancelled (tests replace it).
    std::function<QString()> escolher_pasta_backup;
    /// Limits of the manual check.
    servicos::LimitesHttp limites_pedido;

    QGroupBox* grb_opcoes = nullptr;
    QGroupBox* gpRodape = nullptr;
    QCheckBox* cbRodape = nullptr;
    QCheckBox* chk_correcao_auto = nullptr;
    QCheckBox* chkCorrigeAvanca = nullptr;
    QCheckBox* chkIgnoraTags = nullptr;
    QCheckBox* chkIgnoraTags2 = nullptr;
    QCheckBox* chkPerguntaGuardar = nullptr;
    QGroupBox* spee = nullptr;
    QLabel* lblSituacao = nullptr;
    QLabel* Label29 = nullptr;
    QLabel* Label30 = nullptr;
    QLabel* lblSituacao2 = nullptr;
    QPushButton* btnUpdate = nullptr;
    QCheckBox* cbUpdatesAuto = nullptr;
    QGroupBox* rgTraducao = nullptr;
    QRadioButton* rbTraducaoActivada = nullptr;
    QRadioButton* rbTraducaoDesactivada = nullptr;
    QGroupBox* GroupBox3 = nullptr;
    QRadioButton* rbGuardarAuto = nullptr;
    QRadioButton* rbGuardiarAsk = nullptr;
    QCheckBox* cbBackup = nullptr;
    QWidget* Panel2 = nullptr;
    QRadioButton* rbPasta = nullptr;
    QRadioButton* rbOutraPasta = nullptr;
    QToolButton* Button16 = nullptr;
    QLineEdit* lblPasta = nullptr; ///< read-only: a long folder scrolls, never cut
    QGroupBox* GroupBox26 = nullptr;
    QCheckBox* chkMemCorrec_Auto = nullptr;
    QPushButton* Button18 = nullptr;
    QCheckBox* chkAutoActivado = nullptr;
    QGroupBox* GroupBox4 = nullptr;
    QPushButton* btnAbreDb = nullptr;

    void Button16Click();
    void btnUpdateClick();

  signals:
    /// opcoes_alteradas: a flag changed here; the window writes the settings when it closes.
    void opcoesAlteradas();
    /// The footer hints were switched off: the first status panel shows this text.
    void textoRodape(const QString& texto);
    /// "Editar" of "Base dados": open the user-database editor.
    void pedidoEditarBaseDados();
    /// The manual check has shown its answer (tests wait on it).
    void verificacaoTerminada();

  private:
    void construir();
    void mostrar_definicoes();
    /// The backup folder in lblPasta, from its start, whole in the tooltip.
    void mostrar_pasta(const QString& pasta);
    /// Copies a control's state into its flag when the frame is ready.
    void alterar(const std::function<void()>& copiar);
    void update_mesagem(const analise::RespostaActualizacao& resposta);

    Definicoes& d_;
    QString versao_;
    bool frame_opcoes_pronto_ = false;
    servicos::TrabalhadorRede TUpdates_;
};

} // namespace ui
