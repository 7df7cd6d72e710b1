#include "services/processos.h"

#include "services/ficheiros.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <optional>
#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace servicos {

namespace {

constexpr int fatia_espera_ms = 50;

// Program and arguments that open `ficheiro`: the file itself when executable, else xdg-open.
std::optional<std::pair<QString, QStringList>> comando_abrir(const QString& ficheiro,
                                                             const QStringList& parametros)
{
    const QFileInfo info(ficheiro);
    if (info.isFile() && info.isExecutable()) {
        return std::pair{info.absoluteFilePath(), parametros};
    }
    const QString alvo = info.exists() ? info.absoluteFilePath() : ficheiro;
    // xdg-open takes one argument; one that starts with "-" would be read as an option.
    if (alvo.isEmpty() || alvo.startsWith(u'-')) {
        return std::nullopt;
    }
    return std::pair{u"xdg-open"_s, QStringList{alvo}};
}

QString pasta_de_trabalho(const QString& ficheiro)
{
    const QFileInfo info(ficheiro);
    return info.exists() ? info.absolutePath() : QDir::currentPath();
}

} // namespace

Resultado<qint64> executar_ficheiro(const QString& ficheiro, const QStringList& parametros)
{
    const auto comando = comando_abrir(ficheiro, parametros);
    if (!comando) {
        return erro_de(ErroFicheiro::executar, ficheiro);
    }
    qint64 pid = 0;
    if (!QProcess::startDetached(comando->first, comando->second, pasta_de_trabalho(ficheiro),
                                 &pid)) {
        return erro_de(ErroFicheiro::executar, ficheiro);
    }
    return pid;
}

Resultado<int> executar_e_esperar(const QString& ficheiro, const QStringList& parametros)
{
    const auto comando = comando_abrir(ficheiro, parametros);
    if (!comando) {
        return erro_de(ErroFicheiro::executar, ficheiro);
    }
    QProcess processo;
    processo.setProgram(comando->first);
    processo.setArguments(comando->second);
    processo.setWorkingDirectory(pasta_de_trabalho(ficheiro));
    processo.setProcessChannelMode(QProcess::ForwardedChannels);
    processo.start();
    if (!processo.waitForStarted()) {
        return erro_de(ErroFicheiro::executar, processo.errorString());
    }
    while (!processo.waitForFinished(fatia_espera_ms)) {
        if (processo.state() == QProcess::NotRunning) {
            break;
        }
        QCoreApplication::processEvents();
    }
    if (processo.exitStatus() != QProcess::NormalExit) {
        return erro_de(ErroFicheiro::executar, processo.errorString());
    }
    return processo.exitCode();
}

} // namespace servicos
