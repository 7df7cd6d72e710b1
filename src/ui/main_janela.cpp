// The window program: starts the application and the main window. The program started by the
// user hands over to it with its own path first; without a display it draws offscreen.

#include "services/ficheiros.h"
#include "ui/uPrincipal.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTranslator>
#include <cstdio>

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

// The program the user started: the absolute path it handed over, else this file (a direct start).
QString caminho_programa(const char* primeiro)
{
    const QString dado = QFile::decodeName(primeiro);
    return QDir::isAbsolutePath(dado) ? dado : QCoreApplication::applicationFilePath();
}

} // namespace

int main(int argc, char* argv[])
{
    try {
        escolher_plataforma();
        QApplication aplicacao(argc, argv);
        QTranslator traducao; // Qt's own buttons and dialogs in European Portuguese
        if (traducao.load(u"qt_pt_PT"_s, servicos::pasta_programa())) {
            QCoreApplication::installTranslator(&traducao);
        }
        QStringList argumentos = QCoreApplication::arguments();
        const QString programa = caminho_programa(argv[0]);
        argumentos.removeFirst();
        ui::TfrmPrincipal janela({programa, argumentos});
        janela.show();
        return QApplication::exec();
    }
    catch (const std::exception& e) {
        std::fprintf(stderr, "vendrolix: %s\n", e.what());
        return 1;
    }
}
