#include "analysis/info_video.h"
#include "colunas_documento.h"
#include "janelas/abrir_legenda_dialogo.h"
#include "janelas/janela_principal.h"
#include "janelas/listagem_zip.h"
#include "janelas/painel_editor.h"
#include "janelas/video_info.h"
#include "services/ficheiros.h"

#include <QApplication>
#include <QClipboard>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QUrl>
#include <functional>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

using ui::JanelaPrincipal;

QString fixture(const char* nome)
{
    return QStringLiteral(VX_FIXTURES "/") + QString::fromUtf8(nome);
}

QString exemplo()
{
    return QStringLiteral(VX_FONTE) + u"/exemplos/exemplo.srt"_s;
}

void largar(QWidget& janela, const QString& ficheiro)
{
    QMimeData dados;
    dados.setUrls({QUrl::fromLocalFile(ficheiro)});
    QDragEnterEvent entrada(QPoint(10, 10), Qt::CopyAction, &dados, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&janela, &entrada);
    QDropEvent evento(QPointF(10, 10), Qt::CopyAction, &dados, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&janela, &evento);
}

// Runs `accao` on the modal window of type T once it is shown (a modal loop holds the caller).
template <typename T> void quando_modal(std::function<void(T&)> accao, bool* visto)
{
    auto* espera = new QTimer;
    QObject::connect(espera, &QTimer::timeout, [espera, accao, visto] {
        if (auto* w = qobject_cast<T*>(QApplication::activeModalWidget())) {
            espera->stop();
            espera->deleteLater();
            *visto = true;
            EXPECT_TRUE(QTest::qWaitForWindowExposed(w));
            accao(*w);
        }
    });
    espera->start(10);
}

class JanelaArquivos : public testing::Test {
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(pasta.isValid());
        servicos::definir_pasta_programa(pasta.path() + u'/');
        janela =
            std::make_unique<JanelaPrincipal>(ui::Arranque{pasta.filePath(u"vendrolix"_s), {}});
        janela->suprimir_mensagens(true);
        janela->show();
    }

    void TearDown() override
    {
        janela.reset();
        servicos::definir_pasta_programa({});
    }

    [[nodiscard]] QString texto_aberto() const
    {
        return colunas::texto(janela->documento()).join(u' ');
    }

    QTemporaryDir pasta;
    std::unique_ptr<JanelaPrincipal> janela;
};

TEST_F(JanelaArquivos, LargarZipComDuasMostraAEscolhaEAbreASegunda)
{
    bool visto = false;
    QStringList linhas;
    quando_modal<ui::TformListagemZip>(
        [&](ui::TformListagemZip& picker) {
            EXPECT_FALSE(janela->isVisible()) << "the picker stands in for the main window";
            EXPECT_EQ(picker.windowTitle(), janela->windowTitle());
            QTreeWidget* lista = picker.lstFicheiros;
            for (int i = 0; i < lista->topLevelItemCount(); ++i) {
                linhas.append(lista->topLevelItem(i)->text(0) + u'|' +
                              lista->topLevelItem(i)->text(1));
            }
            const QRect r = lista->visualItemRect(lista->topLevelItem(1));
            // A double click is a press and then the double-click event on the same row.
            QTest::mousePress(lista->viewport(), Qt::LeftButton, {}, r.center());
            QTest::mouseDClick(lista->viewport(), Qt::LeftButton, {}, r.center());
        },
        &visto);
    largar(*janela, fixture("duas_legendas.zip"));

    EXPECT_TRUE(visto);
    EXPECT_EQ(linhas, (QStringList{u"primeira.srt|"_s, u"segunda.srt|pasta"_s}));
    EXPECT_TRUE(janela->isVisible());
    EXPECT_TRUE(texto_aberto().contains(u"Segunda legenda do arquivo 5."_s))
        << texto_aberto().toStdString();
    // The document is the copy in the temp folder; it remembers the archive and the entry, so a
    // save goes beside the archive, never into the archive or the hidden copy.
    EXPECT_TRUE(janela->documento().ficheiro_legenda.startsWith(servicos::pasta_temporaria()));
    EXPECT_TRUE(janela->documento().ficheiro_legenda.endsWith(u"/segunda.srt"_s));
    EXPECT_EQ(janela->documento().arquivo_origem, fixture("duas_legendas.zip"));
    EXPECT_EQ(janela->documento().entrada_origem, u"segunda.srt"_s);
    EXPECT_EQ(janela->vista().editor.lvEditorLegendas->model()->rowCount(), 5);
}

TEST_F(JanelaArquivos, FecharAEscolhaNaoAbreNada)
{
    janela->como_abrir(exemplo());
    ASSERT_EQ(janela->documento().ficheiro_legenda, exemplo());
    const QString antes = texto_aberto();

    const std::function<void(ui::TformListagemZip&)> fechos[] = {
        [](ui::TformListagemZip& p) { QTest::keyClick(&p, Qt::Key_Escape); },
        // The close button with a row highlighted: still nothing chosen.
        [](ui::TformListagemZip& p) {
            p.lstFicheiros->setCurrentItem(p.lstFicheiros->topLevelItem(1));
            p.close();
        },
    };
    for (const auto& fecho : fechos) {
        bool visto = false;
        quando_modal<ui::TformListagemZip>(fecho, &visto);
        largar(*janela, fixture("duas_legendas.zip"));
        EXPECT_TRUE(visto);
        EXPECT_EQ(janela->documento().ficheiro_legenda, exemplo());
        EXPECT_EQ(texto_aberto(), antes);
        EXPECT_EQ(janela->ultima_mensagem(), u"Não foi escolhida nenhuma legenda."_s);
        EXPECT_TRUE(janela->isVisible());
    }
}

TEST_F(JanelaArquivos, ArquivoRecusadoDeixaODocumentoComoEstava)
{
    janela->como_abrir(exemplo());
    const QString danificado = pasta.filePath(u"danificado.zip"_s);
    {
        QFile f(fixture("duas_legendas.zip"));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        QFile g(danificado);
        ASSERT_TRUE(g.open(QIODevice::WriteOnly));
        g.write(f.readAll().left(120));
    }
    largar(*janela, danificado);
    EXPECT_TRUE(janela->ultima_mensagem().contains(danificado));
    EXPECT_EQ(janela->documento().ficheiro_legenda, exemplo());
    EXPECT_EQ(janela->vista().editor.lvEditorLegendas->model()->rowCount(), 7);
}

TEST_F(JanelaArquivos, SeleccionarMostraODialogoEAbreOEscolhido)
{
    const QString escolhido = pasta.filePath(u"Escolhido.SRT"_s);
    ASSERT_TRUE(QFile::copy(exemplo(), escolhido));
    bool visto = false;
    QStringList filtros;
    quando_modal<QFileDialog>(
        [&](QFileDialog& d) {
            filtros = d.nameFilters();
            EXPECT_TRUE(d.testOption(QFileDialog::DontUseNativeDialog));
            // The user types the path and presses Enter.
            auto* nome = d.findChild<QLineEdit*>(u"fileNameEdit"_s);
            ASSERT_NE(nome, nullptr);
            nome->setText(escolhido);
            QTest::keyClick(nome, Qt::Key_Return); // QFileDialog::accept, as "Abrir" does
        },
        &visto);
    janela->vista().exame.btnSeleccionar->click();

    EXPECT_TRUE(visto);
    EXPECT_EQ(filtros,
              (QStringList{u"Legendas (*.srt *.SRT *.sub *.SUB)"_s, u"Todos os ficheiros (*)"_s}));
    EXPECT_EQ(janela->documento().ficheiro_legenda, escolhido);
    EXPECT_EQ(janela->vista().editor.lvEditorLegendas->model()->rowCount(), 7);

    // Cancelled: nothing changes.
    visto = false;
    quando_modal<QFileDialog>([](QFileDialog& d) { d.reject(); }, &visto);
    janela->vista().exame.btnSeleccionar->click();
    EXPECT_TRUE(visto);
    EXPECT_EQ(janela->documento().ficheiro_legenda, escolhido);
}

TEST(DialogoAbrir, FiltroEEscolha)
{
    EXPECT_EQ(ui::filtro_qt(u"Vídeos AVI (*.avi)|*.avi"_s), u"Vídeos AVI (*.avi *.AVI)"_s);
    EXPECT_EQ(ui::filtro_qt(u"Tudo|*.*;*.Srt"_s), u"Tudo (* *.srt *.SRT)"_s);
    EXPECT_EQ(ui::filtro_qt(u"sem padrões"_s), QString());

    const struct {
        QString ficheiro;
        ui::EscolhaDialogo esperado;
    } casos[] = {
        {u"/a/x.srt"_s, ui::EscolhaDialogo::abrir},
        {u"/a/X.SRT"_s, ui::EscolhaDialogo::abrir},
        {u"/a/x.sub"_s, ui::EscolhaDialogo::abrir},
        {u"/a/x.ass"_s, ui::EscolhaDialogo::recusada},
        {u"/a/x.zip"_s, ui::EscolhaDialogo::ignorada},
        {u"/a/legendasrt"_s, ui::EscolhaDialogo::abrir},
    };

    for (const auto& c : casos) {
        SCOPED_TRACE(c.ficheiro.toStdString());
        EXPECT_EQ(ui::avaliar_escolha_dialogo(c.ficheiro), c.esperado);
    }
}

TEST_F(JanelaArquivos, JanelaDeVideo)
{
    janela->btnVideoinfoClick();
    auto* video = janela->findChild<ui::JanelaInfoVideo*>();
    ASSERT_NE(video, nullptr);
    EXPECT_TRUE(video->isVisible());
    EXPECT_FALSE(janela->isVisible());
    EXPECT_FALSE(janela->vista().exame.btnVideoinfo->isVisibleTo(janela.get()));

    const QString avi = pasta.filePath(u"filme.AVI"_s);
    {
        QFile f(avi);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("RIFF");
    }
    largar(*video, avi);
    for (QLabel* l : video->findChildren<QLabel*>(QRegularExpression(u"^lbl"_s))) {
        EXPECT_TRUE(l->text().isEmpty()) << l->objectName().toStdString();
    }
    video->btnCopiarClipboard->click();
    EXPECT_EQ(QApplication::clipboard()->text(),
              u"Vídeo codec: \r\nVídeo bitrate: \r\nAudio codec: \r\nAudio bitrate: \r\n"
              u"Resolução: \r\nDuração: \r\nFrames: \r\n"_s);

    // Closing it goes back as "Voltar" does.
    video->close();
    EXPECT_TRUE(janela->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(janela->findChild<ui::JanelaInfoVideo*>(), nullptr);

    // A file named as a video opens the window too.
    janela->como_abrir(avi);
    EXPECT_NE(janela->findChild<ui::JanelaInfoVideo*>(), nullptr);
    EXPECT_FALSE(janela->isVisible());
}

TEST(InfoVideo, SoAviEAceite)
{
    EXPECT_TRUE(analise::e_ficheiro_avi(u"/a/b.avi"_s));
    EXPECT_TRUE(analise::e_ficheiro_avi(u"/a/b.AvI"_s));
    EXPECT_FALSE(analise::e_ficheiro_avi(u"/a/b.mkv"_s));
    EXPECT_FALSE(analise::e_ficheiro_avi(u"/a/bavi"_s));
}

} // namespace
