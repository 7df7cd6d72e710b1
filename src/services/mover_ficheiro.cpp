#include "services/mover_ficheiro.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace Qt::Literals::StringLiterals;

namespace servicos {

Resultado<QString> mover_para_pasta(const QString& ficheiro, const QString& pasta)
{
    if (!QDir().mkpath(pasta)) {
        return erro_de(ErroMover::pasta, u"Não foi possível criar "_s + pasta);
    }
    const QString destino = QDir(pasta).filePath(QFileInfo(ficheiro).fileName());
    if (QFileInfo::exists(destino)) {
        return erro_de(ErroMover::existe, destino);
    }
    // QFile::rename never replaces an existing file (it fails instead).
    QFile origem(ficheiro);
    if (!origem.rename(destino)) {
        return erro_de(ErroMover::mover, origem.errorString());
    }
    return destino;
}

} // namespace servicos
