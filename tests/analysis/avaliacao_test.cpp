// The evaluation set: European and Brazilian subtitles through the quiet run.
#include "analysis/abrir_legenda.h"
#include "analysis/execucao_silenciosa.h"
#include "analysis/veredicto.h"
#include "relator_gravador.h"
#include "rules/assinaturas.h"
#include "services/ficheiros.h"
#include "textos/analise.h"
#include "textos/regras.h"

#include <QDir>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

using analise::teste::texto;

/// The subtitle files of one folder of the set, read when the test runs.
QStringList legendas_da_pasta(const QString& nome)
{
    const QDir pasta(QStringLiteral(VX_FONTE "/tests/fixtures/avaliacao/") + nome);
    QStringList ficheiros;
    for (const QString& f : pasta.entryList({u"*.srt"_s}, QDir::Files, QDir::Name))
        ficheiros.append(pasta.filePath(f));
    return ficheiros;
}

// No entry may occur in ordinary dialogue: the evaluation set holds no credit lines, so its
// dialogue alone must never give a file the other side's tag. A credit line appended then
// decides.
TEST(Avaliacao, AssinaturasNuncaDoOutroLadoNoDialogo)
{
    const regras::TabelasAssinaturas tabelas = regras::tabelas_assinaturas();

    const struct {
        QString pasta;
        QString proibida;
        QString credito;
        QString tag_credito;
    } lados[] = {
        {u"europeu"_s, u"br"_s, u"Tradução e legendagem: equipa do canal"_s, u"pt"_s},
        {u"brasileiro"_s, u"pt"_s, u"Legendas em português do Brasil"_s, u"br"_s},
    };

    for (const auto& lado : lados) {
        const QStringList ficheiros = legendas_da_pasta(lado.pasta);
        ASSERT_FALSE(ficheiros.isEmpty()) << lado.pasta.toStdString();
        for (const QString& ficheiro : ficheiros) {
            SCOPED_TRACE(ficheiro.toStdString());
            const QString texto = regras::ler_texto_para_procura(ficheiro);
            ASSERT_FALSE(texto.isEmpty());
            EXPECT_NE(regras::analisa_tradutores_db(ficheiro), lado.proibida);
            EXPECT_EQ(regras::procurar_assinatura(texto + u"\r\n"_s + lado.credito, tabelas),
                      lado.tag_credito);
        }
    }
}

struct Exame {
    QString veredicto;         ///< the label up to the error count
    QSet<QString> brasileiras; ///< distinct errors of the Brazilian-word key lines
    QStringList linhas_chave;  ///< every key line, for the failure message
};

/// Runs the quiet examination on `ficheiro` in a folder of its own and reads the result file.
Exame examinar(const QString& ficheiro)
{
    Exame exame;
    QTemporaryDir pasta;
    EXPECT_TRUE(pasta.isValid());
    analise::OpcoesSilenciosas opcoes;
    opcoes.pasta_programa = pasta.path() + u'/';
    opcoes.relogio = [] { return qint64{0}; };
    opcoes.categorias = regras::categorias_por_omissao();

    const auto r = analise::executar_silencioso(ficheiro, opcoes);
    EXPECT_EQ(r.saida, analise::SaidaSilenciosa::concluida) << r.mensagem.toStdString();

    QStringList linhas = servicos::dividir_linhas(
        servicos::ler_texto_ansi(opcoes.pasta_programa + texto(textos::txt_ficheiro_resultado)));
    if (linhas.isEmpty()) {
        ADD_FAILURE() << "sem ficheiro de resultado";
        return exame;
    }
    const QString rotulo = linhas.takeLast();
    exame.veredicto = rotulo.left(rotulo.indexOf(texto(textos::txt_resultado_erros)));
    exame.linhas_chave = linhas;

    const QString marca = texto(textos::txt_sep_tipo) + texto(textos::txt_tipo_palavra_brasileira);
    const QString sep_sugestao = texto(textos::txt_sep_sugestao);
    for (const QString& linha : std::as_const(linhas)) {
        const qsizetype i = linha.indexOf(marca);
        if (i < 0)
            continue;
        QString erro = linha.mid(i + marca.size());
        const qsizetype fim = erro.indexOf(sep_sugestao);
        if (fim >= 0)
            erro.truncate(fim);
        exame.brasileiras.insert(erro);
    }
    return exame;
}

/// Words of the file's subtitle texts; a hyphenated compound counts once.
qsizetype contar_palavras(const QString& ficheiro)
{
    const auto aberto = analise::AbrirFicheiroLegenda(ficheiro, analise::OpcoesAbertura{});
    if (!aberto) {
        ADD_FAILURE() << "não abre: " << aberto.erro().mensagem.toStdString();
        return 0;
    }
    static const QRegularExpression palavra(u"[\\p{L}\\p{N}]+(?:-[\\p{L}\\p{N}]+)*"_s);
    qsizetype total = 0;
    for (const QString& legenda : aberto.valor().legendas_texto) {
        for (auto it = palavra.globalMatch(legenda); it.hasNext(); it.next())
            ++total;
    }
    return total;
}

/// The verdict of a run that found many Brazilian words and nothing else.
QString veredicto_brasileiro()
{
    constexpr int muitas = 1000;
    return analise::calcular_veredicto(0, muitas, muitas).texto_resultado;
}

TEST(Avaliacao, LegendasBrasileirasTemVeredictoBrasileiro)
{
    const QStringList ficheiros = legendas_da_pasta(u"brasileiro"_s);
    ASSERT_FALSE(ficheiros.isEmpty());
    for (const QString& ficheiro : ficheiros) {
        SCOPED_TRACE(QDir(ficheiro).dirName().toStdString());
        const Exame exame = examinar(ficheiro);
        RecordProperty(QDir(ficheiro).dirName().toStdString(),
                       QString::number(exame.brasileiras.size()).toStdString());
        EXPECT_EQ(exame.veredicto, veredicto_brasileiro())
            << "palavras brasileiras: "
            << QStringList(exame.brasileiras.values()).join(u", "_s).toStdString();
    }
}

TEST(Avaliacao, LegendasEuropeiasNuncaBrasileirasEQuaseSemPalavrasBrasileiras)
{
    constexpr qsizetype maximo_por_mil = 2;
    const QStringList ficheiros = legendas_da_pasta(u"europeu"_s);
    ASSERT_FALSE(ficheiros.isEmpty());
    for (const QString& ficheiro : ficheiros) {
        const std::string nome = QDir(ficheiro).dirName().toStdString();
        SCOPED_TRACE(nome);
        const Exame exame = examinar(ficheiro);
        const qsizetype palavras = contar_palavras(ficheiro);
        EXPECT_FALSE(exame.veredicto.isEmpty());
        EXPECT_NE(exame.veredicto, veredicto_brasileiro());
        EXPECT_GT(palavras, 0);
        EXPECT_LE(exame.brasileiras.size() * 1000, maximo_por_mil * palavras)
            << exame.brasileiras.size() << " palavras brasileiras em " << palavras << ": "
            << exame.linhas_chave.join(u"\n"_s).toStdString();
        RecordProperty(nome, (QString::number(exame.brasileiras.size()) + u'/' +
                              QString::number(palavras) + u' ' + exame.veredicto)
                                 .toStdString());
    }
}

} // namespace
