#include "services/ficheiros.h"

#include "services/funcoes_texto.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSaveFile>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

namespace servicos {

namespace {

constexpr qint64 bloco_leitura_bytes = qint64{64} * 1024;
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
    QSaveFile f(ficheiro);
    if (!f.open(QIODevice::WriteOnly)) {
        return erro_de(ErroFicheiro::escrever, f.errorString());
    }
    if (f.write(dados.data(), dados.size()) != dados.size()) {
        const QString mensagem = f.errorString();
        f.cancelWriting();
        return erro_de(ErroFicheiro::escrever, mensagem);
    }
    if (!f.commit()) {
        return erro_de(ErroFicheiro::escrever, f.errorString());
    }
    return qint64{dados.size()};
}

Resultado<qint64> guardar_ficheiro_transitorio(const QString& ficheiro, QByteArrayView dados)
{
    // Named after this process: one left there by an ended process is written over.
    QFile f(ficheiro + u'.' + QString::number(QCoreApplication::applicationPid()) + u".tmp"_s);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        return erro_de(ErroFicheiro::escrever, f.errorString());
    }
    const bool escrito = f.write(dados.data(), dados.size()) == dados.size() && f.flush();
    QString mensagem = f.errorString();
    f.close();
    if (escrito && ::rename(QFile::encodeName(f.fileName()).constData(),
                            QFile::encodeName(ficheiro).constData()) == 0) {
        return qint64{dados.size()};
    }
    if (escrito) {
        mensagem = QString::fromLocal8Bit(std::strerror(errno));
    }
    f.remove();
    return erro_de(ErroFicheiro::escrever, mensagem);
}

// ---- Folders, sizes, resources ------------------------------------------------------------

QString pasta_programa()
{
    {
        const std::lock_guard trinco(mutex_pasta_programa);
        if (!pasta_programa_definida.isEmpty()) {
            return pasta_programa_definida;
        }
    }
    // Works before (and without) a QCoreApplication.
    const QFileInfo exe(u"/proc/self/exe"_s);
    return com_barra(QFileInfo(exe.canonicalFilePath()).absolutePath());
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
        if (pasta_privada(QFile::encodeName(caminho))) {
            return caminho + u'/';
        }
    }
    return {};
}

qint64 tamanho_ficheiro(const QString& ficheiro)
{
    const QFileInfo info(ficheiro);
    return info.isFile() ? info.size() : -1;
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
    const QFileInfo info(ficheiro);
    if (info.isFile() || info.isSymLink()) {
        QFile::remove(ficheiro);
    }
}

Resultado<bool> extrair_recurso(const QString& nome_recurso, const QString& ficheiro)
{
    const QString caminho = caminho_recurso(nome_recurso);
    if (caminho.isEmpty()) {
        return erro_de(ErroFicheiro::recurso, nome_recurso);
    }
    // An existing file, even an empty one, is kept as it is.
    if (QFileInfo::exists(ficheiro) || QFileInfo(ficheiro).isSymLink()) {
        return false;
    }
    QFile recurso(caminho);
    if (!recurso.open(QIODevice::ReadOnly)) {
        return erro_de(ErroFicheiro::recurso, recurso.errorString());
    }
    const auto escrito = guardar_ficheiro(ficheiro, recurso.readAll());
    if (!escrito.ok()) {
        return escrito.erro();
    }
    return true;
}

} // namespace servicos
