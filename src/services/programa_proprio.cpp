#include "services/programa_proprio.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <unistd.h>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace servicos {

QString este_programa()
{
    return QFileInfo(u"/proc/self/exe"_s).canonicalFilePath();
}

QStringList argumentos_linha(int argc, char* argv[])
{
    QStringList argumentos;
    for (int i = 1; i < argc; ++i) {
        argumentos.append(QString::fromLocal8Bit(argv[i]));
    }
    return argumentos;
}

int substituir_processo(const QString& programa, const QString& primeiro, int argc, char* argv[])
{
    const QByteArray caminho = QFile::encodeName(programa);
    const QByteArray primeiro_bytes = QFile::encodeName(primeiro);
    std::vector<char*> argumentos(argv, argv + argc);
    argumentos.front() = const_cast<char*>(primeiro_bytes.constData());
    argumentos.push_back(nullptr);
    ::execv(caminho.constData(), argumentos.data());
    std::fprintf(stderr, "vendrolix: %s: %s\n", caminho.constData(), std::strerror(errno));
    return 1;
}

} // namespace servicos
