#include "ui/painel_editor.h"
#include "ui/uPrincipal.h"

#include "services/ficheiros.h"

#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

QByteArray ler(const QString& f)
{
    QFile ficheiro(f);
    return ficheiro.open(QIODevice::ReadOnly) ? ficheiro.readAll() : QByteArray();
}

// Open, examine, correct the first error with its first suggestion, save: the bytes on disk are
// the file with that one correction, in its own encoding and line breaks.
TEST(EditorPontaAPonta, AbrirExaminarCorrigirGuardar)
{
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    const QString p = pasta.path() + u"/"_s;
    servicos::definir_pasta_programa(p);
    const QString legenda = p + u"cp1252_espaco_virgula.srt"_s;
    ASSERT_TRUE(QFile::copy(QStringLiteral(VX_FIXTURES "/cp1252_espaco_virgula.srt"), legenda));

    {
        ui::TfrmPrincipal janela({p + u"vendrolix"_s, {}});
        janela.abrir_ficheiro(legenda, true);
        ASSERT_EQ(janela.documento().legendas_texto.size(), 5);

        QSignalSpy fim(&janela, &ui::TfrmPrincipal::analise_terminada);
        janela.cmdExaminarClick();
        ASSERT_TRUE(fim.wait(60'000));

        analise::EditorLegendas& editor = janela.painel().editor();
        ASSERT_FALSE(editor.erros().isEmpty());
        for (const auto& l : editor.erros())
            std::printf("%s|%s|%s|%s|%s\n", qPrintable(l.linha), qPrintable(l.posicao),
                        qPrintable(l.mensagem_erro), qPrintable(l.palavra_erro),
                        qPrintable(l.sugestao));
        // The first error was opened at the end of the run, its first suggestion selected.
        EXPECT_EQ(editor.legenda_actual(), 1);
        EXPECT_EQ(janela.lstsugestoes->currentRow(), 0);
        editor.btnCorrigirClick();
        EXPECT_TRUE(editor.alteracoes_por_guardar());
        EXPECT_TRUE(editor.btnGuardarClick());
        EXPECT_FALSE(editor.alteracoes_por_guardar());
    }
    servicos::definir_pasta_programa({});
    EXPECT_EQ(ler(legenda), ler(QStringLiteral(VX_FIXTURES "/cp1252_espaco_virgula_corrigido.srt")));
}

} // namespace
