// The program block: starts the application and the main window. A subtitle path and "-q"
// examine it without a window; without a display the program draws offscreen.

#include "analysis/execucao_silenciosa.h"
#include "services/ficheiros.h"
#include "ui/opcoes_janela.h"
#include "ui/uPrincipal.h"

#include <QApplication>
#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <QTranslator>
#include <cstdio>
#include <cstdlib>

using namespace Qt::Literals::StringLiterals;

namespace {

// With no display and no platform chosen, Qt's offscreen platform serves (CI).
void escolher_plataforma()
{
    const bool tem_ecra =
        !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
    if (!tem_ecra && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
}

// The arguments after the program's own, before any application object exists.
QStringList argumentos_linha(int argc, char* argv[])
{
    QStringList argumentos;
    for (int i = 1; i < argc; ++i) {
        argumentos.append(QString::fromLocal8Bit(argv[i]));
    }
    return argumentos;
}

} // namespace

int main(int argc, char* argv[])
{
    try {
        if (analise::e_linha_comandos_silenciosa(argumentos_linha(argc, argv))) {
            // The quiet run needs no window and no display.
            const QCoreApplication aplicacao(argc, argv);
            QStringList argumentos = QCoreApplication::arguments();
            argumentos.removeFirst();
            return analise::correr_linha_comandos_silenciosa(
                argumentos, ui::opcoes_linha_comandos(QCoreApplication::applicationFilePath()));
        }
        escolher_plataforma();
        QApplication aplicacao(argc, argv);
        QTranslator traducao; // Qt's own buttons and dialogs in European Portuguese
        if (traducao.load(u"qt_pt_PT"_s, servicos::pasta_programa())) {
            QCoreApplication::installTranslator(&traducao);
        }
        QStringList argumentos = QCoreApplication::arguments();
        argumentos.removeFirst();
        ui::TfrmPrincipal janela({QCoreApplication::applicationFilePath(), argumentos});
        janela.show();
        return QApplication::exec();
    }
    catch (const std::exception& e) {
        std::fprintf(stderr, "vendrolix: %s\n", e.what());
        return 1;
    }
}
