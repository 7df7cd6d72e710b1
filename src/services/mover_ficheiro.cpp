#include "services/mover_ficheiro.h"

#include "services/ficheiros.h"
#include "services/morvanti_scrambler.h"
#include "textos/servicos.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

namespace servicos {

Resultado<QString> mover_para_pasta(const QString& ficheiro, const QString& pasta)
{
    if (!QDir().mkpath(pasta)) {
        return erro_de(ErroMover::pasta, u"Não foi possível criar "_s + pasta);
    }
    // The folder is opened without following a link: one planted in its place could lead the
    // file anywhere.
    const int aberta = ::open(QFile::encodeName(pasta).constData(),
                              O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (aberta < 0) {
        const int erro_sistema = errno;
        return erro_de(ErroMover::pasta,
                       pasta + u": "_s +
                           (erro_sistema == ELOOP || erro_sistema == ENOTDIR
                                ? descodificar_literal(textos::txt_falha_pasta_ligacao)
                                : motivo_falha(erro_sistema)));
    }
    const QString nome = QFileInfo(ficheiro).fileName();
    const int erro_sistema =
        renomear_sem_substituir(AT_FDCWD, QFile::encodeName(ficheiro).constData(), aberta,
                                QFile::encodeName(nome).constData());
    ::close(aberta);
    const QString destino = QDir(pasta).filePath(nome);
    if (erro_sistema == EEXIST) {
        return erro_de(ErroMover::existe, destino);
    }
    if (erro_sistema != 0) {
        return erro_de(ErroMover::mover, motivo_falha(erro_sistema));
    }
    return destino;
}

} // namespace servicos
