/*
 * Tests rule tools that write files into a caller-given folder. A statistics file records the
 * count of main rules and is written once per day under a date-based name. A duplicate-word report
 * built from a table of subtitle entries comes as numbered four-line blocks, together with the
 * suggestions file. A verb list is gathered from words followed by a hyphenated pronoun, then read
 * from, extended into and rewritten to a file. Expected texts come from descodificar_literal of
 * textos constants, not from literals.
 */
#include "rules/ferramentas_regras.h"
#include "services/codificacao_texto.h"
#include "services/ficheiros.h"
#include "services/funcoes_texto.h"
#include "services/morvanti_scrambler.h"
#include "textos/ferramentas.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

using servicos::descodificar_literal;

TEST(EstatisticaDiaria, UmFicheiroPorDiaComAContagem)
{
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    const QString raiz = pasta.path() + u'/';
    // A fixed moment keeps the generated file name repeatable.
    const QDateTime dia(QDate(2026, 12, 14), QTime(10, 30, 5));
    const QString nome = regras::nome_estatistica_diaria(dia);
    // The name must be a plain file name with no separators, and no colon, which Windows rejects
    // in names.
    EXPECT_FALSE(nome.contains(u'/') || nome.contains(u':') || nome.contains(u'\\'));

    // The outer check means no I/O error. The inner bool says whether the file was written.
    auto primeira = regras::estatistica_db_diaria(raiz, dia);
    ASSERT_TRUE(primeira);
    EXPECT_TRUE(*primeira);
    const int contagem = regras::contar_regras_principais();
    // A loose bound showing the rule tables really were counted.
    EXPECT_GT(contagem, 1000);
    // The file holds the label, the count and a CRLF ending.
    EXPECT_EQ(servicos::ler_texto_ansi(raiz + nome),
              descodificar_literal(textos::txt_estatistica_etiqueta) + QString::number(contagem) +
                  u"\r\n"_s);

    servicos::apagar_ficheiro(raiz + nome);
    ASSERT_TRUE(servicos::guardar_ficheiro(raiz + nome, "outro"));
    // Changing the content to "outro" proves the next call doesn't overwrite the file.
    auto segunda = regras::estatistica_db_diaria(raiz, dia.addSecs(3600));
    ASSERT_TRUE(segunda);
    EXPECT_FALSE(*segunda); // same day: the file stays as it was
    EXPECT_EQ(servicos::dividir_linhas(servicos::ler_texto_ansi(raiz + nome)),
              QStringList{u"outro"_s});
    // The next day gives a new name, so a new file is written.
    EXPECT_TRUE(*regras::estatistica_db_diaria(raiz, dia.addDays(1)));
}

TEST(PalavrasDuplicadas, RelatorioESugestoesDaTabelaDoAcordo)
{
    const regras::RelatorioDuplicados r = regras::tira_palavras_duplicadas();
    ASSERT_FALSE(r.sugestoes.isEmpty());
    // Each suggestion yields four report lines: a 1-based number, a separator, the word and a
    // blank line.
    ASSERT_EQ(r.relatorio.size(), 4 * r.sugestoes.size());
    EXPECT_EQ(r.relatorio[0], u"1"_s);
    EXPECT_EQ(r.relatorio[1], descodificar_literal(textos::txt_duplicados_separador));
    EXPECT_TRUE(r.relatorio[3].isEmpty());

    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    const QString raiz = pasta.path() + u'/';
    // The saved suggestions file must list exactly r.sugestoes, one per line.
    ASSERT_TRUE(regras::gravar_relatorio_duplicados(raiz, r));
    EXPECT_EQ(servicos::dividir_linhas(servicos::ler_texto_ansi(
                  raiz + descodificar_literal(textos::txt_ficheiro_sugestoes_ao))),
              r.sugestoes);
}

// Each error met again is reported at each repeat, in table order; case counts.
TEST(PalavrasDuplicadas, RepetidosPelaOrdemDaTabela)
{
    const QList<regras::TlstLegendas> tabela{
        {u"x"_s, u"t"_s, u"acção"_s}, {u"y"_s, u"t"_s, u"facto"_s}, {u"z"_s, u"t"_s, u"acção"_s},
        {u"w"_s, u"t"_s, u"Acção"_s}, {u"v"_s, u"t"_s, u"acção"_s}, {u"u"_s, u"t"_s, u"facto"_s}};
    const regras::RelatorioDuplicados r = regras::relatorio_duplicados(tabela);
    // A word is listed each time it reappears: z's and v's "acção" and u's "facto". "Acção"
    // differs only by case and is not a repeat.
    EXPECT_EQ(r.repetidos, (QStringList{u"acção"_s, u"acção"_s, u"facto"_s}));
    EXPECT_EQ(r.sugestoes, (QStringList{u"x"_s, u"y"_s, u"z"_s, u"w"_s, u"v"_s, u"u"_s}));
    // Six entries times four lines gives 24.
    ASSERT_EQ(r.relatorio.size(), 24);
    EXPECT_EQ(r.relatorio.mid(12, 4),
              (QStringList{u"4"_s, descodificar_literal(textos::txt_duplicados_separador),
                           u"Acção"_s, QString()}));
    EXPECT_TRUE(regras::relatorio_duplicados({}).repetidos.isEmpty());
}

TEST(ListaVerbos, RecolheOsVerbosComPronomeLigado)
{
    // Verbs already known to the rules are never added.
    const QStringList conhecidos{u"diz"_s, u"dá"_s};

    const struct {
        const char* nome;
        QStringList existentes;
        QStringList legendas;
        QStringList esperado;
    } casos[] = {
        {"verbo com pronome", {}, {u"Olha-me bem.|Conta-lhe tudo!"_s}, {u"olha"_s, u"conta"_s}},
        {"maiusculas no verbo passam a minusculas", {}, {u"FALA-te"_s}, {u"fala"_s}},
        {"padrao so em maiusculas nao se encontra", {}, {u"OLHA-ME"_s}, {}},
        {"verbos conhecidos e excluidos ficam de fora",
         {},
         {u"Diz-me, dá-nos o bem-me-quer e o ex-secretário."_s},
         {}},
        {"o mesmo verbo uma vez", {}, {u"Ajuda-me!|Ajuda-me já."_s}, {u"ajuda"_s}},
        {"padrao sem hifen na palavra junta o texto vazio uma vez",
         {},
         {u"Então -me e -te."_s},
         {u""_s}},
        {"o ficheiro perde os verbos conhecidos", {u"diz"_s, u"corre"_s}, {}, {u"corre"_s}},
    };

    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(regras::criar_lista_verbos(c.existentes, c.legendas, conhecidos), c.esperado);
    }
}

TEST(ListaVerbos, FicheiroLidoAcrescentadoEGravado)
{
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    const QString raiz = pasta.path() + u'/';
    const QString ficheiro = raiz + descodificar_literal(textos::txt_ficheiro_verbos);
    // The file holds a known verb, which must be dropped, and one new verb, which must stay.
    ASSERT_TRUE(servicos::guardar_ficheiro(ficheiro, "diz\r\nsalta\r\n"));
    auto verbos = regras::criar_lista_verbos_ficheiro(raiz, {u"Leva-nos daqui."_s}, {u"diz"_s});
    ASSERT_TRUE(verbos);
    // The kept existing verb comes first, then the verb found in the subtitles.
    EXPECT_EQ(*verbos, (QStringList{u"salta"_s, u"leva"_s}));
    // The file is rewritten with the final list in CRLF lines.
    EXPECT_EQ(servicos::ler_texto_ansi(ficheiro), u"salta\r\nleva\r\n"_s);
}

} // namespace
