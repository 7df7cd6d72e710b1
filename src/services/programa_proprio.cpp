#include "services/programa_proprio.h"

#include "services/ficheiros.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <unistd.h>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace servicos {

QString este_programa()
{
    return caminho_canonico(u"/proc/self/exe"_s);
}

QStringList argumentos_linha(int argc, char* argv[])
{
    QStringList argumentos;
    for (int i = 1; i < argc; ++i) {
        argumentos.append(caminho_de_bytes(argv[i]));
    }
    return argumentos;
}

bool ha_onde_mostrar_janela(int argc, char* argv[])
{
    if (!qEnvironmentVariableIsEmpty("DISPLAY") ||
        !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
        !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        return true;
    }
    // Qt's own option, with one dash or two.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0) {
            return true;
        }
    }
    return false;
}

QString aviso_sem_ecra()
{
    return u"Não há ecrã onde mostrar a janela (DISPLAY e WAYLAND_DISPLAY estão vazias).\n"
           "Para examinar uma legenda sem janela, dê o ficheiro e depois -q:\n"
           "    vendrolix FICHEIRO -q"_s;
}

int substituir_processo(const QString& programa, const QString& primeiro, int argc, char* argv[])
{
    const QByteArray caminho = bytes_caminho(programa);
    const QByteArray primeiro_bytes = bytes_caminho(primeiro);
    std::vector<char*> argumentos(argv, argv + argc);
    argumentos.front() = const_cast<char*>(primeiro_bytes.constData());
    argumentos.push_back(nullptr);
    ::execv(caminho.constData(), argumentos.data());
    std::fprintf(stderr, "vendrolix: %s: %s\n", caminho.constData(), std::strerror(errno));
    return 1;
}

} // namespace servicos
