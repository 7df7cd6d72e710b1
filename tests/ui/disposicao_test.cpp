// What the user sees of every window, frame and panel: each control inside its window with its
// caption whole, one control per mnemonic, and the frames opened and closed in any order.
#include "definicoes/definicoes.h"
#include "disposicao_visivel.h"
#include "janelas/frame_adicionar_palavra.h"
#include "janelas/frame_auto_corrigir.h"
#include "janelas/frame_opcoes.h"
#include "janelas/janela_acerca.h"
#include "janelas/janela_conversor.h"
#include "janelas/janela_editar_db.h"
#include "janelas/janela_principal.h"
#include "janelas/janela_varias_legendas.h"
#include "janelas/listagem_zip.h"
#include "janelas/painel_dicionario.h"
#include "janelas/video_info.h"
#include "legendas/abrir_arquivo.h"
#include "services/ficheiro_ini.h"
#include "services/ficheiros.h"

#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <functional>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

using teste_disposicao::mnemonicas_repetidas;
using teste_disposicao::problemas_disposicao;
using ui::JanelaPrincipal;

QString exemplo()
{
    // Every main window in these tests opens this sample subtitle, found under the VX_FONTE
    // directory.
    return QStringLiteral(VX_FONTE) + u"/exemplos/exemplo.srt"_s;
}

// Each test gets its own temporary folder, set as the program folder for the test's length, so the
// settings file written by janela lives in a folder removed with the fixture.
class Disposicao : public testing::Test {
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(pasta.isValid());
        // The folder is given with a trailing slash.
        servicos::definir_pasta_programa(pasta.path() + u'/');
    }

    // Resetting to an empty path leaves nothing pointing at the folder that QTemporaryDir deletes
    // with the fixture.
    void TearDown() override { servicos::definir_pasta_programa({}); }

    /// The main window as a user starts it, in the advanced mode or not, with a file open.
    std::unique_ptr<JanelaPrincipal> janela(bool avancado)
    {
        // The advanced mode is turned on by writing modo_avancado=sim into the settings file in
        // the test folder and saving it.
        if (avancado) {
            servicos::FicheiroIni f =
                servicos::FicheiroIni::abrir(pasta.filePath(u"vendrolix.ini"_s));
            f.escrever(ui::seccao_definicoes(), u"modo_avancado"_s, u"sim"_s);
            EXPECT_TRUE(f.guardar().ok());
        }
        // The window is built only after that save, so the mode written above is already on disk
        // when it starts.
        auto j = std::make_unique<JanelaPrincipal>(
            ui::Arranque{pasta.filePath(u"vendrolix"_s), QStringList{}});
        j->suprimir_mensagens(true);
        j->como_abrir(exemplo());
        j->show();
        // Waiting for exposure makes isVisible and the geometry reflect a real show, which every
        // layout check below depends on.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(j.get()));
        return j;
    }

    /// The released frames gone, as after the event that released them.
    static void acabar_eventos()
    {
        // Frames released with deleteLater stay children of the window until DeferredDelete events
        // run. Flushing them here keeps findChild and findChildren from returning a released
        // frame.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    static void verificar(const QWidget& w, const char* estado)
    {
        SCOPED_TRACE(estado);
        // Comparing the joined list with "" prints every problem line on failure, labelled by the
        // state traced above.
        EXPECT_EQ(problemas_disposicao(w).join(u'\n').toStdString(), "");
        EXPECT_EQ(mnemonicas_repetidas(w).join(u'\n').toStdString(), "");
    }

    QTemporaryDir pasta;
};

// The main window in each of its layouts, with each panel and frame it shows.
TEST_F(Disposicao, JanelaPrincipalEmCadaModo)
{
    // Each mode gets a fresh window, normal first, then advanced.
    for (const bool avancado : {false, true}) {
        SCOPED_TRACE(avancado ? "advanced mode" : "normal mode");
        const auto j = janela(avancado);
        const ui::DisposicaoPrincipal& v = j->vista();
        verificar(*j, "compact");

        // The label is forced visible so its fit is checked even when the sample file does not
        // raise it, then hidden to restore the compact layout.
        v.resultado.lblOutrosErros->setVisible(true);
        verificar(*j, "other errors label");
        v.resultado.lblOutrosErros->setVisible(false);

        // A long result text is set before the details are shown, so the details layout is checked
        // with a wide caption in place.
        v.resultado.lblresultado->setText(
            u"Resultado: Português europeu, com algumas palavras brasileiras"
            u" - Erros: 999 Tempo gasto: 18 segundos"_s);
        v.exame.chkDetalhes->setChecked(true);
        verificar(*j, "details");
        v.exame.chkDetalhes->setChecked(false);

        j->mostrar_modo_dicionario(true);
        verificar(*j, "dictionary panel");
        j->mostrar_modo_dicionario(false);

        // The same call at the end of the block leaves the options frame.
        j->btnOpcoesClick();
        ASSERT_NE(j->frame_opcoes(), nullptr);
        verificar(*j, "options frame");
        // A long backup folder checks that the frame keeps its layout with a wide path label.
        j->frame_opcoes()->lblPasta->setText(
            u"/home/utilizador/Documentos/Legendas/Cópias de segurança das legendas/2024"_s);
        verificar(*j, "options frame with a long backup folder");
        j->btnOpcoesClick();

        j->abrir_frame_adicionar(u"palavra"_s);
        verificar(*j, "add-word frame");
        // Going back releases the add-word frame, and flushing the deferred deletes keeps later
        // lookups from finding it.
        j->findChild<ui::FrameAdicionarPalavra*>()->cmdvoltar_bdeClick();
        acabar_eventos();

        ui::Verlista1Click(v);
        verificar(*j, "auto-correct list frame");
        ui::btnVoltarClick(v);
        acabar_eventos();
        verificar(*j, "back from the list");
    }
}

// Every secondary window, at the size it is shown at.
TEST_F(Disposicao, JanelasSecundarias)
{
    const auto j = janela(true);
    // Shows a window, waits for it to be exposed, checks it and hides it again.
    const auto ver = [](QWidget& w, const char* nome) {
        w.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&w));
        verificar(w, nome);
        w.hide();
    };
    {
        // Each window lives in its own block, so it is gone before the next is checked.
        ui::JanelaEditarDb editor(*j, *j);
        editor.setFixedWidth(j->width()); // as abrir_editor_db shows it
        ver(editor, "user-database editor");
    }
    {
        ui::JanelaVariasLegendas varias(pasta.filePath(u"vendrolix"_s), j.get());
        varias.setGeometry(j->geometry()); // as ExaminarVarias1Click shows it
        ver(varias, "several-files window");
    }
    {
        // Created on the heap with the main window as parent and deleted explicitly before the
        // block ends.
        auto* conversor = new ui::JanelaConversor(j->documento(), j.get());
        ver(*conversor, "converter");
        delete conversor;
    }
    {
        ui::JanelaAcerca acerca;
        ver(acerca, "about box");
    }
    {
        auto* video = new ui::JanelaInfoVideo(*j);
        ver(*video, "video information");
        delete video;
    }
    {
        const QList<analise::EntradaLegenda> entradas{
            {u"a.srt"_s, u"a.srt"_s, QString()},
            {u"pasta/b.srt"_s, u"b.srt"_s, u"pasta"_s},
        };
        // The picker is checked at its own size first, then at the size the main window gives it.
        ui::TformListagemZip picker(entradas, j.get());
        ver(picker, "archive-entry picker");
        picker.setFixedSize(j->size()); // as escolher shows it
        ver(picker, "archive-entry picker over the main window");
    }
}

// Opening and closing the frames in any order: no frame is used after its release, and the
// window always shows a way back.
TEST_F(Disposicao, FramesAbertosEFechadosEmQualquerOrdem)
{
    const auto j = janela(false);
    const ui::DisposicaoPrincipal& v = j->vista();
    // The button is looked up by object name each time because the frame holding it can be
    // released between actions; the lookup gives null when no such button exists.
    const auto voltar_principal = [&j] { return j->findChild<QToolButton*>(u"btnVoltar"_s); };

    struct Accao {
        const char* nome;
        // fazer acts only when the control is visible; a false result means the action is skipped
        // and nothing is checked for it.
        std::function<bool()> fazer; // false when the user cannot reach it now
    };

    const Accao accoes[] = {
        {"Opções",
         [&] {
             if (!v.exame.btnOpcoes->isVisible())
                 return false;
             v.exame.btnOpcoes->click();
             return true;
         }},
        {"Adicionar",
         [&] {
             if (!v.editor.gpEditor->isVisible())
                 return false;
             j->abrir_frame_adicionar(u"palavra"_s);
             return true;
         }},
        {"Voltar of the add-word frame",
         [&] {
             auto* f = j->findChild<ui::FrameAdicionarPalavra*>();
             if (f == nullptr || !f->isVisible())
                 return false;
             f->cmdvoltar_bde->click();
             return true;
         }},
        {"Ver lista",
         [&] {
             if (!v.editor.gpEditor->isVisible())
                 return false;
             ui::Verlista1Click(v);
             return true;
         }},
        {"Voltar",
         [&] {
             QToolButton* b = voltar_principal();
             if (b == nullptr || !b->isVisible())
                 return false;
             b->click();
             return true;
         }},
    };
    constexpr int n = static_cast<int>(std::size(accoes));
    // Every sequence of four actions, one after the other in one window.
    QStringList feito;
    // codigo runs through all n⁴ sequences, 625 for five actions, read as base-n digits lowest
    // first. With n = 5, codigo 7 gives actions 2, 1, 0, 0: add-word Voltar, Adicionar, Opções,
    // Opções. Every sequence runs in the same window, so each one starts where the previous one
    // left off.
    for (int codigo = 0; codigo < n * n * n * n; ++codigo) {
        for (int c = codigo, k = 0; k < 4; ++k, c /= n) {
            const Accao& a = accoes[c % n];
            if (!a.fazer()) {
                continue;
            }
            // Deletions are flushed before counting, so a frame released by this action is not
            // counted.
            acabar_eventos();
            feito.append(QString::fromUtf8(a.nome));
            // feito grows over all sequences, so only the last 200 characters go into the trace.
            SCOPED_TRACE(feito.join(u", "_s).right(200).toStdString());
            // At most one options frame may exist, and the window's pointer must be that frame, or
            // null when there is none.
            const QList<ui::FrameOpcoes*> opcoes = j->findChildren<ui::FrameOpcoes*>();
            ASSERT_LE(opcoes.size(), 1);
            EXPECT_EQ(j->frame_opcoes(), opcoes.isEmpty() ? nullptr : opcoes.constFirst());
            EXPECT_LE(j->findChildren<ui::FrameAdicionarPalavra*>().size(), 1);
            EXPECT_LE(j->findChildren<ui::FrameListaAutocorreccao*>().size(), 1);
            // Something always fills the top: the panel, the options or the list.
            const bool lista = !j->findChildren<ui::FrameListaAutocorreccao*>().isEmpty() &&
                               j->findChild<ui::FrameListaAutocorreccao*>()->isVisible();
            const bool frame_opcoes = j->frame_opcoes() && j->frame_opcoes()->isVisible();
            EXPECT_TRUE(v.exame.gbExamina->isVisible() || frame_opcoes || lista);
            // And a way back from a frame.
            EXPECT_TRUE(!lista || voltar_principal()->isVisible());
            // When options are showing, the options button must be visible as well.
            EXPECT_TRUE(!frame_opcoes || v.exame.btnOpcoes->isVisible());
        }
    }
}

// The steps a user took when the released options frame was used: it is not, and "Opções" opens
// a new one.
TEST_F(Disposicao, OpcoesDepoisDeAdicionarEVoltar)
{
    const auto j = janela(false);
    const ui::DisposicaoPrincipal& v = j->vista();
    // The second click leaves the options frame while keeping it, as frame_opcoes stays non-null.
    v.exame.btnOpcoes->click();
    v.exame.btnOpcoes->click();
    ASSERT_NE(j->frame_opcoes(), nullptr);
    // Opening the add-word frame and going back is the step that releases the kept options frame.
    j->abrir_frame_adicionar(u"palavra"_s);
    j->findChild<ui::FrameAdicionarPalavra*>()->cmdvoltar_bde->click();
    acabar_eventos();
    // After the release the window's pointer is cleared, so the next click below builds a new
    // frame.
    EXPECT_EQ(j->frame_opcoes(), nullptr);
    v.exame.btnOpcoes->click();
    ASSERT_NE(j->frame_opcoes(), nullptr);
    EXPECT_TRUE(j->frame_opcoes()->isVisible());
    v.exame.btnOpcoes->click();
    EXPECT_TRUE(v.exame.gbExamina->isVisible());
}

// "Foram encontrados outros erros" opens the layout checks' findings of the file.
TEST_F(Disposicao, CliqueEmOutrosErrosMostraAsMensagens)
{
    const QString legenda = pasta.filePath(u"hifens.srt"_s);
    QString texto;
    // Builds six SubRip cues, the i-th running from 00:00:0i,000 to 00:00:0i,500. For i = 3 this
    // gives "3", "00:00:03,000 --> 00:00:03,500" and the text with "--", the only cue with a
    // finding. The timestamps keep two digits only up to i = 9.
    for (int i = 1; i <= 6; ++i) {
        texto += QString::number(i) + u"\r\n00:00:0"_s + QString::number(i) +
                 u",000 --> 00:00:0"_s + QString::number(i) + u",500\r\n"_s +
                 (i == 3 ? u"Espera -- eu vou.\r\n\r\n"_s : u"Uma fala.\r\n\r\n"_s);
    }
    ASSERT_TRUE(servicos::guardar_ficheiro(legenda, texto.toUtf8()).ok());
    const auto j = janela(true);
    j->como_abrir(legenda);
    QLabel* rotulo = j->vista().resultado.lblOutrosErros;
    // The label must already be shown by the findings of this file.
    ASSERT_TRUE(rotulo->isVisible());
    ASSERT_FALSE(j->documento().outros_erros_msgs.isEmpty());

    // Where the link's text is drawn: at the right of the label.
    const QString visivel = teste_disposicao::texto_mostrado(rotulo->text(), true);
    const int largura = rotulo->fontMetrics().horizontalAdvance(visivel);
    QTest::mouseClick(rotulo, Qt::LeftButton, {},
                      QPoint(rotulo->contentsRect().right() - largura / 2, rotulo->height() / 2));
    const QString mostrado = j->ultima_mensagem();
    ASSERT_FALSE(mostrado.isEmpty());
    EXPECT_EQ(mostrado, mostrado.trimmed());
    for (const QString& m : j->documento().outros_erros_msgs) {
        EXPECT_TRUE(mostrado.contains(m.trimmed())) << m.toStdString();
    }
    // The message must name the timestamp of cue 3, the cue with "--".
    EXPECT_TRUE(mostrado.contains(u"00:00:03,000"_s)) << mostrado.toStdString();
}

// The archive-entry picker from the keyboard: Enter opens the highlighted row, Esc cancels.
TEST_F(Disposicao, EscolhaDoArquivoPeloTeclado)
{
    const QList<analise::EntradaLegenda> entradas{
        {u"a.srt"_s, u"a.srt"_s, QString()},
        {u"b.srt"_s, u"b.srt"_s, QString()},
    };

    // Each case has keys to press, the result code expected from finished, and the row expected to
    // be current afterwards.
    struct Caso {
        const char* nome;
        std::function<void(ui::TformListagemZip&)> teclas;
        int resultado;
        int linha;
    };

    const Caso casos[] = {
        {"Enter on the first row",
         [](ui::TformListagemZip& p) { QTest::keyClick(p.lstFicheiros, Qt::Key_Return); },
         ui::TformListagemZip::resultado_escolha, 0},
        {"Down, then Enter",
         [](ui::TformListagemZip& p) {
             QTest::keyClick(p.lstFicheiros, Qt::Key_Down);
             QTest::keyClick(p.lstFicheiros, Qt::Key_Enter);
         },
         ui::TformListagemZip::resultado_escolha, 1},
        {"Abrir", [](ui::TformListagemZip& p) { p.btnAbrir->click(); },
         ui::TformListagemZip::resultado_escolha, 0},
        {"Esc", [](ui::TformListagemZip& p) { QTest::keyClick(p.lstFicheiros, Qt::Key_Escape); },
         QDialog::Rejected, 0},
        {"Cancelar", [](ui::TformListagemZip& p) { p.btnCancelar->click(); }, QDialog::Rejected, 0},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // Each case uses a fresh, parentless picker. open() shows it window-modal and returns at
        // once, so the test keeps control and can send keys.
        ui::TformListagemZip picker(entradas);
        picker.open();
        picker.activateWindow();
        // The window must be active and the list focused, so key clicks reach the list.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&picker));
        EXPECT_TRUE(picker.lstFicheiros->hasFocus());
        QSignalSpy fim(&picker, &QDialog::finished);
        caso.teclas(picker);
        // Exactly one finished signal must come, and its first argument is the result code.
        ASSERT_EQ(fim.count(), 1);
        EXPECT_EQ(fim.at(0).at(0).toInt(), caso.resultado);
        EXPECT_EQ(picker.lstFicheiros->indexOfTopLevelItem(picker.lstFicheiros->currentItem()),
                  caso.linha);
    }
}

} // namespace
