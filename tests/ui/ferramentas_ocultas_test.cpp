#include "janelas/ferramentas_ocultas.h"
#include "janelas/janela_principal.h"
#include "services/ficheiros.h"

#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTreeView>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

class FerramentasOcultas : public testing::Test {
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

    static QString exemplo() { return QStringLiteral(VX_FONTE) + u"/exemplos/exemplo.srt"_s; }

    QTemporaryDir pasta;
};

TEST_F(FerramentasOcultas, BotoesCriadosEscondidos)
{
    ui::JanelaPrincipal janela(arranque());
    janela.show();
    for (const auto& [nome, texto] :
         {std::pair{u"Button2"_s, u"Button2"_s}, std::pair{u"Button3"_s, u"Button3"_s},
          std::pair{u"Button5"_s, u"Tradução"_s}, std::pair{u"Button6"_s, u"Button6"_s},
          std::pair{u"Button7"_s, u"Button7"_s}}) {
        const auto* botao = janela.findChild<QPushButton*>(nome);
        EXPECT_NE(botao, nullptr) << nome.toStdString();
        if (botao == nullptr) {
            continue;
        }
        EXPECT_FALSE(botao->isVisible());
        EXPECT_EQ(botao->text(), texto);
    }
}

TEST_F(FerramentasOcultas, ColunasAjustadasAosTextos)
{
    ui::JanelaPrincipal janela(arranque());
    janela.ferramentas().Button2Click();
    QTreeView& lista = *janela.vista().resultado.lvErros;
    const QFontMetrics medida = lista.fontMetrics();
    for (int c = 0; c < lista.model()->columnCount(); ++c) {
        EXPECT_EQ(
            lista.columnWidth(c),
            medida.horizontalAdvance(lista.model()->headerData(c, Qt::Horizontal).toString()) + 20);
    }
}

TEST_F(FerramentasOcultas, ChavesComoTextoSimples)
{
    ui::JanelaPrincipal janela(arranque({exemplo(), u"x"_s}));
    QSignalSpy fim(&janela, &ui::JanelaPrincipal::analise_terminada);
    ASSERT_TRUE(fim.wait(20000));
    ASSERT_FALSE(janela.chaves_erros().isEmpty());
    janela.suprimir_mensagens(true);
    janela.ferramentas().Button6Click();
    EXPECT_EQ(janela.ultima_mensagem(), janela.chaves_erros().join(u'\n'));
}

TEST_F(FerramentasOcultas, RarSemLargadaOuApagadoNaoFazNada)
{
    ui::JanelaPrincipal janela(arranque({exemplo()}));
    janela.suprimir_mensagens(true);
    const QString aberto = janela.documento().ficheiro_legenda;
    janela.ferramentas().Button7Click();
    EXPECT_EQ(janela.documento().ficheiro_legenda, aberto);
    EXPECT_TRUE(janela.ultima_mensagem().isEmpty());

    const QString rar = pasta.filePath(u"legendas.rar"_s);
    ASSERT_TRUE(servicos::guardar_ficheiro(rar, "Rar!"));
    janela.ficheiros_largados({rar});
    EXPECT_EQ(janela.ultimo_rar_largado(), rar);
    QFile::remove(rar);
    const QString mensagem = janela.ultima_mensagem();
    janela.ferramentas().Button7Click();
    EXPECT_EQ(janela.ultima_mensagem(), mensagem);
    EXPECT_EQ(janela.documento().ficheiro_legenda, aberto);
}

TEST_F(FerramentasOcultas, TraducaoNaoSubstituiODocumentoNemFecha)
{
    ui::JanelaPrincipal janela(arranque({exemplo()}));
    janela.show();
    janela.suprimir_mensagens(true);
    const QString anterior = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(pasta.path()));
    const analise::Documento antes = janela.documento();
    janela.ferramentas().Button5Click(); // no version files here: a report, nothing else
    QDir::setCurrent(anterior);
    EXPECT_EQ(janela.documento(), antes);
    EXPECT_TRUE(janela.isVisible());
    EXPECT_FALSE(janela.ultima_mensagem().isEmpty());
}

} // namespace
