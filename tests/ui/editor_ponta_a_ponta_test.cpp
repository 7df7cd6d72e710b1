#include "colunas_documento.h"
#include "janelas/janela_principal.h"
#include "janelas/painel_editor.h"
#include "services/ficheiros.h"

#include <QComboBox>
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
// the file with that one correction, in its own encoding and line breaks (the SubRip writer ends
// with the last text line, no blank line after it).
TEST(EditorPontaAPonta, AbrirExaminarCorrigirGuardar)
{
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    const QString p = pasta.path() + u"/"_s;
    servicos::definir_pasta_programa(p);
    const QString legenda = p + u"cp1252_onibus.srt"_s;
    ASSERT_TRUE(QFile::copy(QStringLiteral(VX_FIXTURES "/cp1252_onibus.srt"), legenda));

    {
        ui::JanelaPrincipal janela({p + u"vendrolix"_s, {}});
        janela.como_abrir(legenda);
        ASSERT_EQ(colunas::texto(janela.documento()).size(), 5);

        janela.vista().exame.cboPerfil->setCurrentIndex(0); // "Rápida"
        janela.perfil();
        QSignalSpy fim(&janela, &ui::JanelaPrincipal::analise_terminada);
        janela.cmdExaminarClick();
        ASSERT_TRUE(fim.wait(60'000));

        analise::EditorLegendas& editor = janela.painel().editor();
        ASSERT_FALSE(editor.erros().isEmpty());
        EXPECT_EQ(editor.erros().at(0).palavra_erro, u"ônibus"_s);
        // The first error was opened at the end of the run, its first suggestion selected.
        EXPECT_EQ(editor.legenda_actual(), 1);
        EXPECT_EQ(janela.vista().editor.lstsugestoes->currentRow(), 0);
        editor.corrigir();
        EXPECT_TRUE(editor.alteracoes_por_guardar());
        EXPECT_TRUE(editor.guardar());
        EXPECT_FALSE(editor.alteracoes_por_guardar());
    }
    servicos::definir_pasta_programa({});
    EXPECT_EQ(ler(legenda), ler(QStringLiteral(VX_FIXTURES "/cp1252_onibus_corrigido.srt")));
}

} // namespace
