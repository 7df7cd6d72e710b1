/*
 * Tests the silent run, which analyses one subtitle file and writes a result file into the program
 * folder, and tests the writer of that result file. Each run test builds a fresh Silencioso: a
 * temporary folder as the program folder, a clock that always returns zero, and one fixed
 * category. With those fixed, the golden test can compare the whole result file byte for byte. The
 * tests check the golden output, three refused inputs that must remove an old result, a folder
 * that cannot be written, and how gravar_ficheiro_resultado picks the file's encoding.
 */
#include "analysis/execucao_silenciosa.h"
#include "analysis/motor_analise.h"
#include "services/ficheiros.h"
#include "services/morvanti_scrambler.h"
#include "textos/analise.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

using analise::SaidaSilenciosa;

// The folder lives as long as the fixture, so every result file is removed when the test's
// Silencioso goes out of scope.
struct Silencioso {
    QTemporaryDir pasta;
    analise::OpcoesSilenciosas opcoes;

    Silencioso()
    {
        // The trailing slash is needed because resultado() appends the file name straight onto
        // this path.
        opcoes.pasta_programa = pasta.path() + u'/';
        opcoes.relogio = [] { return qint64{0}; };
        opcoes.categorias = regras::Categoria::palavras_brasileiras;
    }

    [[nodiscard]] QString resultado() const
    {
        // The path the tests check: the program folder followed by the decoded result file name.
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
        // An old result is written first, so the final check proves that a refused run deletes it,
        // not just that it never creates one.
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
    // This folder is never created, so the analysis can finish but saving fails; the run must
    // report resultado_nao_gravado, not ficheiro_recusado.
    s.opcoes.pasta_programa = s.pasta.path() + u"/nao/existe/"_s;
    const auto r = analise::executar_silencioso(
        QStringLiteral(VX_FIXTURES "/silencioso_brasileiro.srt"), s.opcoes);
    EXPECT_EQ(r.saida, SaidaSilenciosa::resultado_nao_gravado);
    EXPECT_FALSE(r.mensagem.isEmpty());
}

} // namespace

namespace {

// The result file is Windows-1252 unless a line needs more; then UTF-8, never "?".
TEST(FicheiroResultado, NuncaPerdeCaracteres)
{
    // The result line "k" comes before the label, and each line ends in CRLF. "ação" fits
    // Windows-1252, so ç and ã are single bytes E7 and E3. "♪" does not fit, so the whole file
    // becomes UTF-8 with the BOM EF BB BF, and the note is E2 99 AA.
    const struct {
        const char* nome;
        QString rotulo;
        QByteArray esperado;
    } casos[] = {
        {"ansi", u"Resultado: ação"_s, QByteArray("k\r\nResultado: a\xE7\xE3o\r\n")},
        {"utf8", u"Resultado: ♪"_s, QByteArray("\xEF\xBB\xBFk\r\nResultado: \xE2\x99\xAA\r\n")},
    };

    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        const QTemporaryDir pasta;
        analise::ResultadoAnalise resultado;
        resultado.linhas_resultado = {u"k"_s};
        resultado.texto_rotulo = c.rotulo;
        const QString ficheiro = pasta.filePath(u"res.txt"_s);
        ASSERT_TRUE(analise::gravar_ficheiro_resultado(ficheiro, resultado).ok());
        QFile lido(ficheiro);
        ASSERT_TRUE(lido.open(QIODevice::ReadOnly));
        EXPECT_EQ(lido.readAll(), c.esperado);
    }
}

} // namespace
