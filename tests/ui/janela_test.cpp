#include "controlos/editor_unicode.h"
#include "definicoes/definicoes.h"
#include "janelas/janela_principal.h"
#include "janelas/painel_editor.h"
#include "rules/db_externa.h"
#include "services/ansi.h"
#include "services/ficheiro_ini.h"
#include "services/ficheiros.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMimeData>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTreeView>
#include <QUrl>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

using ui::Caixa;
using ui::JanelaPrincipal;

constexpr int espera_ms = 20000;

class Janela : public testing::Test {
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(pasta.isValid());
        servicos::definir_pasta_programa(pasta.path() + u'/');
    }

    void TearDown() override { servicos::definir_pasta_programa({}); }

    [[nodiscard]] ui::Arranque arranque(QStringList argumentos = {}) const
    {
        return {pasta.filePath(u"vendrolix"_s), std::move(argumentos)};
    }

    [[nodiscard]] QString ini() const { return pasta.filePath(u"vendrolix.ini"_s); }

    [[nodiscard]] QStringList chaves_no_ficheiro() const
    {
        QFile f(ini());
        if (!f.open(QIODevice::ReadOnly)) {
            return {};
        }
        QStringList chaves;
        for (const QString& l : servicos::de_ansi(f.readAll()).split(u"\r\n"_s)) {
            if (l.contains(u'=')) {
                chaves.append(l.section(u'=', 0, 0));
            }
        }
        return chaves;
    }

    // A SubRip file of n entries, long enough to stop a run in the middle.
    [[nodiscard]] QString legenda_longa(int n) const
    {
        QString texto;
        for (int i = 1; i <= n; ++i) {
            texto += QString::number(i) + u"\r\n00:00:01,000 --> 00:00:02,000\r\n"_s +
                     u"O ônibus passa às oito , e estou fazendo o café.\r\n\r\n"_s;
        }
        const QString caminho = pasta.filePath(u"longa.srt"_s);
        QFile f(caminho);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(texto.toUtf8());
        return caminho;
    }

    static QString exemplo() { return QStringLiteral(VX_FONTE) + u"/exemplos/exemplo.srt"_s; }

    static void largar(JanelaPrincipal& janela, const QString& ficheiro)
    {
        QMimeData dados;
        dados.setUrls({QUrl::fromLocalFile(ficheiro)});
        QDragEnterEvent entrada(QPoint(10, 10), Qt::CopyAction, &dados, Qt::LeftButton,
                                Qt::NoModifier);
        QCoreApplication::sendEvent(&janela, &entrada);
        QDropEvent evento(QPointF(10, 10), Qt::CopyAction, &dados, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&janela, &evento);
    }

    QTemporaryDir pasta;
};

TEST_F(Janela, ArranqueSemDefinicoes)
{
    JanelaPrincipal janela(arranque());
    EXPECT_EQ(janela.vista().exame.cboPerfil->currentIndex(), 0);
    EXPECT_EQ(janela.vista().exame.cboPerfil->currentText(), u"Rápida"_s);
    EXPECT_EQ(janela.vista().exame.cboPerfil->count(), 5);
    EXPECT_TRUE(janela.windowTitle().contains(u"1.0 Beta 44"_s));
    EXPECT_FALSE(janela.vista().exame.cmdExaminar->isEnabled());
    EXPECT_FALSE(janela.vista().resultado.lvErros->isVisible());
    EXPECT_EQ(janela.size(), QSize(620, 564));
    EXPECT_TRUE(janela.vista().categorias.caixa(Caixa::chkDicionario)->isHidden());
    EXPECT_FALSE(janela.vista().exame.chkDetalhes->isChecked());
    EXPECT_TRUE(janela.vista().editor.gpEditor->isVisibleTo(&janela));
    EXPECT_FALSE(janela.vista().categorias.gbDeteccao->isVisibleTo(&janela));
    EXPECT_EQ(janela.vista().resultado.gbListaErros->y(),
              janela.vista().categorias.gbDeteccao->y());
    EXPECT_EQ(janela.opcoes_carregadas(), 1);
    EXPECT_FALSE(QFile::exists(ini()));
}

TEST_F(Janela, ArranqueComDefinicoesCompletasEDanificadas)
{
    {
        JanelaPrincipal janela(arranque());
        janela.vista().exame.cboPerfil->setCurrentIndex(1);
        janela.guardar_ini();
    }
    servicos::FicheiroIni f = servicos::FicheiroIni::abrir(ini());
    f.escrever(ui::seccao_definicoes(), u"modo_avancado"_s, u"sim"_s);
    f.escrever(ui::seccao_definicoes(), u"AO"_s, u"sim"_s);
    ASSERT_TRUE(f.guardar().ok());
    {
        JanelaPrincipal janela(arranque());
        EXPECT_EQ(janela.vista().exame.cboPerfil->currentIndex(),
                  1); // reading does not switch the profile
        EXPECT_TRUE(janela.vista().categorias.caixa(Caixa::chkAO)->isChecked());
        EXPECT_FALSE(janela.vista().categorias.caixa(Caixa::chkDicionario)->isHidden());
        EXPECT_TRUE(janela.windowTitle().contains(u"modo avançado"_s));
    }
    QFile lixo(ini());
    ASSERT_TRUE(lixo.open(QIODevice::WriteOnly));
    lixo.write("\x01\x02[Vendrolix by Morvanti\nperfil_analise=zz\n\xFF");
    lixo.close();
    JanelaPrincipal janela(arranque());
    EXPECT_EQ(janela.vista().exame.cboPerfil->currentIndex(), 0);
    EXPECT_TRUE(janela.vista().categorias.caixa(Caixa::chkPalavrasBrasileiras)->isChecked());
}

TEST_F(Janela, PerfilEscolhidoPeloUtilizadorEscreveNaOrdem)
{
    JanelaPrincipal janela(arranque());
    // From code: nothing applied, nothing written.
    janela.vista().exame.cboPerfil->setCurrentIndex(2);
    EXPECT_FALSE(QFile::exists(ini()));
    emit janela.vista().exame.cboPerfil->activated(2);
    EXPECT_EQ(chaves_no_ficheiro(), ui::chaves_escritas());
    EXPECT_TRUE(janela.vista().categorias.caixa(Caixa::chkErrosOCR)->isChecked());
    EXPECT_FALSE(janela.vista().categorias.caixa(Caixa::chkIdiomaDiferente)->isChecked());
    EXPECT_FALSE(janela.vista().categorias.caixa(Caixa::chkPalavrasBrasileiras)->isChecked());
    EXPECT_EQ(janela.vista().exame.cboPerfil->currentIndex(), 2);
    EXPECT_EQ(ui::ler_ini(ini()).perfil, 2);

    janela.vista().exame.cboPerfil->setCurrentIndex(4);
    emit janela.vista().exame.cboPerfil->activated(4);
    EXPECT_TRUE(janela.vista().exame.chkDetalhes->isChecked());
    EXPECT_TRUE(janela.vista().categorias.gbErros->isVisibleTo(&janela));
    EXPECT_EQ(janela.vista().resultado.gbListaErros->y(), 263);
}

TEST_F(Janela, CliqueNumaCaixaPassaAPersonalizada)
{
    JanelaPrincipal janela(arranque());
    janela.vista().exame.cboPerfil->setCurrentIndex(1);
    emit janela.vista().exame.cboPerfil->activated(1);
    const ui::EstadoCaixas antes = janela.estado_caixas();

    janela.vista().categorias.caixa(Caixa::chkCalao)->setChecked(true); // from code: no switch
    EXPECT_EQ(janela.vista().exame.cboPerfil->currentIndex(), 1);

    janela.vista().categorias.caixa(Caixa::chkProfundo)->setVisible(true);
    janela.vista().categorias.caixa(Caixa::chkProfundo)->click();
    EXPECT_EQ(janela.vista().exame.cboPerfil->currentIndex(), 4);
    EXPECT_TRUE(janela.opcoes_analise().modo_profundo);
    const ui::Definicoes lidas = ui::ler_ini(ini());
    EXPECT_EQ(lidas.perfil, 4);
    EXPECT_TRUE(lidas.caixas[Caixa::chkCalao]);
    EXPECT_EQ(chaves_no_ficheiro(), ui::chaves_escritas());
    ui::EstadoCaixas esperado = antes;
    esperado.marcar(Caixa::chkCalao, true);
    esperado.marcar(Caixa::chkProfundo, true);
    EXPECT_EQ(janela.estado_caixas(), esperado);
}

TEST_F(Janela, DoisArgumentosExaminamEPreenchemALista)
{
    JanelaPrincipal janela(arranque({exemplo(), u"x"_s}));
    QSignalSpy fim(&janela, &JanelaPrincipal::analise_terminada);
    ASSERT_TRUE(fim.wait(espera_ms));
    EXPECT_EQ(ui::ler_ini(ini()).perfil, 0); // "Rápida" applied and written
    ASSERT_GT(janela.vista().resultado.lvErros->model()->rowCount(), 0);
    EXPECT_TRUE(janela.vista().resultado.lvErros->isVisibleTo(&janela));
    EXPECT_EQ(janela.vista().resultado.lvErros->model()->rowCount(), janela.linhas_erro().size());
    EXPECT_EQ(janela.vista().resultado.lvErros->model()->index(0, 3).data().toString(),
              janela.linhas_erro().at(0).palavra_erro);
    EXPECT_TRUE(janela.vista().resultado.lblresultado->text().startsWith(u"Resultado: "_s));
    EXPECT_EQ(janela.vista().resultado.lblresultado->textFormat(), Qt::PlainText);
    EXPECT_EQ(janela.vista().exame.cmdExaminar->text(), u"E&xaminar"_s);
    EXPECT_TRUE(janela.vista().exame.btnSeleccionar->isEnabled());
    EXPECT_EQ(janela.vista().editor.lvEditorLegendas->model()->rowCount(), 7);
}

// A file whose numbers skip (5, 7, 9, …): both lists number the subtitles 1..n, so a finding's
// line is the row of the subtitle list with that number and that text.
TEST_F(Janela, AsDuasListasNumeramAsLegendasDe1AN)
{
    JanelaPrincipal janela(arranque({QStringLiteral(VX_FIXTURES "/srt_numeros_salteados.srt")}));
    janela.suprimir_mensagens(true);
    QSignalSpy fim(&janela, &JanelaPrincipal::analise_terminada);
    janela.cmdExaminarClick();
    ASSERT_TRUE(fim.wait(espera_ms));
    const QAbstractItemModel* legendas = janela.vista().editor.lvEditorLegendas->model();
    QStringList numeros;
    for (int i = 0; i < legendas->rowCount(); ++i)
        numeros.append(legendas->index(i, 0).data().toString());
    EXPECT_EQ(numeros, (QStringList{u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s, u"6"_s}));

    const QAbstractItemModel* erros = janela.vista().resultado.lvErros->model();
    ASSERT_GE(erros->rowCount(), 2); // "celular" in the first subtitle, "ônibus" in the last
    for (int r = 0; r < erros->rowCount(); ++r) {
        const QString erro = erros->index(r, 3).data().toString();
        SCOPED_TRACE(erro.toStdString());
        const int linha = erros->index(r, 0).data().toString().toInt();
        ASSERT_TRUE(linha >= 1 && linha <= legendas->rowCount());
        EXPECT_EQ(legendas->index(linha - 1, 0).data().toString(), QString::number(linha));
        EXPECT_TRUE(legendas->index(linha - 1, 3).data().toString().contains(erro));
    }
}

// A missing file still gets the first profile and a run, over nothing: the progress bar keeps a
// range (never an endless busy bar) and there is nothing to save.
TEST_F(Janela, DoisArgumentosSemFicheiroExaminamNada)
{
    JanelaPrincipal janela(arranque({pasta.filePath(u"nao_existe.srt"_s), u"x"_s}));
    QSignalSpy fim(&janela, &JanelaPrincipal::analise_terminada);
    EXPECT_GT(janela.vista().exame.pbGeral->maximum(), 0);
    ASSERT_TRUE(fim.wait(espera_ms));
    EXPECT_GT(janela.vista().exame.pbGeral->maximum(), 0);
    EXPECT_FALSE(janela.vista().editor.btnGuardar->isEnabled());
}

TEST_F(Janela, ParagemEFechoDuranteAAnalise)
{
    const QString longa = legenda_longa(2500);
    JanelaPrincipal janela(arranque({longa}));
    janela.suprimir_mensagens(true);
    ASSERT_TRUE(janela.vista().exame.cmdExaminar->isEnabled());
    QSignalSpy fim(&janela, &JanelaPrincipal::analise_terminada);
    janela.vista().exame.cmdExaminar->click();
    EXPECT_TRUE(janela.analise_em_curso());
    EXPECT_EQ(janela.vista().exame.cmdExaminar->text(), u"&Parar análise"_s);
    EXPECT_FALSE(janela.vista().exame.btnSeleccionar->isEnabled());

    // A drop while the run goes is refused; the document stays.
    largar(janela, exemplo());
    EXPECT_FALSE(janela.ultima_mensagem().isEmpty());
    EXPECT_EQ(janela.documento().ficheiro_legenda, longa);

    janela.vista().exame.cmdExaminar->click(); // stop
    EXPECT_EQ(janela.vista().exame.cmdExaminar->text(), u"E&xaminar"_s);
    ASSERT_TRUE(fim.wait(espera_ms));
    EXPECT_FALSE(janela.analise_em_curso());
    // No verdict.
    EXPECT_FALSE(janela.vista().resultado.lblresultado->text().startsWith(u"Resultado"_s));
    EXPECT_EQ(janela.vista().exame.pbGeral->value(), 0);

    // The next run starts normally; closing during it stops it and closes at its end.
    janela.show();
    janela.vista().exame.cmdExaminar->click();
    ASSERT_TRUE(janela.analise_em_curso());
    EXPECT_FALSE(janela.close());
    EXPECT_TRUE(janela.isVisible());
    ASSERT_TRUE(fim.wait(espera_ms));
    EXPECT_FALSE(janela.isVisible());
}

TEST_F(Janela, LargarUmFicheiroAbreO)
{
    JanelaPrincipal janela(arranque());
    janela.suprimir_mensagens(true);
    largar(janela, exemplo());
    EXPECT_EQ(janela.documento().ficheiro_legenda, exemplo());
    EXPECT_EQ(janela.vista().editor.lvEditorLegendas->model()->rowCount(), 7);
    EXPECT_TRUE(janela.vista().exame.cmdExaminar->isEnabled());
    EXPECT_EQ(janela.vista().informacao.lblTotalLinhas2->text(), u"7"_s);
    // Subtitle text is shown as it stands, never as markup.
    EXPECT_EQ(janela.vista().informacao.lblformato2->textFormat(), Qt::PlainText);
}

// A file that fails to open leaves the open subtitles tied to their own file: a save never
// writes them over the file that was refused.
TEST_F(Janela, FicheiroRecusadoNaoRecebeALegendaAberta)
{
    JanelaPrincipal janela(arranque());
    janela.suprimir_mensagens(true);
    const QString primeira = pasta.filePath(u"primeira.srt"_s);
    ASSERT_TRUE(QFile::copy(exemplo(), primeira));
    janela.como_abrir(primeira);
    ASSERT_EQ(janela.documento().ficheiro_legenda, primeira);

    const QString recusada = pasta.filePath(u"recusada.srt"_s);
    const QByteArray conteudo("isto nao e uma legenda\r\n");
    {
        QFile f(recusada);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(conteudo);
    }
    const QString titulo = janela.windowTitle();
    janela.como_abrir(recusada);
    EXPECT_EQ(janela.documento().ficheiro_legenda, primeira);
    // The previous document stays whole: title, lists, labels and "Examinar" agree with it.
    EXPECT_FALSE(janela.ultima_mensagem().isEmpty());
    EXPECT_EQ(janela.windowTitle(), titulo);
    EXPECT_EQ(janela.vista().editor.lvEditorLegendas->model()->rowCount(), 7);
    EXPECT_EQ(janela.vista().informacao.lblTotalLinhas2->text(), u"7"_s);
    EXPECT_TRUE(janela.vista().exame.cmdExaminar->isEnabled());
    EXPECT_FALSE(janela.vista().editor.TntRichEdit1->toPlainText().isEmpty());
    janela.painel().editor().guardar();
    QFile f(recusada);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), conteudo);
}

// A user database that cannot be read is told to the user; the run still goes on without it.
TEST_F(Janela, BaseDeDadosIlegivelEAvisada)
{
    {
        QFile db(regras::ficheiro_db(pasta.path() + u'/'));
        ASSERT_TRUE(db.open(QIODevice::WriteOnly));
        ASSERT_TRUE(db.resize(servicos::limite_leitura_bytes + 1)); // sparse: past the read cap
    }
    JanelaPrincipal janela(arranque());
    janela.suprimir_mensagens(true);
    janela.como_abrir(exemplo());
    janela.vista().categorias.caixa(Caixa::chkDdExterna)->setChecked(true);
    ASSERT_TRUE(janela.ultima_mensagem().isEmpty());
    QSignalSpy fim(&janela, &JanelaPrincipal::analise_terminada);
    janela.cmdExaminarClick();
    ASSERT_TRUE(fim.wait(espera_ms));
    EXPECT_FALSE(janela.ultima_mensagem().isEmpty());
}

} // namespace
