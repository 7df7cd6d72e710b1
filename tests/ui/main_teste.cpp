// Widget tests run without a display, sound tests without a sound card, and Qt's own settings
// (the file dialogs' state) in a folder of their own.
#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    if (qEnvironmentVariableIsEmpty("SDL_AUDIODRIVER")) {
        qputenv("SDL_AUDIODRIVER", "dummy"); // sound without a sound card
    }
    // Each run starts from Qt's defaults and leaves the user's own settings alone.
    const QTemporaryDir configuracao;
    if (configuracao.isValid()) {
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(configuracao.path()));
    }
    QApplication aplicacao(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
