// The main window keeps the user's work and stays alive: the question before unsaved edits are
// dropped, and large files read on a worker.
#include "colunas_documento.h"
#include "controlos/editor_unicode.h"
#include "definicoes/definicoes.h"
#include "janelas/frame_opcoes.h"
#include "janelas/janela_principal.h"
#include "janelas/listagem_zip.h"
#include "janelas/painel_editor.h"
#include "services/ficheiro_ini.h"
#include "services/ficheiros.h"

#include <QApplication>
#include <QCheckBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QMimeData>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QUrl>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

using ui::JanelaPrincipal;

constexpr int espera_ms = 120'000;

QString exemplo()
{
    return QStringLiteral(VX_FONTE) + u"/exemplos/exemplo.srt"_s;
}

// Drops a file on the window, or on the middle of `sobre`: there the events go where the window
// system sends them, to the deepest widget under the point that takes drops.
void largar(QWidget& janela, const QString& ficheiro, QWidget* sobre = nullptr)
{
    QWidget* alvo = &janela;
    QPoint ponto(10, 10);
    if (sobre != nullptr) {
        const QPoint na_janela = sobre->mapTo(&janela, sobre->rect().center());
        alvo = janela.childAt(na_janela);
        while (alvo != nullptr && !alvo->isWindow() && !alvo->acceptDrops())
            alvo = alvo->parentWidget();
        ASSERT_TRUE(alvo == sobre || sobre->isAncestorOf(alvo));
        ponto = alvo->mapFrom(&janela, na_janela);
    }
    QMimeData dados;
    dados.setUrls({QUrl::fromLocalFile(ficheiro)});
    QDragEnterEvent entrada(ponto, Qt::CopyAction, &dados, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(alvo, &entrada);
    QDragMoveEvent movimento(ponto, Qt::CopyAction, &dados, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(alvo, &movimento);
    ASSERT_TRUE(movimento.isAccepted());
    QDropEvent evento(QPointF(ponto), Qt::CopyAction, &dados, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(alvo, &evento);
}

// Runs `accao` once on the modal window of type T when it shows (its modal loop holds the
// caller); the watch ends with the returned timer.
template <typename T>
[[nodiscard]] std::unique_ptr<QTimer> quando_modal(std::function<void(T&)> accao)
{
    auto espera = std::make_unique<QTimer>();
    QObject::connect(espera.get(), &QTimer::timeout, [e = espera.get(), accao] {
        if (auto* w = qobject_cast<T*>(QApplication::activeModalWidget())) {
            e->stop();
            accao(*w);
        }
    });
    espera->start(10);
    return espera;
}

// Answers the next message box with `botao`; `vista` gets its buttons.
[[nodiscard]] std::unique_ptr<QTimer> responder(QMessageBox::StandardButton botao,
                                                QMessageBox::StandardButtons* vista)
{
    return quando_modal<QMessageBox>([botao, vista](QMessageBox& caixa) {
        *vista = caixa.standardButtons();
        if (QAbstractButton* b = caixa.button(botao))
            b->click();
        else
            caixa.reject();
    });
}

class JanelaCarga : public testing::Test {
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(pasta.isValid());
        servicos::definir_pasta_programa(pasta.path() + u'/');
        legenda = pasta.filePath(u"exemplo.srt"_s);
        ASSERT_TRUE(QFile::copy(exemplo(), legenda));
        QFile::setPermissions(legenda, QFile::ReadOwner | QFile::WriteOwner);
    }

    void TearDown() override { servicos::definir_pasta_programa({}); }

    [[nodiscard]] ui::Arranque arranque(QStringList argumentos = {}) const
    {
        return {pasta.filePath(u"vendrolix"_s), std::move(argumentos)};
    }

    [[nodiscard]] QByteArray no_disco() const
    {
        QFile f(legenda);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return f.readAll();
    }

    // The window with the subtitle open and its first text typed over (default settings).
    std::unique_ptr<JanelaPrincipal> janela_com_correccao()
    {
        auto janela = std::make_unique<JanelaPrincipal>(arranque());
        janela->suprimir_mensagens(true);
        janela->show();
        janela->como_abrir(legenda);
        EXPECT_EQ(janela->documento().ficheiro_legenda, legenda);
        QTextEdit* editor = janela->vista().editor.TntRichEdit1;
        editor->moveCursor(QTextCursor::End);
        QTest::keyClicks(editor, u"zzq"_s);
        return janela;
    }

    QTemporaryDir pasta;
    QString legenda;
};

TEST_F(JanelaCarga, FecharComCorreccoesPerguntaGuardarDescartarCancelar)
{
    const QByteArray original = no_disco();

    const struct {
        const char* nome;
        QMessageBox::StandardButton resposta;
        bool fecha;
        bool gravado;
    } casos[] = {
        {"cancelar", QMessageBox::Cancel, false, false},
        {"descartar", QMessageBox::Discard, true, false},
        {"guardar", QMessageBox::Save, true, true},
    };

    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        const auto janela = janela_com_correccao();
        QMessageBox::StandardButtons botoes;
        const auto resposta = responder(c.resposta, &botoes);
        EXPECT_EQ(janela->close(), c.fecha);
        EXPECT_EQ(botoes, QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
        EXPECT_EQ(janela->isVisible(), !c.fecha);
        EXPECT_EQ(no_disco().contains("zzq"), c.gravado);
        if (!c.gravado) {
            EXPECT_EQ(no_disco(), original);
        }
        // The next case starts from the original file.
        QFile::remove(legenda);
        ASSERT_TRUE(QFile::copy(exemplo(), legenda));
        QFile::setPermissions(legenda, QFile::ReadOwner | QFile::WriteOwner);
    }
}

// The options frame's box, ticked by default, decides whether closing with unsaved work asks.
TEST_F(JanelaCarga, CaixaDasOpcoesDecideSeOFechoPergunta)
{
    const QByteArray original = no_disco();

    const struct {
        const char* nome;
        bool desmarcar;
    } casos[] = {
        {"marcada", false},
        {"desmarcada", true},
    };

    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        const auto janela = janela_com_correccao();
        janela->vista().exame.btnOpcoes->click();
        ui::FrameOpcoes* frame = janela->frame_opcoes();
        ASSERT_NE(frame, nullptr);
        EXPECT_TRUE(frame->chkPerguntaGuardar->isVisible());
        EXPECT_TRUE(frame->chkPerguntaGuardar->isChecked());
        if (c.desmarcar)
            frame->chkPerguntaGuardar->click();
        QMessageBox::StandardButtons botoes;
        const auto resposta = responder(QMessageBox::Cancel, &botoes);
        EXPECT_EQ(janela->close(), c.desmarcar);
        EXPECT_EQ(botoes == QMessageBox::StandardButtons(), c.desmarcar);
        EXPECT_EQ(no_disco(), original);
        EXPECT_EQ(ui::ler_ini(janela->ficheiro_ini()).perguntar_guardar, !c.desmarcar);
        QFile::remove(janela->ficheiro_ini());
    }
}

// A file dropped on the window or on the editor box opens, after the question when there is
// unsaved work; it never becomes text of the subtitle.
TEST_F(JanelaCarga, LargarOutroFicheiroSobreCorreccoesPergunta)
{
    const QString outra = pasta.filePath(u"outra.srt"_s);
    ASSERT_TRUE(QFile::copy(exemplo(), outra));

    const struct {
        const char* nome;
        bool no_editor;
        QMessageBox::StandardButton resposta;
        bool abre;
    } casos[] = {
        {"janela, cancelar", false, QMessageBox::Cancel, false},
        {"janela, descartar", false, QMessageBox::Discard, true},
        {"editor, cancelar", true, QMessageBox::Cancel, false},
        {"editor, descartar", true, QMessageBox::Discard, true},
    };

    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        const auto janela = janela_com_correccao();
        QTextEdit* editor = janela->vista().editor.TntRichEdit1;
        QMessageBox::StandardButtons botoes;
        const auto resposta = responder(c.resposta, &botoes);
        largar(*janela, outra, c.no_editor ? editor : nullptr);
        EXPECT_NE(botoes, QMessageBox::StandardButtons());
        EXPECT_EQ(janela->documento().ficheiro_legenda, c.abre ? outra : legenda);
        EXPECT_EQ(janela->painel().editor().alteracoes_por_guardar() ||
                      editor->toPlainText().contains(u"zzq"_s),
                  !c.abre);
        EXPECT_FALSE(editor->toPlainText().contains(u"outra"_s))
            << qPrintable(editor->toPlainText());
        EXPECT_FALSE(colunas::texto(janela->documento()).join(u' ').contains(u"outra"_s));
    }

    // Nothing unsaved: the file dropped on the editor opens at once.
    JanelaPrincipal janela(arranque());
    janela.suprimir_mensagens(true);
    janela.show();
    janela.como_abrir(legenda);
    QTextEdit* editor = janela.vista().editor.TntRichEdit1;
    const QString primeira = editor->toPlainText();
    largar(janela, outra, editor);
    EXPECT_EQ(janela.documento().ficheiro_legenda, outra);
    EXPECT_EQ(editor->toPlainText(), primeira);
    EXPECT_FALSE(janela.painel().editor().alteracoes_por_guardar());
}

// Past the threshold the file is read on the worker: the call returns at once, the window keeps
// running with a busy bar and nothing that would conflict, and the document arrives later.
TEST_F(JanelaCarga, FicheiroGrandeLidoNoTrabalhador)
{
    JanelaPrincipal janela(arranque());
    janela.suprimir_mensagens(true);
    janela.show();
    janela.limiar_carga_fundo_bytes = 0;
    QSignalSpy fim(&janela, &JanelaPrincipal::carga_terminada);
    janela.como_abrir(legenda);

    ASSERT_TRUE(janela.carga_em_curso());
    EXPECT_TRUE(janela.documento().ficheiro_legenda.isEmpty()) << "read off the window's thread";
    EXPECT_EQ(janela.vista().exame.pbGeral->maximum(), 0) << "a busy bar";
    for (QWidget* w : std::initializer_list<QWidget*>{
             janela.vista().exame.btnSeleccionar, janela.vista().exame.cmdExaminar,
             janela.vista().editor.gpEditor, janela.vista().resultado.gbListaErros}) {
        SCOPED_TRACE(w->objectName().toStdString());
        EXPECT_FALSE(w->isEnabled());
    }
    // A second file meanwhile is refused, and "Examinar" from code waits for nothing.
    largar(janela, exemplo());
    EXPECT_FALSE(janela.ultima_mensagem().isEmpty());
    janela.cmdExaminarClick();
    EXPECT_FALSE(janela.analise_em_curso());

    ASSERT_TRUE(fim.wait(espera_ms));
    EXPECT_FALSE(janela.carga_em_curso());
    EXPECT_EQ(janela.documento().ficheiro_legenda, legenda);
    EXPECT_EQ(janela.vista().editor.lvEditorLegendas->model()->rowCount(), 7);
    EXPECT_EQ(janela.vista().exame.pbGeral->maximum(), 100);
    EXPECT_TRUE(janela.vista().exame.btnSeleccionar->isEnabled());
    EXPECT_TRUE(janela.vista().exame.cmdExaminar->isEnabled());
    EXPECT_TRUE(janela.vista().editor.gpEditor->isEnabled());
}

// The worker asks the window for the archive entry, and waits for the answer.
TEST_F(JanelaCarga, EntradaDoArquivoEscolhidaDuranteALeitura)
{
    JanelaPrincipal janela(arranque());
    janela.suprimir_mensagens(true);
    janela.show();
    janela.limiar_carga_fundo_bytes = 0;
    QSignalSpy fim(&janela, &JanelaPrincipal::carga_terminada);
    const auto escolha = quando_modal<ui::TformListagemZip>([](ui::TformListagemZip& picker) {
        QTreeWidget* lista = picker.lstFicheiros;
        const QRect r = lista->visualItemRect(lista->topLevelItem(1));
        QTest::mousePress(lista->viewport(), Qt::LeftButton, {}, r.center());
        QTest::mouseDClick(lista->viewport(), Qt::LeftButton, {}, r.center());
    });
    largar(janela, QStringLiteral(VX_FIXTURES "/duas_legendas.zip"));
    ASSERT_TRUE(fim.wait(espera_ms));
    EXPECT_TRUE(colunas::texto(janela.documento()).join(u' ').contains(u"Segunda legenda"_s));
    EXPECT_EQ(janela.vista().editor.lvEditorLegendas->model()->rowCount(), 5);
    EXPECT_TRUE(janela.isVisible());
}

TEST_F(JanelaCarga, FecharDuranteALeituraFechaNoFim)
{
    JanelaPrincipal janela(arranque());
    janela.suprimir_mensagens(true);
    janela.show();
    janela.limiar_carga_fundo_bytes = 0;
    QSignalSpy fim(&janela, &JanelaPrincipal::carga_terminada);
    janela.como_abrir(legenda);
    ASSERT_TRUE(janela.carga_em_curso());
    EXPECT_FALSE(janela.close());
    EXPECT_TRUE(janela.isVisible());
    ASSERT_TRUE(fim.wait(espera_ms));
    EXPECT_FALSE(janela.isVisible());
}

// The command line's run examines the large file once it has loaded, not the empty window.
TEST_F(JanelaCarga, DoisArgumentosComFicheiroGrandeExaminamDepoisDeAbrir)
{
    {
        JanelaPrincipal janela(arranque());
        janela.guardar_ini();
    }
    servicos::FicheiroIni ini = servicos::FicheiroIni::abrir(pasta.filePath(u"vendrolix.ini"_s));
    ini.escrever(ui::seccao_definicoes(), u"modo_avancado"_s, u"sim"_s);
    ASSERT_TRUE(ini.guardar().ok());

    QByteArray texto;
    for (int i = 1; texto.size() <= 300 * 1024; ++i) {
        texto += QByteArray::number(i) + "\r\n00:00:01,000 --> 00:00:02,000\r\n" +
                 "Uma linha de texto simples, a numero " + QByteArray::number(i) + ".\r\n\r\n";
    }
    const QString grande = pasta.filePath(u"grande.srt"_s);
    ASSERT_TRUE(servicos::guardar_ficheiro(grande, texto).ok());

    JanelaPrincipal janela(arranque({grande, u"x"_s}));
    janela.suprimir_mensagens(true);
    EXPECT_TRUE(janela.carga_em_curso());
    QSignalSpy fim(&janela, &JanelaPrincipal::analise_terminada);
    ASSERT_TRUE(fim.wait(espera_ms));
    EXPECT_EQ(janela.documento().ficheiro_legenda, grande);
    EXPECT_TRUE(janela.vista().resultado.lblresultado->text().startsWith(u"Resultado"_s))
        << janela.vista().resultado.lblresultado->text().toStdString();
}

} // namespace
