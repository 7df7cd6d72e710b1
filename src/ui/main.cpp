// The program block: starts the application and the main window. A subtitle path and "-q"
// examine it and close when done; without a display the program draws offscreen.

#include "ui/uPrincipal.h"

#include <QApplication>
#include <QString>
#include <QStringList>
#include <cstdio>
#include <cstdlib>

using namespace Qt::Literals::StringLiterals;

namespace {

// With no display and no platform chosen, Qt's offscreen platform serves (the quiet run on a
// server, CI).
void escolher_plataforma()
{
    const bool tem_ecra =
        !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
    if (!tem_ecra && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
}

} // namespace

int main(int argc, char* argv[])
{
    try {
        escolher_plataforma();
        QApplication aplicacao(argc, argv);
        QStringList argumentos = QCoreApplication::arguments();
        argumentos.removeFirst();
        ui::TfrmPrincipal janela({QCoreApplication::applicationFilePath(), argumentos});
        janela.show();
        const int saida = QApplication::exec();
        return saida != 0 ? saida : janela.codigo_saida();
    }
    catch (const std::exception& e) {
        std::fprintf(stderr, "vendrolix: %s\n", e.what());
        return 1;
    }
}
