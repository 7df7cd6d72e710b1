#include "colunas_documento.h"
#include "janelas/frame_adicionar_palavra.h"
#include "janelas/frame_auto_corrigir.h"
#include "janelas/frames.h"
#include "janelas/janela_principal.h"
#include "janelas/painel_editor.h"
#include "services/ficheiros.h"
#include "services/morvanti_scrambler.h"
#include "textos/analise.h"
#include "textos/regras.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

using servicos::descodificar_literal;

// Answers every modal message box that opens: No where it has one, else OK; keeps the texts.
class RespostasNao {
  public:
    RespostasNao()
    {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            auto* caixa = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!caixa) {
                return;
            }
            textos.append(caixa->text());
            QAbstractButton* nao = caixa->button(QMessageBox::No);
            (nao ? nao : caixa->button(QMessageBox::Ok))->click();
        });
        timer_.start(10);
    }

    QStringList textos;

  private:
    QTimer timer_;
};

bool examinar(ui::JanelaPrincipal& janela)
{
    QSignalSpy fim(&janela, &ui::JanelaPrincipal::analise_terminada);
    janela.cmdExaminarClick();
    return fim.wait(60'000);
}

qsizetype indice_da_palavra(const analise::EditorLegendas& editor, const QString& palavra)
{
    for (qsizetype i = 0; i < editor.erros().size(); ++i) {
        if (editor.erros().at(i).palavra_erro == palavra) {
            return i;
        }
    }
    return -1;
}

// Open, examine, add a Brazilian word from an error through the add-word frame: the
// re-analysis comes back to that error with the new rule found, and the verdict counts it.
TEST(AdicionarPalavraPontaAPonta, ReanaliseVoltaAoErroEVeredictoConta)
{
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    const QString p = pasta.path() + u"/"_s;
    servicos::definir_pasta_programa(p);
    const QString legenda = p + u"cp1252_uma_brasileira.srt"_s;
    ASSERT_TRUE(QFile::copy(QStringLiteral(VX_FIXTURES "/cp1252_uma_brasileira.srt"), legenda));
    {
        ui::JanelaPrincipal janela({p + u"vendrolix"_s, {}});
        janela.como_abrir(legenda);
        ASSERT_EQ(colunas::texto(janela.documento()).size(), 8);
        janela.vista().exame.cboPerfil->setCurrentIndex(0); // "Rápida"
        janela.perfil();
        janela.vista().categorias.caixa(ui::Caixa::chkDdExterna)->setChecked(true);

        ASSERT_TRUE(examinar(janela));
        // One Brazilian word: not enough for the Brazilian verdict.
        EXPECT_TRUE(janela.vista().resultado.lblresultado->text().contains(
            descodificar_literal(textos::txt_veredicto_europeu)));
        analise::EditorLegendas& editor = janela.painel().editor();
        const qsizetype celular = indice_da_palavra(editor, u"celular"_s);
        ASSERT_GE(celular, 0);
        EXPECT_EQ(indice_da_palavra(editor, u"quitanda"_s), -1);

        editor.seleccionar_erro(celular);
        editor.abrir_erro_seleccionado();
        editor.adicionar_na_db(); // the popup's "&Adicionar"
        auto* frame = janela.findChild<ui::FrameAdicionarPalavra*>();
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->txtpalavra_erro->text(), u"celular"_s);

        frame->txtpalavra_erro->setText(u"Quitanda"_s);
        frame->cbomensagem_de_erro->setCurrentIndex(0);
        frame->txtpalavra_sugestao->setText(u"mercearia"_s);
        RespostasNao respostas;
        QSignalSpy fim(&janela, &ui::JanelaPrincipal::analise_terminada);
        frame->cmdadicionar_db_externa->click();
        ASSERT_TRUE(fim.wait(60'000));
        EXPECT_EQ(respostas.textos, QStringList{u"Pretende adicionar mais dados?"_s});
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(janela.findChild<ui::FrameAdicionarPalavra*>(), nullptr);

        // Back on the same error, and the new rule found under the counted type text.
        ASSERT_GE(editor.erro_seleccionado_indice(), 0);
        EXPECT_EQ(editor.erros().at(editor.erro_seleccionado_indice()).palavra_erro, u"celular"_s);
        const qsizetype quitanda = indice_da_palavra(editor, u"quitanda"_s);
        ASSERT_GE(quitanda, 0);
        EXPECT_EQ(editor.erros().at(quitanda).mensagem_erro,
                  descodificar_literal(textos::txt_tipo_palavra_brasileira));
        EXPECT_EQ(editor.erros().at(quitanda).sugestao, u"mercearia"_s);

        // The next examination reads the rule from the user database: two Brazilian words.
        ASSERT_TRUE(examinar(janela));
        EXPECT_TRUE(janela.vista().resultado.lblresultado->text().contains(
            descodificar_literal(textos::txt_veredicto_brasileiro)));
    }
    servicos::definir_pasta_programa({});
}

// "Entrada efectuada" says what happened to the word just added: a failed write hides it.
TEST(FrameAdicionarPalavra, EntradaEfectuadaSoDaUltimaPalavra)
{
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    const QString programa = pasta.path() + u"/programa/"_s;
    ASSERT_TRUE(QDir().mkpath(programa));
    servicos::definir_pasta_programa(programa);
    {
        ui::JanelaPrincipal janela({programa + u"vendrolix"_s, {}});
        janela.suprimir_mensagens(true);
        ui::FrameAdicionarPalavra frame(janela, u"quitanda"_s, janela.vista().centro);
        frame.cbomensagem_de_erro->setCurrentIndex(0);
        frame.cmdadicionar_db_externa->click();
        EXPECT_TRUE(frame.Label4->isVisibleTo(&frame));

        ASSERT_TRUE(QDir(programa).removeRecursively()); // the user database cannot be written
        frame.txtpalavra_erro->setText(u"sacolão"_s);
        frame.cmdadicionar_db_externa->click();
        EXPECT_FALSE(janela.ultima_mensagem().isEmpty());
        EXPECT_FALSE(frame.Label4->isVisibleTo(&frame));
    }
    servicos::definir_pasta_programa({});
}

// At most one add-word frame; the list view takes the examine group's place, and "Voltar"
// releases every open frame.
TEST(FramesSobreAJanela, AbrirEFechar)
{
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    ui::JanelaPrincipal janela({pasta.path() + u"/vendrolix"_s, {}});
    janela.show();
    const auto contar = [&janela] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return janela.findChildren<ui::FrameAdicionarPalavra*>().size();
    };
    ui::adicionar_na_db_editor(janela, *janela.vista().centro, u" palavra "_s);
    ui::FrameAdicionarPalavra* segundo =
        ui::adicionar_na_db_editor(janela, *janela.vista().centro, u"outra"_s);
    EXPECT_EQ(contar(), 1);
    EXPECT_EQ(segundo->txtpalavra_erro->text(), u"outra"_s);
    EXPECT_TRUE(janela.sessao_palavras().adicionar_pelo_editor);

    ui::FrameListaAutocorreccao* lista = ui::Verlista1Click(janela.vista());
    EXPECT_TRUE(lista->isVisible());
    EXPECT_FALSE(janela.vista().exame.gbExamina->isVisible());
    EXPECT_EQ(lista->geometry().topLeft(), janela.vista().exame.gbExamina->geometry().topLeft());
    EXPECT_EQ(lista->geometry(), ui::area_frames(janela.vista()));
    EXPECT_EQ(ui::Verlista1Click(janela.vista()), lista); // created once

    ui::btnVoltarClick(janela.vista());
    EXPECT_EQ(contar(), 0);
    EXPECT_EQ(janela.findChildren<ui::FrameListaAutocorreccao*>().size(), 0);
    EXPECT_TRUE(janela.vista().exame.gbExamina->isVisible());
}

} // namespace
