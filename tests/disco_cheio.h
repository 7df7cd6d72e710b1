#pragma once
// Writes that fail for want of room, on a real file system: a small tmpfs filled up (where this
// process may mount one) or a file-size limit (always). Each test of a save runs both.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

namespace testes {

enum class Falta {
    disco_cheio,    ///< a 64 KiB tmpfs with every block taken
    limite_tamanho, ///< RLIMIT_FSIZE below the new file's size, SIGXFSZ ignored
};

inline std::string PrintToString(Falta f)
{
    return f == Falta::disco_cheio ? "disco_cheio" : "limite_tamanho";
}

inline std::string nome_falta(const ::testing::TestParamInfo<Falta>& info)
{
    return PrintToString(info.param);
}

/// The fixture: pasta() is an empty folder; write the files as they are before the save, call
/// encher(), save, and check what the save said and left. Restores everything at the end.
class SemEspaco : public ::testing::TestWithParam<Falta> {
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(base_.isValid());
        pasta_ = base_.path() + QStringLiteral("/montado");
        ASSERT_TRUE(QDir().mkpath(pasta_));
        if (GetParam() == Falta::disco_cheio) {
            if (::mount("tmpfs", QFile::encodeName(pasta_).constData(), "tmpfs",
                        MS_NOSUID | MS_NODEV, "size=64k,mode=0700") != 0) {
                GTEST_SKIP() << "no tmpfs may be mounted here: " << std::strerror(errno);
            }
            montado_ = true;
        }
    }

    void TearDown() override
    {
        esvaziar();
        if (montado_) {
            ::umount2(QFile::encodeName(pasta_).constData(), MNT_DETACH);
        }
    }

    /// Takes every free byte (tmpfs) or sets a size limit below any file the save writes.
    void encher()
    {
        if (GetParam() == Falta::disco_cheio) {
            QFile enchimento(pasta_ + QStringLiteral("/.enchimento"));
            ASSERT_TRUE(enchimento.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
            const QByteArray bloco(512, 'x');
            while (enchimento.write(bloco) > 0) {
            }
            const QByteArray byte(1, 'x');
            while (enchimento.write(byte) > 0) {
            }
            return;
        }
        ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &limite_antigo_), 0);
        sinal_antigo_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limite = limite_antigo_;
        limite.rlim_cur = limite_bytes;
        ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limite), 0);
        limitado_ = true;
    }

    /// Undoes encher (called by TearDown too).
    void esvaziar()
    {
        if (limitado_) {
            ::setrlimit(RLIMIT_FSIZE, &limite_antigo_);
            std::signal(SIGXFSZ, sinal_antigo_);
            limitado_ = false;
        }
        QFile::remove(pasta_ + QStringLiteral("/.enchimento"));
    }

    /// The words the user must be shown.
    [[nodiscard]] QString motivo() const
    {
        return GetParam() == Falta::disco_cheio ? QStringLiteral("Não há espaço livre no disco")
                                                : QStringLiteral("tamanho máximo permitido");
    }

    [[nodiscard]] const QString& pasta() const { return pasta_; }

    [[nodiscard]] QString caminho(const QString& nome) const { return pasta_ + u'/' + nome; }

    /// The file's bytes, "<em falta>" when it cannot be read.
    [[nodiscard]] static QByteArray ler(const QString& caminho)
    {
        QFile f(caminho);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<em falta>");
    }

    /// Writes a file as it is before the save.
    void escrever(const QString& caminho, const QByteArray& dados) const
    {
        QFile f(caminho);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(dados), dados.size());
    }

    /// The folder's entries (hidden ones too, the filler aside): no temporary file may stay.
    [[nodiscard]] QStringList entradas(const QString& pasta) const
    {
        QStringList nomes = QDir(pasta).entryList(
            QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
        nomes.removeAll(QStringLiteral(".enchimento"));
        return nomes;
    }

    /// Files below this size are written whole under the limit; the saves write more.
    static constexpr rlim_t limite_bytes = 8;

  private:
    QTemporaryDir base_;
    QString pasta_;
    bool montado_ = false;
    bool limitado_ = false;
    rlimit limite_antigo_{};
    void (*sinal_antigo_)(int) = SIG_DFL;
};

} // namespace testes

#define VX_VARIANTES_SEM_ESPACO(Suite)                                                             \
    INSTANTIATE_TEST_SUITE_P(                                                                      \
        Falta, Suite,                                                                              \
        ::testing::Values(::testes::Falta::disco_cheio, ::testes::Falta::limite_tamanho),          \
        ::testes::nome_falta)
