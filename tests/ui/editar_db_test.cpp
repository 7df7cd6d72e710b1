#include "janelas/janela_editar_db.h"
#include "janelas/janela_principal.h"
#include "rules/db_externa.h"
#include "services/codificacao_texto.h"
#include "services/ficheiros.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

QByteArray ler(const QString& f)
{
    QFile ficheiro(f);
    return ficheiro.open(QIODevice::ReadOnly) ? ficheiro.readAll() : QByteArray();
}

// Presses `botao` of the next message box once it is shown; counts the boxes answered.
void responder_caixa(QMessageBox::StandardButton botao, int& respondidas)
{
    QTimer::singleShot(0, [botao, &respondidas] {
        auto* caixa = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(caixa, nullptr);
        ASSERT_NE(caixa->button(botao), nullptr);
        ++respondidas;
        caixa->button(botao)->click();
    });
}

class EditarDbJanela : public ::testing::Test {
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(pasta_.isValid());
        p_ = pasta_.path() + u"/"_s;
        servicos::definir_pasta_programa(p_);
        db_ = regras::ficheiro_db(p_);
        ASSERT_TRUE(regras::guardar_regras_db(
                        db_,
                        {{u"autocarro"_s, u"Palavra brasileira:"_s, u"ônibus"_s},
                         {u"telemóvel, móvel"_s, u"Palavra brasileira:"_s, u"celular"_s}},
                        servicos::Codificacao::ansi)
                        .ok());
    }

    void TearDown() override { servicos::definir_pasta_programa({}); }

    QTemporaryDir pasta_;
    QString p_;
    QString db_;
};

// Opened as the options frame opens it: the main window hidden while the modal editor shows
// the file's words with its hidden buttons hidden. With a change made, Esc and "Voltar" ask
// first: cancelled, the editor stays; discarded, it closes without writing.
TEST_F(EditarDbJanela, AbertaNoLugarDaJanelaPrincipal)
{
    ui::JanelaPrincipal janela({p_ + u"vendrolix"_s, {}});
    janela.show();
    janela.sessao_palavras().lista_palavras_add.append({u"s"_s, u"t:"_s, u"e"_s});
    const QByteArray antes = ler(db_);
    bool visto = false;
    int respondidas = 0;
    QTimer::singleShot(0, [&] {
        auto* editor = qobject_cast<ui::JanelaEditarDb*>(QApplication::activeModalWidget());
        ASSERT_NE(editor, nullptr);
        visto = true;
        EXPECT_FALSE(janela.isVisible());
        EXPECT_EQ(editor->lstErros->count(), 2);
        EXPECT_FALSE(editor->SpeedButton4->isVisible());
        EXPECT_FALSE(editor->SpeedButton5->isVisible());
        editor->SpeedButton8->click(); // a change never written
        responder_caixa(QMessageBox::Cancel, respondidas);
        QTest::keyClick(editor, Qt::Key_Escape);
        EXPECT_TRUE(editor->isVisible());
        responder_caixa(QMessageBox::Discard, respondidas);
        editor->SpeedButton3->click();
    });
    ui::abrir_editor_db(janela, janela);
    EXPECT_TRUE(visto);
    EXPECT_EQ(respondidas, 2);
    EXPECT_TRUE(janela.isVisible());
    EXPECT_TRUE(janela.sessao_palavras().lista_palavras_add.isEmpty());
    EXPECT_EQ(ler(db_), antes);
}

// The widgets follow the presenter: a word clicked shows its suggestions and type, a search
// selects, a deleted word is gone from the file once saved.
TEST_F(EditarDbJanela, ControlosLigadosAoApresentador)
{
    ui::JanelaPrincipal janela({p_ + u"vendrolix"_s, {}});
    ui::JanelaEditarDb editor(janela, janela);
    ASSERT_EQ(editor.lstErros->count(), 2);
    EXPECT_EQ(editor.lstErros->item(0)->text(), u"ônibus"_s);
    editor.lstErros->setCurrentRow(1);
    ASSERT_EQ(editor.lstsugestao->count(), 2);
    EXPECT_EQ(editor.lstsugestao->item(0)->text(), u"móvel"_s);
    EXPECT_TRUE(editor.lblMensagem->text().endsWith(u"Palavra brasileira:"_s));

    editor.Edit1->setText(u"ônibus"_s);
    editor.Button1->click();
    EXPECT_EQ(editor.lstErros->currentRow(), 0);
    EXPECT_FALSE(editor.Label14->text().isEmpty());

    editor.SpeedButton8->click();
    EXPECT_EQ(editor.lstErros->count(), 1);
    editor.SpeedButton17->click();
    const auto lidas = regras::ler_db_externa(p_);
    ASSERT_TRUE(lidas.ok());
    ASSERT_EQ(lidas->size(), 1);
    EXPECT_EQ(lidas->at(0).erro, u"celular"_s);
}

// Looking changes no data: keys typed in the search box and a search leave the selected
// word's suggestions as the file has them, and "Guardar db" then leaves the file as it was.
TEST_F(EditarDbJanela, PesquisarNaoMudaOsDados)
{
    const QByteArray original = "Palavra errada=xicara\r\n"
                                "Tipo de erro=Palavra mal escrita:\r\n"
                                "Sugest\xf5"
                                "es=ta\xe7"
                                "a,ch\xe1vena\r\n";
    QFile f(db_);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(original), original.size());
    f.close();

    ui::JanelaPrincipal janela({p_ + u"vendrolix"_s, {}});
    ui::JanelaEditarDb editor(janela, janela);
    ASSERT_EQ(editor.lstErros->count(), 1);
    EXPECT_EQ(editor.lstErros->currentRow(), 0);
    QTest::keyClicks(editor.Edit1, u"xicara"_s);
    editor.Button1->click();
    QTest::keyClick(editor.Edit1, Qt::Key_Backspace);
    EXPECT_FALSE(editor.editor().alterado());
    editor.SpeedButton17->click();
    EXPECT_EQ(ler(db_), original);
}

} // namespace
