// The window program: starts the application and the main window. The program started by the
// user hands over to it with its own path first. A quiet command line goes to the quiet program
// beside it; without a display (and no platform chosen) any other start says how to run it.

#include "analysis/execucao_silenciosa.h"
#include "definicoes/definicoes.h"
#include "janelas/idioma.h"
#include "janelas/janela_principal.h"
#include "services/ficheiros.h"
#include "services/programa_proprio.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QString>
#include <QStringList>
#include <QTranslator>
#include <csignal>
#include <cstdio>

using namespace Qt::Literals::StringLiterals;

namespace {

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
    const QString dado = servicos::caminho_de_bytes(primeiro);
    const QString canonico = servicos::caminho_canonico(dado);
    const QString este = servicos::este_programa();
    if (QDir::isAbsolutePath(dado) && canonico != este &&
        QFileInfo(canonico).absolutePath() == QFileInfo(este).absolutePath())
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
    // A save over the file-size limit fails with EFBIG and is reported; the window stays.
    std::signal(SIGXFSZ, SIG_IGN);
    try {
        if (analise::e_linha_comandos_silenciosa(servicos::argumentos_linha(argc, argv))) {
            return correr_silencioso(argc, argv);
        }
        // A window nobody can see would wait for ever.
        if (!servicos::ha_onde_mostrar_janela(argc, argv)) {
            std::fprintf(stderr, "vendrolix: %s\n",
                         servicos::aviso_sem_ecra().toUtf8().constData());
            return 1;
        }
        QApplication aplicacao(argc, argv);
        QLocale::setDefault(ui::locale_programa()); // Qt's own dates and numbers
        QTranslator traducao; // Qt's own buttons and dialogs in European Portuguese
        if (traducao.load(u"qt_pt_PT"_s, servicos::pasta_programa())) {
            QCoreApplication::installTranslator(&traducao);
        }
        const QString programa = caminho_programa(argv[0]);
        // What a settings save killed midway left beside the settings file.
        servicos::apagar_temporarios_orfaos(ui::caminho_definicoes(programa));
        // Qt took its own options out of argv; the rest as bytes, as a file name may not be UTF-8.
        ui::JanelaPrincipal janela({programa, servicos::argumentos_linha(argc, argv)});
        janela.show();
        return QApplication::exec();
    }
    catch (const std::exception& e) {
        std::fprintf(stderr, "vendrolix: %s\n", e.what());
        return 1;
    }
}
