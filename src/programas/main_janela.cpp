// The window program: starts the application and the main window. The program started by the
// user hands over to it with its own path first; without a display it draws offscreen. A quiet
// command line goes to the quiet program beside it.

#include "analysis/execucao_silenciosa.h"
#include "janelas/idioma.h"
#include "janelas/janela_principal.h"
#include "services/ficheiros.h"
#include "services/programa_proprio.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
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

// The quiet program beside this one: its settings file is the one settings file of the program,
// and it is what the several-files window runs.
QString programa_silencioso()
{
    return QFileInfo(servicos::este_programa()).absolutePath() + u"/vendrolix"_s;
}

// The program the user started: the absolute path the quiet program beside this one handed over,
// else (a direct start) the quiet program beside this one.
QString caminho_programa(const char* primeiro)
{
    const QString dado = QFile::decodeName(primeiro);
    const QFileInfo entregue(dado);
    const QString pasta = QFileInfo(servicos::este_programa()).absolutePath();
    if (QDir::isAbsolutePath(dado) && entregue.canonicalFilePath() != servicos::este_programa() &&
        QFileInfo(entregue.canonicalFilePath()).absolutePath() == pasta)
        return dado;
    return programa_silencioso();
}

// A quiet command line started here is the quiet program's: it takes over this process.
int correr_silencioso(int argc, char* argv[])
{
    const QString programa = programa_silencioso();
    return servicos::substituir_processo(programa, programa, argc, argv);
}

} // namespace

int main(int argc, char* argv[])
{
    try {
        if (analise::e_linha_comandos_silenciosa(servicos::argumentos_linha(argc, argv))) {
            return correr_silencioso(argc, argv);
        }
        escolher_plataforma();
        QApplication aplicacao(argc, argv);
        QLocale::setDefault(ui::locale_programa()); // Qt's own dates and numbers
        QTranslator traducao; // Qt's own buttons and dialogs in European Portuguese
        if (traducao.load(u"qt_pt_PT"_s, servicos::pasta_programa())) {
            QCoreApplication::installTranslator(&traducao);
        }
        QStringList argumentos = QCoreApplication::arguments();
        const QString programa = caminho_programa(argv[0]);
        argumentos.removeFirst();
        ui::JanelaPrincipal janela({programa, argumentos});
        janela.show();
        return QApplication::exec();
    }
    catch (const std::exception& e) {
        std::fprintf(stderr, "vendrolix: %s\n", e.what());
        return 1;
    }
}
