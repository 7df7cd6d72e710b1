#include "services/ficheiros.h"

#include "services/descritor.h"
#include "services/funcoes_texto.h"
#include "services/morvanti_scrambler.h"
#include "textos/servicos.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace servicos {

namespace {

constexpr qint64 bloco_leitura_bytes = qint64{64} * 1024;
constexpr int tentativas_temporario = 100;
constexpr mode_t modo_ficheiro_novo = 0666; // less the umask
constexpr mode_t modo_permissoes = 07777;

Erro falha_escrita(int erro_sistema)
{
    return erro_de(ErroFicheiro::escrever, motivo_falha(erro_sistema));
}

// fsync; a file system that cannot force anything to disk (EINVAL, ENOSYS) is no failure.
bool forcar_para_disco(int fd)
{
    return ::fsync(fd) == 0 || errno == EINVAL || errno == ENOSYS;
}

enum class Gravar { substituir, criar };
enum class Sincronizar { sim, nao };

// Where a replacing write goes: the path itself, or the file a link there points at (the
// user's own link to their file stays a link). A dangling link, a folder, a device or a pipe
// is refused, so nothing is ever written through them.
Resultado<QString> destino_real(const QString& ficheiro)
{
    const QByteArray caminho = QFile::encodeName(ficheiro);

    struct stat info {};

    if (::lstat(caminho.constData(), &info) != 0) {
        if (errno == ENOENT) {
            return ficheiro; // a new file
        }
        return falha_escrita(errno);
    }
    if (S_ISREG(info.st_mode)) {
        return ficheiro;
    }
    if (!S_ISLNK(info.st_mode)) {
        return erro_de(ErroFicheiro::escrever,
                       descodificar_literal(textos::txt_falha_nao_ficheiro));
    }
    if (::stat(caminho.constData(), &info) != 0) {
        return erro_de(ErroFicheiro::escrever, descodificar_literal(textos::txt_falha_ligacao));
    }
    if (!S_ISREG(info.st_mode)) {
        return erro_de(ErroFicheiro::escrever,
                       descodificar_literal(textos::txt_falha_nao_ficheiro));
    }
    return QFileInfo(ficheiro).canonicalFilePath();
}

// A new temporary file beside `nome` in the folder, created exclusively: a file or a link
// already at a candidate name is never opened, another name is taken.
int criar_temporario(int pasta, const QByteArray& nome, QByteArray& temporario)
{
    const QByteArray base = nome + '.' + QByteArray::number(::getpid());
    for (int i = 0; i < tentativas_temporario; ++i) {
        temporario = base;
        if (i > 0) {
            temporario += '.' + QByteArray::number(QRandomGenerator::global()->generate(), 16);
        }
        temporario += ".tmp";
        const int fd =
            ::openat(pasta, temporario.constData(),
                     O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, modo_ficheiro_novo);
        if (fd >= 0 || errno != EEXIST) {
            return fd;
        }
    }
    errno = EEXIST;
    return -1;
}

// The bytes into a temporary file of the folder, every write checked, then renamed over the
// file (Gravar::substituir) or linked to its name only when nothing is there (Gravar::criar).
// Any failure removes the temporary file and leaves what was there untouched.
Resultado<qint64> gravar(const QString& ficheiro, QByteArrayView dados, Gravar modo,
                         Sincronizar sincronizar)
{
    QString alvo = ficheiro;
    if (modo == Gravar::substituir) {
        auto destino = destino_real(ficheiro);
        if (!destino) {
            return destino.erro();
        }
        alvo = destino.valor();
    }
    const QFileInfo info_alvo(alvo);
    const QByteArray nome = QFile::encodeName(info_alvo.fileName());
    if (nome.isEmpty()) {
        return erro_de(ErroFicheiro::escrever,
                       descodificar_literal(textos::txt_falha_nao_ficheiro));
    }
    const Descritor pasta(::open(QFile::encodeName(info_alvo.absolutePath()).constData(),
                                 O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (pasta.get() < 0) {
        return falha_escrita(errno);
    }

    QByteArray temporario;
    Descritor fd(criar_temporario(pasta.get(), nome, temporario));
    if (fd.get() < 0) {
        return falha_escrita(errno);
    }

    // The new file keeps the permissions of the one it replaces.
    struct stat antigo {};

    bool escrito = modo == Gravar::criar ||
                   ::fstatat(pasta.get(), nome.constData(), &antigo, AT_SYMLINK_NOFOLLOW) != 0 ||
                   ::fchmod(fd.get(), antigo.st_mode & modo_permissoes) == 0;
    escrito = escrito && escrever_tudo(fd.get(), dados);
    escrito = escrito && (sincronizar == Sincronizar::nao || forcar_para_disco(fd.get()));
    int erro_sistema = errno;
    if (!fd.fechar() && escrito) {
        escrito = false;
        erro_sistema = errno;
    }
    if (escrito && modo == Gravar::criar) {
        erro_sistema = renomear_sem_substituir(pasta.get(), temporario.constData(), pasta.get(),
                                               nome.constData());
        escrito = erro_sistema == 0;
    }
    else if (escrito) {
        escrito =
            ::renameat(pasta.get(), temporario.constData(), pasta.get(), nome.constData()) == 0;
        erro_sistema = errno;
    }
    if (!escrito) {
        ::unlinkat(pasta.get(), temporario.constData(), 0);
        return falha_escrita(erro_sistema);
    }
    if (sincronizar == Sincronizar::sim) {
        ::fsync(pasta.get()); // the new name on disk too; the file itself is already there
    }
    return qint64{dados.size()};
}

} // namespace

// ---- Raw bytes ----------------------------------------------------------------------------

Resultado<QByteArray> ler_ficheiro(const QString& ficheiro, qint64 limite)
{
    QFile f(ficheiro);
    if (!f.open(QIODevice::ReadOnly)) {
        return erro_de(ErroFicheiro::abrir, f.errorString());
    }
    if (f.size() > limite) {
        return erro_de(ErroFicheiro::demasiado_grande, ficheiro);
    }
    // Reads at most the size found plus one byte (a file that grows, or a device or pipe that
    // reports no size, goes on in blocks), so the cap itself is never allocated.
    QByteArray dados;
    qint64 pedido = std::min(limite, f.size()) + 1;
    while (dados.size() <= limite) {
        const QByteArray parte = f.read(std::min(pedido, limite + 1 - dados.size()));
        if (parte.isEmpty()) {
            break;
        }
        dados += parte;
        pedido = bloco_leitura_bytes;
    }
    if (f.error() != QFileDevice::NoError) {
        return erro_de(ErroFicheiro::ler, f.errorString());
    }
    if (dados.size() > limite) {
        return erro_de(ErroFicheiro::demasiado_grande, ficheiro);
    }
    return dados;
}

Resultado<QByteArray> ler_bloco_ficheiro(const QString& ficheiro, qint64 tamanho_bloco)
{
    QFile f(ficheiro);
    if (!f.open(QIODevice::ReadOnly)) {
        return erro_de(ErroFicheiro::abrir, f.errorString());
    }
    const QByteArray dados = f.read(std::max<qint64>(0, tamanho_bloco));
    if (f.error() != QFileDevice::NoError) {
        return erro_de(ErroFicheiro::ler, f.errorString());
    }
    return dados;
}

Resultado<qint64> guardar_ficheiro(const QString& ficheiro, QByteArrayView dados)
{
    return gravar(ficheiro, dados, Gravar::substituir, Sincronizar::sim);
}

Resultado<qint64> guardar_ficheiro_transitorio(const QString& ficheiro, QByteArrayView dados)
{
    return gravar(ficheiro, dados, Gravar::substituir, Sincronizar::nao);
}

Resultado<qint64> criar_ficheiro(const QString& ficheiro, QByteArrayView dados)
{
    return gravar(ficheiro, dados, Gravar::criar, Sincronizar::sim);
}

int renomear_sem_substituir(int pasta_origem, const char* origem, int pasta_destino,
                            const char* destino)
{
    if (::renameat2(pasta_origem, origem, pasta_destino, destino, RENAME_NOREPLACE) == 0) {
        return 0;
    }
    if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP) {
        return errno;
    }
    // A link never follows or replaces what is at the new name.
    if (::linkat(pasta_origem, origem, pasta_destino, destino, 0) != 0) {
        return errno;
    }
    if (::unlinkat(pasta_origem, origem, 0) != 0) {
        const int erro_sistema = errno;
        ::unlinkat(pasta_destino, destino, 0);
        return erro_sistema;
    }
    return 0;
}

Resultado<qint64> acrescentar_ficheiro(const QString& ficheiro, QByteArrayView dados)
{
    const QByteArray caminho = QFile::encodeName(ficheiro);
    // An existing file is opened as it is (a link to it followed); a missing one is created
    // exclusively, so a link leading nowhere is never written through.
    int aberto = ::open(caminho.constData(), O_WRONLY | O_APPEND | O_NONBLOCK | O_CLOEXEC);
    if (aberto < 0 && errno == ENOENT) {
        aberto = ::open(caminho.constData(),
                        O_WRONLY | O_APPEND | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                        modo_ficheiro_novo);
        if (aberto < 0 && errno == EEXIST) {
            return erro_de(ErroFicheiro::escrever, descodificar_literal(textos::txt_falha_ligacao));
        }
    }
    Descritor fd(aberto);
    if (fd.get() < 0) {
        return falha_escrita(errno);
    }

    struct stat info {};

    if (::fstat(fd.get(), &info) != 0) {
        return falha_escrita(errno);
    }
    if (!S_ISREG(info.st_mode)) {
        return erro_de(ErroFicheiro::escrever,
                       descodificar_literal(textos::txt_falha_nao_ficheiro));
    }
    if (!escrever_tudo(fd.get(), dados) || !forcar_para_disco(fd.get())) {
        const int erro_sistema = errno;
        // No half line is left for the next reader; the reason given is the write's.
        [[maybe_unused]] const int reposto = ::ftruncate(fd.get(), info.st_size);
        return falha_escrita(erro_sistema);
    }
    if (!fd.fechar()) {
        return falha_escrita(errno);
    }
    return qint64{dados.size()};
}

bool escrever_tudo(int fd, QByteArrayView dados)
{
    const char* p = dados.data();
    qsizetype falta = dados.size();
    while (falta > 0) {
        const ssize_t n = ::write(fd, p, static_cast<size_t>(falta));
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            if (n == 0) {
                errno = EIO; // a regular file that takes nothing is out of room somewhere
            }
            return false;
        }
        p += n;
        falta -= n;
    }
    return true;
}

QString motivo_falha(int erro_sistema)
{
    switch (erro_sistema) {
    case ENOSPC:
        return descodificar_literal(textos::txt_falha_disco_cheio);
    case EDQUOT:
        return descodificar_literal(textos::txt_falha_quota);
    case EFBIG:
        return descodificar_literal(textos::txt_falha_tamanho);
    case EACCES:
    case EPERM:
        return descodificar_literal(textos::txt_falha_permissao);
    case EROFS:
        return descodificar_literal(textos::txt_falha_so_leitura);
    case ENOENT:
    case ENOTDIR:
        return descodificar_literal(textos::txt_falha_pasta);
    case EIO:
        return descodificar_literal(textos::txt_falha_disco);
    case EEXIST:
        return descodificar_literal(textos::txt_falha_existe);
    default:
        return descodificar_literal(textos::txt_falha_sistema) + QString::number(erro_sistema);
    }
}

} // namespace servicos
