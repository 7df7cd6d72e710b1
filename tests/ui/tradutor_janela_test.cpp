// The main window's side of the signatures and the several-files window: the verdict shown
// after opening, and the "Examinar Várias" menu, both by their settings.
#include "definicoes/definicoes.h"
#include "janelas/janela_principal.h"
#include "rules/assinaturas.h"
#include "services/codificacao_texto.h"
#include "services/ficheiro_ini.h"
#include "services/ficheiros.h"
#include "services/morvanti_scrambler.h"
#include "textos/ui.h"

#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

using servicos::descodificar_literal;

class TradutorJanela : public testing::Test {
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(pasta.isValid());
        servicos::definir_pasta_programa(pasta.path() + u'/');
    }

    void TearDown() override { servicos::definir_pasta_programa({}); }

    void definir(const char16_t* chave, const QString& valor) const
    {
        servicos::FicheiroIni f = servicos::FicheiroIni::abrir(pasta.filePath(u"vendrolix.ini"_s));
        f.escrever(ui::seccao_definicoes(), descodificar_literal(chave), valor);
        ASSERT_TRUE(f.guardar().ok());
    }

    /// A subtitle file of five entries (the fewest that open), the last holding `texto`.
    QString legenda(const QString& nome, const QString& texto) const
    {
        const QString f = pasta.filePath(nome);
        QString conteudo;
        int n = 0;
        for (const QString& t : {u"Bom dia."_s, u"Olá."_s, u"Adeus."_s, u"Até logo."_s, texto}) {
            conteudo += QString::number(++n) + u"\r\n00:00:01,000 --> 00:00:02,000\r\n"_s + t +
                        u"\r\n\r\n"_s;
        }
        EXPECT_TRUE(servicos::guardar_texto_ansi(f, conteudo));
        return f;
    }

    [[nodiscard]] ui::Arranque arranque(QStringList argumentos = {}) const
    {
        return {pasta.filePath(u"vendrolix"_s), std::move(argumentos)};
    }

    QTemporaryDir pasta;
};

QColor cor_do_painel(const ui::JanelaPrincipal& janela)
{
    return janela.vista().resultado.painel_resultado->palette().color(QPalette::WindowText);
}

TEST_F(TradutorJanela, VeredictoAoAbrirQuandoPedido)
{
    const QString br = legenda(u"br.srt"_s, u"Legendas em PT-BR"_s);
    const QString sem = legenda(u"sem.srt"_s, u"Olá."_s);
    const QString nada = descodificar_literal(textos::txt_nada_detectado);
    {
        ui::JanelaPrincipal janela(arranque());
        janela.suprimir_mensagens(true);
        janela.como_abrir(br);
        ASSERT_TRUE(janela.ultima_mensagem().isEmpty()) << janela.ultima_mensagem().toStdString();
        EXPECT_EQ(janela.vista().resultado.painel_resultado->text(),
                  nada); // the setting is off by default
    }
    definir(textos::txt_chave_mostrar_tradutor, u"sim"_s);
    ui::JanelaPrincipal janela(arranque());
    janela.suprimir_mensagens(true);
    janela.como_abrir(br);
    EXPECT_EQ(janela.vista().resultado.painel_resultado->text(),
              regras::veredicto_tradutor(u"br"_s).texto);
    EXPECT_EQ(cor_do_painel(janela), QColor(255, 0, 0));

    janela.como_abrir(sem);
    EXPECT_EQ(janela.vista().resultado.painel_resultado->text(), nada);
    EXPECT_EQ(cor_do_painel(janela), QColor(Qt::black));

    janela.mostrar_tradutor(legenda(u"auto.srt"_s, u"Legendas traduzidas automaticamente"_s));
    EXPECT_EQ(cor_do_painel(janela), QColor(139, 0, 0));
    janela.mostrar_tradutor(legenda(u"pt.srt"_s, u"Legendagem: canal"_s));
    EXPECT_EQ(cor_do_painel(janela), QColor(0, 0, 255));
}

TEST_F(TradutorJanela, MenuExaminarVariasSoComADefinicao)
{
    {
        ui::JanelaPrincipal janela(arranque());
        EXPECT_EQ(janela.vista().exame.btnSeleccionar->contextMenuPolicy(), Qt::DefaultContextMenu);
    }
    definir(textos::txt_chave_varias, u"sim"_s);
    ui::JanelaPrincipal janela(arranque());
    EXPECT_EQ(janela.vista().exame.btnSeleccionar->contextMenuPolicy(), Qt::CustomContextMenu);
}

} // namespace
