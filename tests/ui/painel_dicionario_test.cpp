// The dictionary panel in the main window, offscreen: a dictionary run, the add buttons, tmrAdd
// and "Pesquisar".
#include "controlos/editor_unicode.h"
#include "janelas/janela_principal.h"
#include "janelas/painel_dicionario.h"
#include "rules/dicionario.h"
#include "services/codificacao_texto.h"
#include "services/ficheiros.h"
#include "services/funcoes_texto.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDesktopServices>
#include <QLabel>
#include <QListWidget>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>
#include <QUrl>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

using analise::BotaoDicionario;
using regras::TipoLista;
using ui::Caixa;
using ui::JanelaPrincipal;

constexpr int espera_ms = 20000;

// Receives the addresses the desktop would open.
class Navegador : public QObject {
    Q_OBJECT
  public:
    QList<QUrl> enderecos;

  public slots:

    void abrir(const QUrl& url) { enderecos.append(url); }
};

class PainelDicionarioTeste : public testing::Test {
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(pasta.isValid());
        servicos::definir_pasta_programa(programa());
        for (const QString& p : {u"o"_s, u"gato"_s, u"viu"_s, u"a"_s, u"fugiu"_s, u"chegou"_s})
            ASSERT_TRUE(regras::gravar_palavra_ficheiro(programa(), p, TipoLista::geral).ok());
        const QString srt = u"1\r\n00:00:01,000 --> 00:00:02,000\r\nO gato viu a zorba.\r\n\r\n"
                            u"2\r\n00:00:03,000 --> 00:00:04,000\r\nA Zorba fugiu.\r\n\r\n"
                            u"3\r\n00:00:05,000 --> 00:00:06,000\r\nO Manel chegou.\r\n\r\n"
                            u"4\r\n00:00:07,000 --> 00:00:08,000\r\nO gato fugiu.\r\n\r\n"
                            u"5\r\n00:00:09,000 --> 00:00:10,000\r\nA gato chegou.\r\n\r\n"_s;
        ASSERT_TRUE(servicos::guardar_ficheiro(legenda(), srt.toUtf8()).ok());
    }

    void TearDown() override { servicos::definir_pasta_programa({}); }

    [[nodiscard]] QString programa() const { return pasta.path() + u'/'; }

    [[nodiscard]] QString legenda() const { return pasta.filePath(u"filme.srt"_s); }

    [[nodiscard]] ui::Arranque arranque() const { return {pasta.filePath(u"vendrolix"_s), {}}; }

    // A dictionary run of the subtitle file; the words of the error rows.
    static QStringList examinar(JanelaPrincipal& janela)
    {
        janela.vista().categorias.caixa(Caixa::chkDicionario)->setChecked(true);
        QSignalSpy fim(&janela, &JanelaPrincipal::analise_terminada);
        janela.cmdExaminarClick();
        EXPECT_TRUE(fim.wait(espera_ms));
        return palavras(janela);
    }

    static QStringList palavras(const JanelaPrincipal& janela)
    {
        QStringList p;
        for (int i = 0; i < janela.vista().resultado.lvErros->model()->rowCount(); ++i)
            p.append(janela.vista().resultado.lvErros->model()->index(i, 3).data().toString());
        return p;
    }

    static void seleccionar(JanelaPrincipal& janela, const QString& palavra)
    {
        for (int i = 0; i < janela.vista().resultado.lvErros->model()->rowCount(); ++i) {
            if (janela.vista().resultado.lvErros->model()->index(i, 3).data().toString() == palavra)
                janela.vista().resultado.lvErros->setCurrentIndex(
                    janela.vista().resultado.lvErros->model()->index(i, 0));
        }
    }

    [[nodiscard]] QStringList linhas_ficheiro(const QString& palavra, TipoLista tipo) const
    {
        return servicos::dividir_linhas(
            servicos::ler_texto_ansi(*regras::ficheiro_palavra(programa(), palavra, tipo)));
    }

    QTemporaryDir pasta;
};

TEST_F(PainelDicionarioTeste, AdicionarGravaNoFicheiroERetiraAsLinhas)
{
    JanelaPrincipal janela(arranque());
    janela.suprimir_mensagens(true);
    janela.como_abrir(legenda());
    ui::PainelDicionario& painel = janela.dicionario();
    EXPECT_FALSE(painel.isVisibleTo(&janela));
    EXPECT_EQ(examinar(janela), (QStringList{u"zorba"_s, u"Manel"_s}));
    EXPECT_TRUE(painel.isVisibleTo(&janela));
    // In the place of the suggestions, inside the window.
    EXPECT_FALSE(janela.vista().editor.lstsugestoes->isVisibleTo(&janela));
    EXPECT_TRUE(janela.rect().contains(QRect(painel.mapTo(&janela, QPoint(0, 0)), painel.size())));

    seleccionar(janela, u"zorba"_s);
    painel.botao(BotaoDicionario::btnDicAdd)->click();
    EXPECT_EQ(linhas_ficheiro(u"zorba"_s, TipoLista::geral), QStringList{u"zorba"_s});
    EXPECT_EQ(palavras(janela), QStringList{u"Manel"_s});
    EXPECT_FALSE(painel.botao(BotaoDicionario::btnDicAdd)->isEnabled());
    EXPECT_TRUE(painel.temporizador()->isActive());

    seleccionar(janela, u"Manel"_s);
    painel.botao(BotaoDicionario::btnDicAddNome)->click();
    EXPECT_EQ(linhas_ficheiro(u"Manel"_s, TipoLista::nome), QStringList{u"Manel"_s});
    EXPECT_TRUE(palavras(janela).isEmpty());

    // The next run reads the grown files.
    EXPECT_TRUE(examinar(janela).isEmpty());
    EXPECT_TRUE(janela.ultima_mensagem().isEmpty()) << janela.ultima_mensagem().toStdString();
}

// After a dictionary run, a file opened by a drop shows the suggestions again and the panel
// leaves their place: one caption at a time; the next dictionary run brings the panel back.
TEST_F(PainelDicionarioTeste, AbrirOutroFicheiroDeixaUmaSoLegenda)
{
    JanelaPrincipal janela(arranque());
    janela.suprimir_mensagens(true);
    janela.show();
    janela.como_abrir(legenda());
    ASSERT_EQ(examinar(janela).size(), 2);
    ui::PainelDicionario& painel = janela.dicionario();
    QWidget* sugestoes = janela.vista().editor.lblsugestao;
    ASSERT_TRUE(painel.isVisible());
    EXPECT_FALSE(sugestoes->isVisible());

    janela.ficheiros_largados({legenda()});
    EXPECT_FALSE(painel.isVisible());
    EXPECT_TRUE(sugestoes->isVisible());
    EXPECT_TRUE(janela.vista().editor.lstsugestoes->isVisible());

    EXPECT_EQ(examinar(janela).size(), 2);
    EXPECT_TRUE(painel.isVisible());
    EXPECT_FALSE(sugestoes->isVisible());
}

TEST_F(PainelDicionarioTeste, SemLinhaSeleccionadaOBotaoVoltaComOTemporizador)
{
    JanelaPrincipal janela(arranque());
    janela.suprimir_mensagens(true);
    ui::PainelDicionario& painel = janela.dicionario();
    for (const BotaoDicionario b : {BotaoDicionario::btnDicAdd, BotaoDicionario::SpeedButton1,
                                    BotaoDicionario::SpeedButton2}) {
        painel.botao(b)->click();
        EXPECT_FALSE(painel.botao(b)->isEnabled()); // the pressed button, "br" ones included
    }
    EXPECT_TRUE(painel.botao(BotaoDicionario::btnDicAddExt)->isEnabled());
    EXPECT_TRUE(painel.botao(BotaoDicionario::btnDicAddExtNome)->isEnabled());
    QSignalSpy tique(painel.temporizador(), &QTimer::timeout);
    ASSERT_TRUE(tique.wait(espera_ms));
    for (const BotaoDicionario b :
         {BotaoDicionario::btnDicAdd, BotaoDicionario::SpeedButton1, BotaoDicionario::SpeedButton2})
        EXPECT_TRUE(painel.botao(b)->isEnabled());
    EXPECT_FALSE(painel.temporizador()->isActive());
}

TEST_F(PainelDicionarioTeste, FicheiroQueNaoSeGravaEAvisadoEALinhaFica)
{
    JanelaPrincipal janela(arranque());
    janela.suprimir_mensagens(true);
    janela.como_abrir(legenda());
    ASSERT_EQ(examinar(janela).size(), 2);
    janela.dicionario().apresentador().pasta_programa = programa() + u"nao/existe/"_s;
    seleccionar(janela, u"zorba"_s);
    janela.dicionario().botao(BotaoDicionario::btnDicAdd)->click();
    EXPECT_FALSE(janela.ultima_mensagem().isEmpty());
    EXPECT_EQ(palavras(janela), (QStringList{u"zorba"_s, u"Manel"_s}));
}

TEST_F(PainelDicionarioTeste, PesquisarAbreOEnderecoComOTextoCodificado)
{
    Navegador navegador;
    QDesktopServices::setUrlHandler(u"https"_s, &navegador, "abrir");
    JanelaPrincipal janela(arranque());
    janela.suprimir_mensagens(true);
    janela.como_abrir(legenda());
    janela.vista().editor.TntRichEdit1->setPlainText(u"é já & 100%"_s);
    janela.vista().editor.TntRichEdit1->selectAll();
    janela.dicionario().botao_pesquisar()->click();
    QDesktopServices::unsetUrlHandler(u"https"_s);
    ASSERT_EQ(navegador.enderecos.size(), 1);
    const QString endereco = QString::fromUtf8(navegador.enderecos.at(0).toEncoded());
    EXPECT_TRUE(endereco.contains(u"q=%C3%A9%20j%C3%A1%20%26%20100%25&"_s))
        << endereco.toStdString();
}

} // namespace

#include "painel_dicionario_test.moc"
