// The editor pane inside the main window, driven as a user drives it.
#include "colunas_documento.h"
#include "controlos/editor_unicode.h"
#include "disposicao_visivel.h"
#include "janelas/janela_principal.h"
#include "janelas/painel_editor.h"
#include "services/ficheiros.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <QTextEdit>
#include <QToolButton>
#include <QTreeView>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

using ui::JanelaPrincipal;

constexpr int espera_ms = 60'000;

class JanelaEditor : public testing::Test {
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(pasta.isValid());
        servicos::definir_pasta_programa(pasta.path() + u'/');
        legenda = pasta.filePath(u"exemplo.srt"_s);
        ASSERT_TRUE(QFile::copy(QStringLiteral(VX_FONTE) + u"/exemplos/exemplo.srt"_s, legenda));
        QFile::setPermissions(legenda, QFile::ReadOwner | QFile::WriteOwner);
        janela = std::make_unique<JanelaPrincipal>(
            ui::Arranque{pasta.filePath(u"vendrolix"_s), QStringList{}});
        janela->suprimir_mensagens(true);
    }

    void TearDown() override
    {
        janela.reset();
        servicos::definir_pasta_programa({});
    }

    // Opens the file and examines it; the first error opens at the end of the run.
    void examinar()
    {
        janela->como_abrir(legenda);
        QSignalSpy fim(janela.get(), &JanelaPrincipal::analise_terminada);
        janela->cmdExaminarClick();
        ASSERT_TRUE(fim.wait(espera_ms));
        ASSERT_FALSE(editor().erros().isEmpty());
    }

    analise::EditorLegendas& editor() { return janela->painel().editor(); }

    [[nodiscard]] QString texto_editor() const
    {
        return janela->vista().editor.TntRichEdit1->toPlainText();
    }

    QTemporaryDir pasta;
    QString legenda;
    std::unique_ptr<JanelaPrincipal> janela;
};

// A run examines the text as it was; nothing may edit it until the rows match it again.
TEST_F(JanelaEditor, CorrigirDuranteAAnaliseNaoMudaNada)
{
    examinar();
    ASSERT_TRUE(janela->vista().editor.btnCorrigir->isEnabled());
    const QString antes = texto_editor();
    QSignalSpy fim(janela.get(), &JanelaPrincipal::analise_terminada);
    janela->cmdExaminarClick();
    const QList<QWidget*> accoes{
        janela->vista().editor.btnCorrigir,     janela->vista().editor.btnIgnorar,
        janela->vista().editor.cmbErro_proximo, janela->vista().editor.cmbErro_anterior,
        janela->vista().editor.cmbautocorrigir, janela->vista().editor.lstsugestoes};
    for (QWidget* w : accoes) {
        SCOPED_TRACE(w->objectName().toStdString());
        EXPECT_FALSE(w->isEnabled());
    }
    EXPECT_TRUE(janela->vista().editor.TntRichEdit1->isReadOnly());
    editor().corrigir();
    editor().passar_erro(analise::Direccao::avancar);
    EXPECT_EQ(texto_editor(), antes);
    EXPECT_FALSE(editor().alteracoes_por_guardar());
    ASSERT_TRUE(fim.count() > 0 || fim.wait(espera_ms));
    EXPECT_FALSE(janela->vista().editor.TntRichEdit1->isReadOnly());
    // The first error of the new run is open.
    EXPECT_TRUE(janela->vista().editor.btnCorrigir->isEnabled());
}

// The open error shows red over the text, also while selected: the selection colours keep it.
TEST_F(JanelaEditor, ErroAbertoVisivel)
{
    examinar();
    const QTextCursor c = janela->vista().editor.TntRichEdit1->textCursor();
    EXPECT_TRUE(c.hasSelection());
    for (const auto grupo : {QPalette::Active, QPalette::Inactive}) {
        EXPECT_EQ(
            janela->vista().editor.TntRichEdit1->palette().color(grupo, QPalette::HighlightedText),
            QColor(Qt::red));
        EXPECT_NE(janela->vista().editor.TntRichEdit1->palette().color(grupo, QPalette::Highlight),
                  QColor(Qt::red));
    }
    QTextCursor erro(janela->vista().editor.TntRichEdit1->document());
    erro.setPosition(static_cast<int>(editor().inicio_erro_editor()) + 1);
    EXPECT_EQ(erro.charFormat().foreground().color(), QColor(Qt::red));
}

// A correction and a step: the corrected row leaves the findings list and the subtitle written
// back changes, one row each; neither list starts over and both show what the presenter holds.
TEST_F(JanelaEditor, CorreccaoSoMudaAsLinhasQueToca)
{
    examinar();
    qsizetype aberto = 0;
    for (; aberto < editor().erros().size(); ++aberto) {
        editor().seleccionar_erro(aberto);
        editor().abrir_erro_seleccionado();
        if (editor().estado_painel().corrigir_activo)
            break;
    }
    ASSERT_TRUE(editor().estado_painel().corrigir_activo) << "no error with a suggestion";
    const int legenda_corrigida = editor().legenda_actual();
    QAbstractItemModel& erros = *janela->vista().resultado.lvErros->model();
    QAbstractItemModel& legendas = *janela->vista().editor.lvEditorLegendas->model();
    QSignalSpy erros_repostos(&erros, &QAbstractItemModel::modelReset);
    QSignalSpy erros_removidos(&erros, &QAbstractItemModel::rowsRemoved);
    QSignalSpy legendas_repostas(&legendas, &QAbstractItemModel::modelReset);
    QSignalSpy legendas_alteradas(&legendas, &QAbstractItemModel::dataChanged);
    QSignalSpy legendas_removidas(&legendas, &QAbstractItemModel::rowsRemoved);

    janela->vista().editor.btnCorrigir->click();
    janela->vista().editor.cmbErro_proximo->click();

    EXPECT_EQ(erros_repostos.count(), 0);
    EXPECT_GE(erros_removidos.count(), 1);
    EXPECT_EQ(legendas_repostas.count(), 0);
    EXPECT_EQ(legendas_removidas.count(), 0);
    ASSERT_EQ(legendas_alteradas.count(), 1);
    EXPECT_EQ(legendas_alteradas.at(0).at(0).toModelIndex().row(), legenda_corrigida - 1);
    EXPECT_EQ(legendas_alteradas.at(0).at(1).toModelIndex().row(), legenda_corrigida - 1);

    const analise::Documento& doc = janela->documento();
    ASSERT_EQ(legendas.rowCount(), colunas::texto(doc).size());
    for (int i = 0; i < legendas.rowCount(); ++i)
        EXPECT_EQ(legendas.index(i, 3).data().toString(), colunas::texto(doc).at(i));
    ASSERT_EQ(erros.rowCount(), editor().erros().size());
    for (int i = 0; i < erros.rowCount(); ++i)
        EXPECT_EQ(erros.index(i, 3).data().toString(), editor().erros().at(i).palavra_erro);
    EXPECT_EQ(janela->vista().resultado.lvErros->currentIndex().row(),
              editor().erro_seleccionado_indice());
}

// "Corrige" acts on the error open in the editor: its row goes, not the row a click selected.
TEST_F(JanelaEditor, CliqueNoutraLinhaECorrigirRemoveALinhaCorrigida)
{
    examinar();
    ASSERT_GE(editor().erros().size(), 3);
    const QList<analise::Ocorrencia> antes = editor().erros();
    // A single click.
    janela->vista().resultado.lvErros->setCurrentIndex(
        janela->vista().resultado.lvErros->model()->index(2, 0));
    janela->vista().editor.btnCorrigir->click();
    QList<analise::Ocorrencia> esperado = antes;
    esperado.removeAt(0);
    EXPECT_EQ(editor().erros(), esperado);
    EXPECT_EQ(janela->vista().resultado.lvErros->model()->rowCount(), esperado.size());

    // After "Ignorar este erro" on the open error, nothing is left to correct until one opens.
    editor().passar_erro(analise::Direccao::avancar);
    ASSERT_TRUE(janela->vista().editor.btnCorrigir->isEnabled());
    editor().ignorar_palavra_em_todas();
    EXPECT_FALSE(janela->vista().editor.btnCorrigir->isEnabled());
}

// Alt+G saves and Alt+P steps: the buttons' shortcuts, never text typed over the highlighted
// error. Every caption keeps its mnemonic through the refreshes.
TEST_F(JanelaEditor, AltGComErroAbertoGuarda)
{
    examinar();
    janela->show();
    janela->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(janela.get()));
    janela->vista().editor.btnCorrigir->click(); // a refresh with unsaved edits
    ASSERT_TRUE(editor().alteracoes_por_guardar());
    const QString corrigido = texto_editor();
    janela->vista().editor.TntRichEdit1->setFocus();

    QSignalSpy guardar(janela->vista().editor.btnGuardar, &QPushButton::clicked);
    QTest::keyClick(janela->vista().editor.TntRichEdit1, Qt::Key_G, Qt::AltModifier);
    ASSERT_TRUE(guardar.wait(espera_ms)); // a shortcut clicks after its animation
    EXPECT_EQ(texto_editor(), corrigido);
    EXPECT_FALSE(editor().alteracoes_por_guardar());

    const int antes = editor().legenda_actual();
    QSignalSpy proximo(janela->vista().editor.cmbErro_proximo, &QToolButton::clicked);
    janela->vista().editor.TntRichEdit1->setFocus();
    QTest::keyClick(janela->vista().editor.TntRichEdit1, Qt::Key_P, Qt::AltModifier);
    ASSERT_TRUE(proximo.wait(espera_ms));
    EXPECT_NE(editor().legenda_actual(), antes);
    EXPECT_FALSE(texto_editor().startsWith(u'p'));

    EXPECT_TRUE(janela->vista().editor.btnGuardar->text().startsWith(u"&G"_s));
    EXPECT_EQ(janela->vista().editor.cmbErro_proximo->text(), u"&Próximo erro"_s);
    EXPECT_EQ(janela->vista().editor.cmbErro_anterior->text(), u"&Erro anterior"_s);
    EXPECT_EQ(janela->vista().editor.btnCorrigir->text(), u"&Corrige"_s);
}

// Tab moves the focus on; no key, and no paste, puts a control character into the subtitle. Enter
// and Backspace still edit it.
TEST_F(JanelaEditor, TeclasNaoMetemCaracteresDeControlo)
{
    janela->como_abrir(legenda);
    janela->show();
    janela->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(janela.get()));
    controlos::EditorUnicode* editor_texto = janela->vista().editor.TntRichEdit1;
    const QString antes = texto_editor();

    struct Tecla {
        const char* nome;
        Qt::Key tecla;
        Qt::KeyboardModifiers modificadores;
        bool muda_foco;
    };

    const Tecla teclas[] = {
        {"Tab", Qt::Key_Tab, Qt::NoModifier, true},
        {"Shift+Tab", Qt::Key_Backtab, Qt::ShiftModifier, true},
        {"Alt+Tab", Qt::Key_Tab, Qt::AltModifier, false},
        {"Ctrl+Tab", Qt::Key_Tab, Qt::ControlModifier, false},
        {"Ctrl+I", Qt::Key_I, Qt::ControlModifier, false},
        {"Ctrl+Shift+Tab", Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, false},
    };
    for (const Tecla& t : teclas) {
        SCOPED_TRACE(t.nome);
        editor_texto->setFocus();
        editor_texto->moveCursor(QTextCursor::Start);
        QTest::keyClick(editor_texto, t.tecla, t.modificadores);
        EXPECT_EQ(texto_editor(), antes);
        if (t.muda_foco) {
            EXPECT_FALSE(editor_texto->hasFocus());
        }
    }
    // AltGr (Ctrl+Alt) with a key whose text is a TAB.
    editor_texto->setFocus();
    QKeyEvent altgr(QEvent::KeyPress, Qt::Key_Tab, Qt::AltModifier | Qt::ControlModifier, u"\t"_s);
    QCoreApplication::sendEvent(editor_texto, &altgr);
    EXPECT_EQ(texto_editor(), antes);

    editor_texto->moveCursor(QTextCursor::End);
    QTest::keyClick(editor_texto, Qt::Key_Return);
    QTest::keyClicks(editor_texto, u"xy"_s);
    QTest::keyClick(editor_texto, Qt::Key_Backspace);
    EXPECT_EQ(texto_editor(), antes + u"\nx"_s);

    // Pasted text: line breaks kept, a tab as a space, the rest dropped.
    QApplication::clipboard()->setText(u"a\tb\x07"
                                       u"c\r\nd"_s);
    editor_texto->paste();
    EXPECT_EQ(texto_editor().toStdString(), (antes + u"\nxa bc\nd"_s).toStdString());

    janela->vista().editor.btnGuardar->click();
    for (const QString& t : colunas::texto(janela->documento())) {
        EXPECT_EQ(controlos::EditorUnicode::sem_controlo(t), t) << t.toStdString();
    }
}

// The file opens on subtitle 1: what is typed there belongs to it.
TEST_F(JanelaEditor, EscreverDepoisDeAbrirFicaNaLegenda1)
{
    janela->como_abrir(legenda);
    EXPECT_EQ(texto_editor(), u"Bom dia, Joana.\nJá tomaste o café da manhã?"_s);
    EXPECT_TRUE(janela->vista().editor.btnGuardar->isEnabled());
    janela->vista().editor.TntRichEdit1->moveCursor(QTextCursor::Start);
    QTest::keyClicks(janela->vista().editor.TntRichEdit1, u"Ola! "_s);
    const QModelIndex segunda = janela->vista().editor.lvEditorLegendas->model()->index(1, 0);
    emit janela->vista().editor.lvEditorLegendas->clicked(segunda);
    EXPECT_EQ(colunas::texto(janela->documento()).at(0),
              u"Ola! Bom dia, Joana.|Já tomaste o café da manhã?"_s);
}

// Every edit reaches the document as it is made (keys, paste, undo), before any step or save:
// the converter and the save take the document as it stands.
TEST_F(JanelaEditor, EdicoesChegamLogoAoDocumento)
{
    janela->como_abrir(legenda);
    QTextEdit* e = janela->vista().editor.TntRichEdit1;
    const QString original = colunas::texto(janela->documento()).at(0);
    e->moveCursor(QTextCursor::Start);
    QTest::keyClicks(e, u"Ola! "_s);
    EXPECT_EQ(colunas::texto(janela->documento()).at(0), u"Ola! "_s + original);
    EXPECT_TRUE(editor().alteracoes_por_guardar());
    QApplication::clipboard()->setText(u"(colado) "_s);
    e->paste();
    EXPECT_EQ(colunas::texto(janela->documento()).at(0), u"Ola! (colado) "_s + original);
    e->undo();
    EXPECT_EQ(colunas::texto(janela->documento()).at(0), u"Ola! "_s + original);
    // Showing another subtitle is the program's change, not the user's: nothing is written.
    const QString segunda = colunas::texto(janela->documento()).at(1);
    editor().mostrar_legenda(1);
    EXPECT_EQ(colunas::texto(janela->documento()).at(1), segunda);
    EXPECT_EQ(colunas::texto(janela->documento()).at(0), u"Ola! "_s + original);
}

// A run with no finding closes the earlier run's error: nothing is left to correct.
TEST_F(JanelaEditor, AnaliseSemOcorrenciasFechaOErroAnterior)
{
    examinar();
    ASSERT_TRUE(janela->vista().editor.btnCorrigir->isEnabled());
    janela->vista().exame.cboPerfil->setCurrentIndex(4); // "Personalizada": no box ticked
    janela->perfil();
    QSignalSpy fim(janela.get(), &JanelaPrincipal::analise_terminada);
    janela->cmdExaminarClick();
    ASSERT_TRUE(fim.wait(espera_ms));
    ASSERT_TRUE(editor().erros().isEmpty());
    EXPECT_FALSE(janela->vista().editor.btnCorrigir->isEnabled());
    EXPECT_FALSE(janela->vista().editor.lstsugestoes->isEnabled());
    QTextCursor tudo(janela->vista().editor.TntRichEdit1->document());
    tudo.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    EXPECT_FALSE(tudo.charFormat().fontWeight() > QFont::Normal);
    EXPECT_FALSE(tudo.selectedText().isEmpty());
}

// A double-click on an error gives the editor the focus; deleting a subtitle updates the count.
TEST_F(JanelaEditor, DuploCliqueEApagarLegenda)
{
    examinar();
    janela->show();
    janela->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(janela.get()));
    janela->vista().resultado.lvErros->setFocus();
    emit janela->vista().resultado.lvErros->doubleClicked(
        janela->vista().resultado.lvErros->model()->index(0, 0));
    EXPECT_TRUE(janela->vista().editor.TntRichEdit1->hasFocus());

    editor().apagar_legenda_seleccionada();
    EXPECT_EQ(janela->vista().editor.lvEditorLegendas->model()->rowCount(), 6);
    EXPECT_EQ(janela->vista().informacao.lblTotalLinhas2->text(), u"6"_s);
}

// With no document there is nothing to save.
TEST_F(JanelaEditor, GuardarSoComDocumento)
{
    EXPECT_FALSE(janela->vista().editor.btnGuardar->isEnabled());
    janela->como_abrir(legenda);
    EXPECT_TRUE(janela->vista().editor.btnGuardar->isEnabled());
}

} // namespace

namespace {

// Every caption shown fits its control in both layouts, the longest result label included (the
// other windows and frames are checked in disposicao_test.cpp).
TEST_F(JanelaEditor, TextosCabemNaJanela)
{
    janela->como_abrir(legenda);
    janela->show();
    janela->vista().resultado.lblresultado->setText(
        u"Resultado: Português europeu, com algumas palavras brasileiras"
        u" - Erros: 999 Tempo gasto: 18 segundos"_s);
    janela->vista().resultado.lblOutrosErros->setVisible(true);
    for (const bool detalhes : {false, true}) {
        SCOPED_TRACE(detalhes ? "detalhes" : "compacto");
        janela->vista().exame.chkDetalhes->setChecked(detalhes);
        EXPECT_EQ(teste_disposicao::problemas_disposicao(*janela).join(u'\n').toStdString(), "");
    }
}

} // namespace
