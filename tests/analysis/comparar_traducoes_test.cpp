/*
 * Tests the merge of translation versions and the comparison of a folder of versions.
 * juntar_versao folds one version into the merged list, entry by entry, and contar_linhas_ficheiro
 * counts a file's lines. comparar_traducoes reads a set of named version files from a folder and
 * reports the missing ones, the line-count check and the merged texts. Before each call, the files
 * are written into a temporary folder with guardar_ficheiro.
 */
#include "analysis/comparar_traducoes.h"
#include "services/ficheiros.h"
#include "services/morvanti_scrambler.h"
#include "textos/ferramentas.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString sep = u" | "_s;

// An entry that differs is appended after sep. Once an entry holds two pieces, a third version
// gets sep on both sides, as in "Olá | Viva | Boas | ". A version equal to any existing piece
// leaves the entry as it is. Entries beyond the version's length stay untouched.
TEST(CompararTraducoes, JuntarVersaoEntradaAEntrada)
{
    const struct {
        const char* nome;
        QStringList juntos;
        QStringList versao;
        QStringList esperado;
    } casos[] = {
        {"igual fica", {u"Olá"_s}, {u"Olá"_s}, {u"Olá"_s}},
        {"diferente junta-se", {u"Olá"_s}, {u"Viva"_s}, {u"Olá | Viva"_s}},
        {"terceira versao junta-se com o separador no fim",
         {u"Olá | Viva"_s},
         {u"Boas"_s},
         {u"Olá | Viva | Boas | "_s}},
        {"versao ja presente numa peca fica", {u"Olá | Viva"_s}, {u"Viva"_s}, {u"Olá | Viva"_s}},
        {"so as entradas comuns", {u"a"_s, u"b"_s}, {u"c"_s}, {u"a | c"_s, u"b"_s}},
    };

    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        QStringList juntos = c.juntos;
        analise::juntar_versao(juntos, c.versao, sep);
        EXPECT_EQ(juntos, c.esperado);
    }
}

TEST(CompararTraducoes, ContarLinhasSemBrancosNasPontas)
{
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    const QString f = pasta.filePath(u"t.srt"_s);
    // Leading and trailing blank lines are not counted, so this text gives 2; a file that does not
    // exist gives nullopt.
    ASSERT_TRUE(servicos::guardar_ficheiro(f, "\r\n\r\n  um\r\ndois\r\n\r\n\r\n"));
    EXPECT_EQ(analise::contar_linhas_ficheiro(f), 2);
    EXPECT_EQ(analise::contar_linhas_ficheiro(pasta.filePath(u"nada.srt"_s)), std::nullopt);
}

// Builds SRT text with one block per entry. The time writes i as a single digit, which fits up to
// ten entries.
QString legenda(const QStringList& textos)
{
    QString s;
    for (qsizetype i = 0; i < textos.size(); ++i) {
        s += QString::number(i + 1) + u"\r\n00:00:0%1,000 --> 00:00:0%1,500\r\n"_s.arg(i) +
             textos[i] + u"\r\n\r\n"_s;
    }
    return s;
}

TEST(CompararTraducoes, SeteFicheirosComUmaVersaoEmFalta)
{
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    const QString raiz = pasta.path() + u'/';
    const QStringList base{u"Um"_s, u"Dois"_s, u"Três"_s, u"Quatro"_s, u"Cinco"_s};
    QStringList outra = base;
    outra[1] = u"Dois!"_s;
    const char16_t* nomes[] = {textos::txt_ficheiros_traducao_0, textos::txt_ficheiros_traducao_1,
                               textos::txt_ficheiros_traducao_2, textos::txt_ficheiros_traducao_3,
                               textos::txt_ficheiros_traducao_4, textos::txt_ficheiros_traducao_5};
    for (const char16_t* nome : nomes) {
        // Only the file named by txt_ficheiros_traducao_2 gets the text with "Dois!", so only
        // entry 1 of the merge has two versions.
        const bool diferente = nome == textos::txt_ficheiros_traducao_2;
        ASSERT_TRUE(servicos::guardar_ficheiro(raiz + servicos::descodificar_literal(nome),
                                               legenda(diferente ? outra : base).toUtf8()));
    }
    // The sixth version is missing.
    const analise::ComparacaoTraducoes r = analise::comparar_traducoes(raiz);
    EXPECT_EQ(r.relatorio.size(), 1); // every file present has the reference's line count
    EXPECT_EQ(r.falhas,
              QStringList{servicos::descodificar_literal(textos::txt_ficheiros_traducao_6)});
    EXPECT_FALSE(r.contagem_diferente);
    ASSERT_EQ(r.juntos.size(), 5);
    EXPECT_EQ(r.juntos[1],
              u"Dois"_s + servicos::descodificar_literal(textos::txt_sep_traducao) + u"Dois!"_s);
    EXPECT_EQ(r.juntos[0], u"Um"_s);
}

} // namespace
