#include "services/tranca_ficheiro.h"

#include "services/ficheiros.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace servicos {

namespace {

constexpr mode_t modo_tranca = 0644;

// The lock file, created when missing, never through a link; read-only when another user made
// it (flock needs no write access).
int abrir_tranca(const QString& ficheiro)
{
    const QByteArray caminho = bytes_caminho(ficheiro);
    int fd = ::open(caminho.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, modo_tranca);
    if (fd < 0 && errno == EACCES)
        fd = ::open(caminho.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    return fd;
}

int flock_sem_sinais(int fd, int operacao)
{
    int r = 0;
    do {
        r = ::flock(fd, operacao);
    } while (r != 0 && errno == EINTR);
    return r;
}

// The descriptor a parent handed down, when it is this lock file and already holds the lock (a
// non-blocking flock succeeds on the description that holds it).
int tranca_herdada(const QString& ficheiro)
{
    bool ok = false;
    const int fd = qEnvironmentVariableIntValue(variavel_tranca_herdada, &ok);
    if (!ok || fd < 0)
        return -1;

    struct stat aberto {};

    struct stat nome {};

    if (::fstat(fd, &aberto) != 0 || ::lstat(bytes_caminho(ficheiro).constData(), &nome) != 0)
        return -1;
    if (!S_ISREG(nome.st_mode) || aberto.st_dev != nome.st_dev || aberto.st_ino != nome.st_ino)
        return -1;
    const int copia = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
    if (copia < 0)
        return -1;
    if (flock_sem_sinais(copia, LOCK_EX | LOCK_NB) != 0) {
        ::close(copia);
        return -1;
    }
    return copia;
}

// The reasons the careful writer gives, for the lock file.
Erro erro_abrir(const QString& ficheiro)
{
    return erro_de(ErroFicheiro::abrir, ficheiro + u": "_s + motivo_falha(errno));
}

} // namespace

QString ficheiro_tranca(const QString& pasta)
{
    return pasta + u"vendrolix.lock"_s;
}

TrancaFicheiro::TrancaFicheiro(TrancaFicheiro&& outra) noexcept : fd_(std::exchange(outra.fd_, -1))
{
}

TrancaFicheiro& TrancaFicheiro::operator=(TrancaFicheiro&& outra) noexcept
{
    if (this != &outra) {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = std::exchange(outra.fd_, -1);
    }
    return *this;
}

// Closing releases a lock of this description only when no other descriptor shares it: a
// handed-down lock stays with the parent.
TrancaFicheiro::~TrancaFicheiro()
{
    if (fd_ >= 0)
        ::close(fd_);
}

Resultado<TrancaFicheiro> TrancaFicheiro::esperar(const QString& ficheiro)
{
    if (const int herdada = tranca_herdada(ficheiro); herdada >= 0)
        return TrancaFicheiro(herdada);
    TrancaFicheiro t(abrir_tranca(ficheiro));
    if (t.fd_ < 0 || flock_sem_sinais(t.fd_, LOCK_EX) != 0)
        return erro_abrir(ficheiro);
    return t;
}

Resultado<std::optional<TrancaFicheiro>> TrancaFicheiro::tentar(const QString& ficheiro)
{
    TrancaFicheiro t(abrir_tranca(ficheiro));
    if (t.fd_ < 0)
        return erro_abrir(ficheiro);
    if (flock_sem_sinais(t.fd_, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EWOULDBLOCK)
            return std::optional<TrancaFicheiro>();
        return erro_abrir(ficheiro);
    }
    return std::optional<TrancaFicheiro>(std::move(t));
}

} // namespace servicos
