#include "services/ficheiros.h"

#include "services/codificacao_texto.h"
#include "services/descritor.h"
#include "services/funcoes_texto.h"
#include "services/morvanti_scrambler.h"
#include "textos/servicos.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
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
// A byte outside valid UTF-8 in a path stands as U+DC00 plus the byte (80..FF).
constexpr char16_t base_byte_escapado = 0xDC00;
constexpr char16_t primeiro_byte_escapado = 0xDC80;
constexpr char16_t ultimo_byte_escapado = 0xDCFF;
constexpr char sufixo_temporario[] = ".tmp";

// The process that owns a temporary file of `nome`, from the names criar_temporario gives:
// nome.<pid>.tmp and nome.<pid>.<hex>.tmp; 0 for any other name.
pid_t dono_temporario(QByteArrayView entrada, QByteArrayView nome)
{
    if (!entrada.startsWith(nome) || !entrada.endsWith(sufixo_temporario)) {
        return 0;
    }
    QByteArrayView resto = entrada.sliced(nome.size());
    resto.chop(qsizetype{sizeof(sufixo_temporario)} - 1);
    if (!resto.startsWith('.')) {
        return 0;
    }
    resto = resto.sliced(1);
    const qsizetype ponto = resto.indexOf('.');
    const QByteArrayView numero = ponto < 0 ? resto : resto.first(ponto);
    if (ponto >= 0) {
        const QByteArrayView hex = resto.sliced(ponto + 1);
        constexpr qsizetype maximo_hex = 8; // a 32-bit number
        if (hex.isEmpty() || hex.size() > maximo_hex ||
            !std::all_of(hex.begin(), hex.end(),
                         [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); })) {
            return 0;
        }
    }
    // Decimal digits without a leading zero, as QByteArray::number writes a process id.
    if (numero.isEmpty() || numero.front() == '0' ||
        !std::all_of(numero.begin(), numero.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return 0;
    }
    bool ok = false;
    const int pid = numero.toInt(&ok);
    return ok ? pid : 0;
}

// apagar_temporarios_orfaos in the folder open as `pasta`.
void apagar_orfaos(int pasta, const QByteArray& nome)
{
    const int lista = ::openat(pasta, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (lista < 0) {
        return;
    }
    const std::unique_ptr<DIR, int (*)(DIR*)> entradas(::fdopendir(lista), &::closedir);
    if (!entradas) {
        ::close(lista);
        return;
    }
    while (const dirent* e = ::readdir(entradas.get())) {
        const pid_t pid =
            dono_temporario(QByteArrayView(static_cast<const char*>(e->d_name)), nome);
        // A process that is there, even another user's (EPERM), may still be writing.
        if (pid <= 0 || pid == ::getpid() || ::kill(pid, 0) == 0 || errno != ESRCH) {
            continue;
        }

        struct stat info {};

        if (::fstatat(pasta, e->d_name, &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(info.st_mode)) {
            ::unlinkat(pasta, e->d_name, 0);
        }
    }
}

// The folder and the last part of a path, as bytes: "." for the folder of a bare name, so the
// current folder's name is never decoded.
std::pair<QByteArray, QByteArray> pasta_e_nome(const QString& caminho)
{
    const QByteArray bytes = bytes_caminho(caminho);
    const qsizetype barra = bytes.lastIndexOf('/');
    if (barra < 0) {
        return {QByteArrayLiteral("."), bytes};
    }
    return {barra == 0 ? QByteArrayLiteral("/") : bytes.first(barra), bytes.sliced(barra + 1)};
}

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
    const QByteArray caminho = bytes_caminho(ficheiro);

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
    return caminho_canonico(ficheiro);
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
        temporario += sufixo_temporario;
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
    const auto [caminho_pasta, nome] = pasta_e_nome(alvo);
    if (nome.isEmpty()) {
        return erro_de(ErroFicheiro::escrever,
                       descodificar_literal(textos::txt_falha_nao_ficheiro));
    }
    const Descritor pasta(::open(caminho_pasta.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (pasta.get() < 0) {
        return falha_escrita(errno);
    }
    apagar_orfaos(pasta.get(), nome);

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

// Opens the file for reading by its bytes; a folder is refused (EISDIR) as it cannot be read.
// Opening a pipe never waits for a writer, and reading one never waits for data.
int abrir_leitura(const QString& ficheiro)
{
    const int fd = ::open(bytes_caminho(ficheiro).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);

    struct stat info {};

    if (fd >= 0 && ::fstat(fd, &info) == 0 && S_ISDIR(info.st_mode)) {
        ::close(fd);
        errno = EISDIR;
        return -1;
    }
    return fd;
}

// Appends up to `maximo` bytes read from the descriptor; what was read (0 at the end), or -1
// with errno set.
qsizetype ler_parte(int fd, QByteArray& dados, qint64 maximo)
{
    const qsizetype antes = dados.size();
    dados.resize(antes + static_cast<qsizetype>(maximo));
    ssize_t lido = 0;
    do {
        lido = ::read(fd, dados.data() + antes, static_cast<size_t>(maximo));
    } while (lido < 0 && errno == EINTR);
    dados.resize(antes + std::max<qsizetype>(0, lido));
    return lido;
}

} // namespace

// ---- Paths --------------------------------------------------------------------------------

QString caminho_de_bytes(QByteArrayView bytes)
{
    QString caminho;
    caminho.reserve(bytes.size());
    for (qsizetype i = 0; i < bytes.size();) {
        char32_t ponto = 0;
        const qsizetype tamanho = sequencia_utf8(bytes, i, ponto);
        if (tamanho == 0) {
            caminho.append(QChar(
                static_cast<char16_t>(base_byte_escapado + static_cast<unsigned char>(bytes[i]))));
            ++i;
            continue;
        }
        if (QChar::requiresSurrogates(ponto)) {
            caminho.append(QChar(QChar::highSurrogate(ponto)));
            caminho.append(QChar(QChar::lowSurrogate(ponto)));
        }
        else {
            caminho.append(QChar(static_cast<char16_t>(ponto)));
        }
        i += tamanho;
    }
    return caminho;
}

QByteArray bytes_caminho(QStringView caminho)
{
    QByteArray bytes;
    qsizetype inicio = 0;
    for (qsizetype i = 0; i < caminho.size(); ++i) {
        const char16_t u = caminho[i].unicode();
        // The second half of a pair may fall in the same range: it is a character, not a byte.
        const bool escapado = u >= primeiro_byte_escapado && u <= ultimo_byte_escapado &&
                              (i == 0 || !caminho[i - 1].isHighSurrogate());
        if (escapado) {
            bytes += caminho.sliced(inicio, i - inicio).toUtf8();
            bytes += static_cast<char>(u - base_byte_escapado);
            inicio = i + 1;
        }
    }
    if (inicio == 0) {
        return caminho.toUtf8();
    }
    bytes += caminho.sliced(inicio).toUtf8();
    return bytes;
}

QString caminho_canonico(const QString& caminho)
{
    const std::unique_ptr<char, decltype(&std::free)> real(
        ::realpath(bytes_caminho(caminho).constData(), nullptr), &std::free);
    return real ? caminho_de_bytes(real.get()) : QString();
}

void apagar_temporarios_orfaos(const QString& alvo)
{
    const auto [caminho_pasta, nome] = pasta_e_nome(alvo);
    const Descritor pasta(::open(caminho_pasta.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!nome.isEmpty() && pasta.get() >= 0) {
        apagar_orfaos(pasta.get(), nome);
    }
}

// ---- Raw bytes ----------------------------------------------------------------------------

Resultado<QByteArray> ler_ficheiro(const QString& ficheiro, qint64 limite)
{
    const Descritor fd(abrir_leitura(ficheiro));
    if (fd.get() < 0) {
        return erro_de(ErroFicheiro::abrir, motivo_falha_leitura(errno));
    }

    struct stat info {};

    if (::fstat(fd.get(), &info) != 0) {
        return erro_de(ErroFicheiro::ler, motivo_falha_leitura(errno));
    }
    const qint64 tamanho = S_ISREG(info.st_mode) ? qint64{info.st_size} : 0;
    if (tamanho > limite) {
        return erro_de(ErroFicheiro::demasiado_grande, ficheiro);
    }
    // Reads at most the size found plus one byte (a file that grows, or a device or pipe that
    // reports no size, goes on in blocks), so the cap itself is never allocated.
    QByteArray dados;
    qint64 pedido = std::min(limite, tamanho) + 1;
    while (dados.size() <= limite) {
        const qsizetype lido =
            ler_parte(fd.get(), dados, std::min(pedido, limite + 1 - dados.size()));
        if (lido < 0) {
            return erro_de(ErroFicheiro::ler, motivo_falha_leitura(errno));
        }
        if (lido == 0) {
            break;
        }
        pedido = bloco_leitura_bytes;
    }
    if (dados.size() > limite) {
        return erro_de(ErroFicheiro::demasiado_grande, ficheiro);
    }
    return dados;
}

Resultado<QByteArray> ler_bloco_ficheiro(const QString& ficheiro, qint64 tamanho_bloco)
{
    const Descritor fd(abrir_leitura(ficheiro));
    if (fd.get() < 0) {
        return erro_de(ErroFicheiro::abrir, motivo_falha_leitura(errno));
    }
    QByteArray dados;
    while (dados.size() < tamanho_bloco) {
        const qsizetype lido = ler_parte(fd.get(), dados, tamanho_bloco - dados.size());
        if (lido < 0) {
            return erro_de(ErroFicheiro::ler, motivo_falha_leitura(errno));
        }
        if (lido == 0) {
            break;
        }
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
    const QByteArray caminho = bytes_caminho(ficheiro);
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

QString motivo_falha_leitura(int erro_sistema)
{
    if (erro_sistema == EACCES || erro_sistema == EPERM) {
        return descodificar_literal(textos::txt_falha_permissao_ler);
    }
    return motivo_falha(erro_sistema);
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
    case ELOOP:
        return descodificar_literal(textos::txt_falha_ligacao_recusada);
    case EISDIR:
        return descodificar_literal(textos::txt_falha_nao_ficheiro);
    default:
        return descodificar_literal(textos::txt_falha_sistema) + QString::number(erro_sistema);
    }
}

} // namespace servicos
