#include "analysis/execucao_silenciosa.h"
#include "services/ficheiros.h"
#include "services/morvanti_scrambler.h"
#include "textos/analise.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

using analise::SaidaSilenciosa;

struct Silencioso {
    QTemporaryDir pasta;
    analise::OpcoesSilenciosas opcoes;

    Silencioso()
    {
        opcoes.pasta_programa = pasta.path() + u'/';
        opcoes.relogio = [] { return qint64{0}; };
        opcoes.categorias = regras::Categoria::palavras_brasileiras;
    }

    [[nodiscard]] QString resultado() const
    {
        return opcoes.pasta_programa +
               servicos::descodificar_literal(textos::txt_ficheiro_resultado);
    }
};

TEST(ExecucaoSilenciosa, FicheiroDeResultadoDourado)
{
    Silencioso s;
    ASSERT_TRUE(s.pasta.isValid());
    const auto r = analise::executar_silencioso(
        QStringLiteral(VX_FIXTURES "/silencioso_brasileiro.srt"), s.opcoes);
    EXPECT_EQ(r.saida, SaidaSilenciosa::concluida) << r.mensagem.toStdString();
    const auto obtido = servicos::ler_ficheiro(s.resultado());
    const auto esperado =
        servicos::ler_ficheiro(QStringLiteral(VX_FIXTURES "/silencioso_brasileiro.res"));
    ASSERT_TRUE(obtido.ok());
    ASSERT_TRUE(esperado.ok());
    EXPECT_EQ(obtido.valor(), esperado.valor());
}

TEST(ExecucaoSilenciosa, FicheiroEmFaltaOuRecusadoNaoDeixaResultado)
{
    const struct {
        const char* nome;
        QString ficheiro;
    } casos[] = {
        {"em falta", QStringLiteral(VX_FIXTURES "/nao_existe.srt")},
        {"vazio", QStringLiteral(VX_FIXTURES "/vazio.srt")},
        {"poucas entradas", QStringLiteral(VX_FIXTURES "/srt_quatro_entradas.srt")},
    };

    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        Silencioso s;
        ASSERT_TRUE(servicos::guardar_ficheiro(s.resultado(), "antigo").ok());
        const auto r = analise::executar_silencioso(c.ficheiro, s.opcoes);
        EXPECT_EQ(r.saida, SaidaSilenciosa::ficheiro_recusado);
        EXPECT_FALSE(r.mensagem.isEmpty());
        EXPECT_FALSE(QFile::exists(s.resultado())); // the stale result is gone
    }
}

TEST(ExecucaoSilenciosa, ResultadoQueNaoSeGravaDaErro)
{
    Silencioso s;
    s.opcoes.pasta_programa = s.pasta.path() + u"/nao/existe/"_s;
    const auto r = analise::executar_silencioso(
        QStringLiteral(VX_FIXTURES "/silencioso_brasileiro.srt"), s.opcoes);
    EXPECT_EQ(r.saida, SaidaSilenciosa::resultado_nao_gravado);
    EXPECT_FALSE(r.mensagem.isEmpty());
}

} // namespace
