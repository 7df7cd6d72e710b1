#include "analysis/adicionar_palavra.h"
#include "analysis/ciclo_regras.h"
#include "analysis/veredicto.h"
#include "rules/db_externa.h"
#include "services/ficheiros.h"
#include "services/morvanti_scrambler.h"
#include "textos/base_dados.h"
#include "textos/regras.h"

#include <QDir>
#include <QTemporaryDir>
#include <deque>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

using namespace analise;

class DialogosGuiao : public DialogosAdicionar {
  public:
    void mostrar_mensagem(const QString& texto) override { mensagens.append(texto); }

    std::optional<QString> pedir_texto(const QString&, const QString&) override
    {
        auto t = textos.empty() ? std::nullopt : textos.front();
        if (!textos.empty()) {
            textos.pop_front();
        }
        return t;
    }

    bool perguntar_mais_dados() override
    {
        ++perguntas;
        return mais_dados;
    }

    std::deque<std::optional<QString>> textos;
    bool mais_dados = false;
    int perguntas = 0;
    QStringList mensagens;
};

class AdicionarPalavraTeste : public ::testing::Test {
  protected:
    QString pasta() const { return dir_.path() + u"/"_s; }

    QTemporaryDir dir_;
    SessaoPalavras sessao_;
    DialogosGuiao d_;
};

// The checks run in order and the first that fails is the only message.
TEST_F(AdicionarPalavraTeste, VerificacoesPorOrdem)
{
    sessao_.tabela = std::make_shared<regras::TabelaRegras>([] {
        regras::TabelaRegras t({}, regras::OpcaoTabela::aceitar_todas_regras);
        t.adicionar_na_db(u"onibus"_s, u"t:"_s, u"autocarro"_s);
        return t;
    }());

    const struct {
        const char* nome;
        bool com_tipo;
        QString palavra;
        QString sugestao;
        QString mensagem;
    } casos[] = {
        {"sem tipo nem palavra", false, u""_s, u""_s, u"Seleccione mensagem"_s},
        {"sem palavra", true, u""_s, u"x"_s, u"Tem de escrever palavra."_s},
        {"inverso de uma regra", true, u"Autocarro"_s, u"onibus"_s,
         u"A palavra já se encontra na base de dados."_s},
        {"espaco a esquerda", true, u" bonde"_s, u""_s, u"Palavra com erro."_s},
        {"ponto final", true, u"bonde."_s, u""_s, u"Palavra com erro."_s},
        {"quebra na sugestao", true, u"bonde"_s, u"a\nb"_s,
         servicos::descodificar_literal(textos::txt_db_valor_invalido)},
        {"sugestao em branco", true, u"bonde"_s, u"   "_s,
         servicos::descodificar_literal(textos::txt_db_texto_em_branco)},
    };

    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        d_.mensagens.clear();
        AdicionarPalavra frame(pasta(), sessao_, d_, {});
        frame.palavra = caso.palavra;
        frame.sugestao = caso.sugestao;
        frame.escolher_tipo(caso.com_tipo ? 0 : -1);
        EXPECT_EQ(frame.adicionar(), FimAdicao::recusada);
        EXPECT_EQ(d_.mensagens, QStringList{caso.mensagem});
        EXPECT_FALSE(frame.entrada_efectuada());
    }
    EXPECT_EQ(servicos::tamanho_ficheiro(regras::ficheiro_db(pasta())), -1);
    EXPECT_TRUE(sessao_.lista_palavras_add.isEmpty());
}

// A Brazilian word typed in capitals is stored in small letters under the type text that the
// verdict counts once the rule loop reports it.
TEST_F(AdicionarPalavraTeste, PalavraBrasileiraContaParaOVeredicto)
{
    // The rules of the last run, for a document that holds the word.
    sessao_.tabela = std::make_shared<regras::TabelaRegras>(
        regras::TextoDocumento{u" fui à quitanda"_s, u" fui à quitanda"_s}, regras::OpcoesTabela());
    AdicionarPalavra frame(pasta(), sessao_, d_, u"  Quitanda "_s);
    EXPECT_EQ(frame.palavra, u"Quitanda"_s);
    frame.sugestao = u"Mercearia"_s;
    frame.escolher_tipo(0);
    EXPECT_EQ(frame.adicionar(), FimAdicao::adicionada);
    EXPECT_TRUE(d_.mensagens.isEmpty());
    EXPECT_EQ(frame.palavra, u"quitanda"_s);
    EXPECT_EQ(frame.sugestao, u"mercearia"_s);
    EXPECT_TRUE(frame.entrada_efectuada());
    EXPECT_EQ(d_.perguntas, 0);

    const regras::TlstLegendas esperada{u"mercearia"_s, frame.tipos()[0], u"quitanda"_s};
    EXPECT_EQ(sessao_.lista_palavras_add, QList<regras::TlstLegendas>{esperada});
    const auto lidas = regras::ler_db_externa(pasta());
    ASSERT_TRUE(lidas.ok());
    EXPECT_EQ(*lidas, QList<regras::TlstLegendas>{esperada});
    ASSERT_TRUE(sessao_.tabela);
    EXPECT_TRUE(sessao_.tabela->regras().contains(esperada));

    ContagemVeredicto contagem;
    contar_palavras(contagem, esperada.erro, esperada.sugestao, tipo_reportado(lidas->at(0).msg));
    EXPECT_EQ(contagem.contagem_b, 1);
}

// Opened from the editor: Yes empties both boxes for the next word; No asks for the
// re-analysis.
TEST_F(AdicionarPalavraTeste, PeloEditorMaisDadosOuReanalise)
{
    sessao_.adicionar_pelo_editor = true;
    AdicionarPalavra frame(pasta(), sessao_, d_, u"quitanda"_s);
    frame.sugestao = u"mercearia"_s;
    frame.escolher_tipo(3);
    d_.mais_dados = true;
    EXPECT_EQ(frame.adicionar(), FimAdicao::mais_dados);
    EXPECT_TRUE(frame.palavra.isEmpty());
    EXPECT_TRUE(frame.sugestao.isEmpty());
    EXPECT_FALSE(sessao_.reanalisar);

    frame.palavra = u"sacolão"_s;
    d_.mais_dados = false;
    EXPECT_EQ(frame.adicionar(), FimAdicao::reanalisar);
    EXPECT_TRUE(sessao_.reanalisar);
    EXPECT_EQ(d_.perguntas, 2);
    EXPECT_EQ(sessao_.lista_palavras_add.size(), 2);
}

// "Entrada efectuada" speaks of the last word: a write that fails after a stored word hides it.
TEST_F(AdicionarPalavraTeste, EntradaEfectuadaSoDaUltimaPalavra)
{
    const QString programa = pasta() + u"programa/"_s;
    ASSERT_TRUE(QDir().mkpath(programa));
    AdicionarPalavra frame(programa, sessao_, d_, u"quitanda"_s);
    frame.escolher_tipo(0);
    ASSERT_EQ(frame.adicionar(), FimAdicao::adicionada);
    EXPECT_TRUE(frame.entrada_efectuada());

    ASSERT_TRUE(QDir(programa).removeRecursively()); // the user database can no longer be written
    frame.palavra = u"sacolão"_s;
    EXPECT_EQ(frame.adicionar(), FimAdicao::recusada);
    EXPECT_EQ(d_.mensagens.size(), 1);
    EXPECT_FALSE(frame.entrada_efectuada());
    EXPECT_EQ(sessao_.lista_palavras_add.size(), 1);

    ASSERT_TRUE(QDir().mkpath(programa));
    frame.palavra = u"sacolão"_s;
    EXPECT_EQ(frame.adicionar(), FimAdicao::adicionada);
    EXPECT_TRUE(frame.entrada_efectuada());
}

TEST_F(AdicionarPalavraTeste, TipoDoProprioUtilizador)
{
    AdicionarPalavra frame(pasta(), sessao_, d_, {});
    const qsizetype n = frame.tipos().size();
    d_.textos = {std::nullopt, u""_s, u"Meu tipo:"_s};
    frame.acrescentar_tipo();
    frame.acrescentar_tipo();
    EXPECT_EQ(frame.tipos().size(), n);
    EXPECT_EQ(frame.tipo(), -1);
    frame.acrescentar_tipo();
    EXPECT_EQ(frame.tipos().last(), u"Meu tipo:"_s);
    EXPECT_EQ(frame.tipo(), n);
}

} // namespace
