#pragma once
// The reference service of tools/ on 127.0.0.1, on a free port: one per test program, started by
// the first test that needs it and ended when the tests end.

#include <QDeadlineTimer>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>
#include <memory>

namespace testes {

class ServicoReferencia {
  public:
    /// A loaded machine may take long to start the interpreter: readiness is awaited this long.
    static constexpr int espera_arranque_ms = 60000;

    /// interpretador: the Python found when the build was configured, never one from PATH.
    ServicoReferencia(const QString& interpretador, const QString& pasta_fonte)
    {
        processo_.setProgram(interpretador);
        processo_.setArguments({pasta_fonte + QStringLiteral("/tools/servico_referencia.py"),
                                QStringLiteral("--porta"), QStringLiteral("0")});
        processo_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        processo_.start();
        const QDeadlineTimer prazo(espera_arranque_ms);
        if (!processo_.waitForStarted(static_cast<int>(prazo.remainingTime()))) {
            motivo_ =
                QStringLiteral("%1 did not start: %2").arg(interpretador, processo_.errorString());
            return;
        }
        while (!processo_.canReadLine() && processo_.state() == QProcess::Running &&
               !prazo.hasExpired()) {
            processo_.waitForReadyRead(static_cast<int>(prazo.remainingTime()));
        }
        if (!processo_.canReadLine()) {
            motivo_ =
                processo_.state() == QProcess::Running
                    ? QStringLiteral("no port announced within %1 s").arg(espera_arranque_ms / 1000)
                    : QStringLiteral("the service ended at start (exit code %1)")
                          .arg(processo_.exitCode());
            return;
        }
        const QString linha = QString::fromUtf8(processo_.readLine()).trimmed();
        if (linha.startsWith(QStringLiteral("PORTA "))) {
            porta_ = linha.mid(6).toInt();
        }
        if (porta_ <= 0) {
            motivo_ = QStringLiteral("unexpected first line: ") + linha;
        }
    }

    /// Ends the service at once: nothing it still serves is waited for.
    ~ServicoReferencia()
    {
        if (processo_.state() != QProcess::NotRunning) {
            processo_.kill();
            processo_.waitForFinished(espera_arranque_ms);
        }
    }

    ServicoReferencia(const ServicoReferencia&) = delete;
    ServicoReferencia& operator=(const ServicoReferencia&) = delete;

    [[nodiscard]] bool activo() const { return porta_ > 0; }

    /// Why the service is not running; empty while it is.
    [[nodiscard]] const QString& motivo() const { return motivo_; }

    /// http://127.0.0.1:<port> + caminho.
    [[nodiscard]] QString url(const QString& caminho) const
    {
        return QStringLiteral("http://127.0.0.1:") + QString::number(porta_) + caminho;
    }

  private:
    QProcess processo_;
    int porta_ = 0;
    QString motivo_;
};

/// The test program's one service. The environment ends it after the last test, while the
/// program's application object still exists.
class AmbienteServico : public testing::Environment {
  public:
    /// Starts the service at the first call (a failed start is not retried).
    static ServicoReferencia& servico()
    {
        if (!servico_) {
            servico_ = std::make_unique<ServicoReferencia>(QString::fromUtf8(VX_PYTHON),
                                                           QString::fromUtf8(VX_FONTE));
        }
        return *servico_;
    }

    void TearDown() override { servico_.reset(); }

  private:
    inline static std::unique_ptr<ServicoReferencia> servico_;
};

inline testing::Environment* const ambiente_servico =
    testing::AddGlobalTestEnvironment(new AmbienteServico);

/// Tests that talk to the service.
class ComServicoReferencia : public testing::Test {
  protected:
    static void SetUpTestSuite() { servico = &AmbienteServico::servico(); }

    void SetUp() override
    {
        ASSERT_TRUE(servico->activo()) << "reference service: " << servico->motivo().toStdString();
    }

    inline static ServicoReferencia* servico = nullptr;
};

} // namespace testes
