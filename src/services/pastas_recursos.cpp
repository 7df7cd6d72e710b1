// The program's folder, the private temporary folder, file sizes and the built-in resources.
#include "services/ficheiros.h"
#include "services/funcoes_texto.h"
#include "services/programa_proprio.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <cerrno>
#include <cmath>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

namespace servicos {

namespace {

constexpr int tentativas_pasta_temporaria = 10;
constexpr mode_t modo_pasta_privada = 0700;
constexpr double bytes_kb = 1024.0;
constexpr double bytes_mb = 1048576.0;
constexpr double bytes_gb = 1073741824.0;
constexpr qsizetype digitos_maximo_kb = 6;
constexpr qsizetype digitos_maximo_mb = 9;

std::mutex mutex_pasta_programa;
QString pasta_programa_definida; // guarded by mutex_pasta_programa

QString com_barra(QString pasta)
{
    if (!pasta.endsWith(u'/')) {
        pasta += u'/';
    }
    return pasta;
}

// A private folder must be a real folder (not a link) owned by this user; its mode is reset.
bool pasta_privada(const QByteArray& caminho)
{
    if (::mkdir(caminho.constData(), modo_pasta_privada) == 0) {
        return true;
    }

    struct stat info {};

    if (::lstat(caminho.constData(), &info) != 0 || !S_ISDIR(info.st_mode) ||
        info.st_uid != ::getuid()) {
        return false;
    }
    if ((info.st_mode & 0777) != modo_pasta_privada) {
        return ::chmod(caminho.constData(), modo_pasta_privada) == 0;
    }
    return true;
}

// Path of a Qt resource by name, matched without regard to case; "" when none.
QString caminho_recurso(const QString& nome)
{
    const QString alvo = nome.startsWith(u':') ? nome : u":/"_s + nome;
    if (QFileInfo(alvo).isFile()) {
        return alvo;
    }
    QDirIterator it(u":/"_s, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString caminho = it.next();
        if (caminho.compare(alvo, Qt::CaseInsensitive) == 0) {
            return caminho;
        }
    }
    return {};
}

} // namespace

QString pasta_programa()
{
    {
        const std::lock_guard trinco(mutex_pasta_programa);
        if (!pasta_programa_definida.isEmpty()) {
            return pasta_programa_definida;
        }
    }
    return com_barra(QFileInfo(este_programa()).absolutePath());
}

void definir_pasta_programa(const QString& pasta)
{
    const std::lock_guard trinco(mutex_pasta_programa);
    pasta_programa_definida = pasta.isEmpty() ? QString() : com_barra(pasta);
}

QString pasta_temporaria()
{
    const QString base = QDir::tempPath() + u"/vendrolix-"_s + QString::number(::getuid());
    // Someone else's folder (or a link) under the shared name is never used.
    for (int i = 0; i < tentativas_pasta_temporaria; ++i) {
        const QString caminho = i == 0 ? base : base + u'-' + QString::number(i);
        if (pasta_privada(bytes_caminho(caminho))) {
            return caminho + u'/';
        }
    }
    return {};
}

NoCaminho o_que_esta_em(const QString& caminho)
{
    struct stat info {};

    if (::lstat(bytes_caminho(caminho).constData(), &info) != 0) {
        return errno == ENOENT ? NoCaminho::nada : NoCaminho::outro;
    }
    return S_ISREG(info.st_mode) ? NoCaminho::ficheiro : NoCaminho::outro;
}

bool existe(const QString& caminho)
{
    struct stat info {};

    return ::stat(bytes_caminho(caminho).constData(), &info) == 0;
}

qint64 tamanho_ficheiro(const QString& ficheiro)
{
    struct stat info {};

    if (::stat(bytes_caminho(ficheiro).constData(), &info) != 0 || !S_ISREG(info.st_mode)) {
        return -1;
    }
    return info.st_size;
}

QString tamanho_legivel(QStringView tamanho)
{
    if (tamanho.isEmpty() || !so_digitos(tamanho)) {
        return {};
    }
    const double valor = tamanho.toString().toDouble();
    QLocale local;
    local.setNumberOptions(QLocale::OmitGroupSeparator);
    if (tamanho.size() <= digitos_maximo_kb) {
        // Rounded half away from zero, as the C formatting does; never below 1KB.
        const double kb = std::max(1.0, std::floor(valor / bytes_kb + 0.5));
        return local.toString(kb, 'f', 0) + u"KB"_s;
    }
    if (tamanho.size() <= digitos_maximo_mb) {
        return local.toString(valor / bytes_mb, 'f', 2) + u"MB"_s;
    }
    return local.toString(valor / bytes_gb, 'f', 2) + u"GB"_s;
}

void apagar_ficheiro(const QString& ficheiro)
{
    const QByteArray caminho = bytes_caminho(ficheiro);

    struct stat info {};

    // A file, or a link (the link goes, not what it leads to); never a folder or a pipe.
    if (::lstat(caminho.constData(), &info) == 0 &&
        (S_ISREG(info.st_mode) || S_ISLNK(info.st_mode))) {
        ::unlink(caminho.constData());
    }
}

Resultado<bool> extrair_recurso(const QString& nome_recurso, const QString& ficheiro)
{
    const QString caminho = caminho_recurso(nome_recurso);
    if (caminho.isEmpty()) {
        return erro_de(ErroFicheiro::recurso, nome_recurso);
    }
    // An existing file, even an empty one, is kept as it is.
    if (o_que_esta_em(ficheiro) != NoCaminho::nada) {
        return false;
    }
    QFile recurso(caminho);
    if (!recurso.open(QIODevice::ReadOnly)) {
        return erro_de(ErroFicheiro::recurso, recurso.errorString());
    }
    const auto escrito = criar_ficheiro(ficheiro, recurso.readAll());
    if (!escrito.ok()) {
        return escrito.erro();
    }
    return true;
}

} // namespace servicos
