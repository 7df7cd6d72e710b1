#pragma once
// The reference service of tools/ on 127.0.0.1, on a free port, for the tests of one program.

#include <QProcess>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>
#include <memory>

namespace testes {

class ServicoReferencia {
  public:
    explicit ServicoReferencia(const QString& pasta_fonte)
    {
        processo_.setProgram(QStringLiteral("python3"));
        processo_.setArguments({pasta_fonte + QStringLiteral("/tools/servico_referencia.py"),
                                QStringLiteral("--porta"), QStringLiteral("0")});
        processo_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        processo_.start();
        if (!processo_.waitForStarted(10000)) {
            return;
        }
        while (!processo_.canReadLine() && processo_.waitForReadyRead(10000)) {
        }
        const QString linha = QString::fromUtf8(processo_.readLine()).trimmed();
        if (linha.startsWith(QStringLiteral("PORTA "))) {
            porta_ = linha.mid(6).toInt();
        }
    }

    ~ServicoReferencia()
    {
        processo_.kill();
        processo_.waitForFinished(5000);
    }

    ServicoReferencia(const ServicoReferencia&) = delete;
    ServicoReferencia& operator=(const ServicoReferencia&) = delete;

    [[nodiscard]] bool activo() const { return porta_ > 0; }

    /// http://127.0.0.1:<port> + caminho.
    [[nodiscard]] QString url(const QString& caminho) const
    {
        return QStringLiteral("http://127.0.0.1:") + QString::number(porta_) + caminho;
    }

  private:
    QProcess processo_;
    int porta_ = 0;
};

/// Tests that talk to the service: one service for the whole suite.
class ComServicoReferencia : public testing::Test {
  protected:
    static void SetUpTestSuite()
    {
        servico = std::make_unique<ServicoReferencia>(QString::fromUtf8(VX_FONTE));
    }

    static void TearDownTestSuite() { servico.reset(); }

    void SetUp() override { ASSERT_TRUE(servico->activo()); }

    inline static std::unique_ptr<ServicoReferencia> servico;
};

} // namespace testes
