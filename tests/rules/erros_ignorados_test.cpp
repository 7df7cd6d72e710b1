/*
 * Tests how ignored errors for a subtitle are saved and loaded. Entries live in a store whose path
 * comes from zip_erros_ignorados and are looked up by the subtitle's file name alone. A separate
 * per-subtitle file, whose path comes from ficheiro_erros_ignorados, is merged into the store on
 * load. That file is deleted only once the store holds its lines. The fixture points the program
 * folder at a temporary directory before each test and clears it afterwards, because both paths
 * depend on that global setting.
 */
#include "rules/erros_ignorados.h"
#include "services/codificacao_texto.h"
#include "services/ficheiros.h"
#include "services/funcoes_texto.h"
#include "services/zip_morvanti.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

using regras::carregar_erros_ignorados;
using regras::erro_ignorado;
using regras::guardar_erro_ignorado;
using regras::linha_erro_ignorado;

class ErrosIgnorados : public ::testing::Test {
  protected:
    // Declared before programa and legenda so it is constructed first; their initialisers call its
    // filePath, so reordering these members would break them.
    QTemporaryDir pasta;
    QString programa = pasta.filePath(u"programa/"_s);
    QString legenda = pasta.filePath(u"legendas/Filme.srt"_s);

    void SetUp() override
    {
        ASSERT_TRUE(QDir().mkpath(programa));
        ASSERT_TRUE(QDir().mkpath(pasta.filePath(u"legendas"_s)));
        // Must run before any store call, since the store and the older file's location both
        // depend on the program folder (see PastaAntigaDoPrograma).
        servicos::definir_pasta_programa(programa);
    }

    // Clears the global setting so later tests don't point into the deleted temporary directory.
    void TearDown() override { servicos::definir_pasta_programa(QString()); }

    // A failing ASSERT_TRUE here returns only from this helper, and the calling test carries on.
    void escrever_antigo(const QString& ficheiro, const QStringList& linhas)
    {
        ASSERT_TRUE(servicos::guardar_texto_ansi(ficheiro, servicos::texto_das_linhas(linhas)));
    }
};

TEST_F(ErrosIgnorados, GuardarECarregar)
{
    // A subtitle with nothing saved yet gives an empty list, not an error.
    EXPECT_TRUE(carregar_erros_ignorados(legenda).isEmpty());
    ASSERT_TRUE(guardar_erro_ignorado(legenda, u"007"_s, u"0012"_s, u"fixe"_s));
    // Doubled apostrophes and non-ASCII text must round-trip unchanged through the store.
    ASSERT_TRUE(guardar_erro_ignorado(legenda, u"009"_s, u"0001"_s, u"d''água ♪"_s));
    const QStringList lista = carregar_erros_ignorados(legenda);
    // Lines come back in saving order, each in the linha_erro_ignorado format.
    EXPECT_EQ(lista, (QStringList{linha_erro_ignorado(u"007"_s, u"0012"_s, u"fixe"_s),
                                  linha_erro_ignorado(u"009"_s, u"0001"_s, u"d''água ♪"_s)}));

    // A match needs the same line and position and case-sensitive text, but a query that is only
    // the start of the stored text ("fix" against "fixe") still counts.
    const struct {
        const char* nome;
        QString linha, posicao, erro;
        bool ignorado;
    } casos[] = {
        {"o mesmo", u"007"_s, u"0012"_s, u"fixe"_s, true},
        {"comeco do texto ignorado", u"007"_s, u"0012"_s, u"fix"_s, true},
        {"apostrofos mantidos", u"009"_s, u"0001"_s, u"d''água ♪"_s, true},
        {"caixa conta", u"007"_s, u"0012"_s, u"Fixe"_s, false},
        {"outra posicao", u"007"_s, u"0013"_s, u"fixe"_s, false},
        {"outra linha", u"008"_s, u"0012"_s, u"fixe"_s, false},
    };

    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(erro_ignorado(lista, c.linha, c.posicao, c.erro), c.ignorado);
    }
    // An empty list never ignores anything.
    EXPECT_FALSE(erro_ignorado({}, u"007"_s, u"0012"_s, u"fixe"_s));
}

TEST_F(ErrosIgnorados, EntradaDependeSoDoNome)
{
    ASSERT_TRUE(guardar_erro_ignorado(legenda, u"1"_s, u"2"_s, u"x"_s));
    // The same name in another folder sees the entry, while a different name in the same folder
    // does not.
    EXPECT_EQ(carregar_erros_ignorados(pasta.filePath(u"outra/Filme.srt"_s)).size(), 1);
    EXPECT_TRUE(carregar_erros_ignorados(pasta.filePath(u"legendas/Filme2.srt"_s)).isEmpty());
}

TEST_F(ErrosIgnorados, FicheiroAntigoJuntaSeAoArmazem)
{
    ASSERT_TRUE(guardar_erro_ignorado(legenda, u"1"_s, u"1"_s, u"novo"_s));
    const QString antigo = regras::ficheiro_erros_ignorados(legenda);
    // With no "ignorados" folder inside the program folder, the older file sits next to the
    // subtitle.
    EXPECT_EQ(QFileInfo(antigo).absolutePath(), pasta.filePath(u"legendas"_s));

    const QStringList esperado{linha_erro_ignorado(u"1"_s, u"1"_s, u"novo"_s),
                               linha_erro_ignorado(u"2"_s, u"3"_s, u"velho"_s)};
    // The older file repeats the store's line and lists it second. The result keeps the store's
    // line first with no duplicate and appends only the new one.
    escrever_antigo(antigo, {esperado[1], esperado[0]});
    EXPECT_EQ(carregar_erros_ignorados(legenda), esperado);
    // After a successful merge the older file is removed, and the second load proves its line now
    // lives in the store.
    EXPECT_FALSE(QFileInfo::exists(antigo));
    EXPECT_EQ(carregar_erros_ignorados(legenda), esperado);
}

TEST_F(ErrosIgnorados, FicheiroAntigoIlegivelFicaIntacto)
{
    const QString antigo = regras::ficheiro_erros_ignorados(legenda);
    QFile grande(antigo);
    ASSERT_TRUE(grande.open(QIODevice::WriteOnly));
    ASSERT_TRUE(grande.resize(servicos::limite_leitura_bytes + 1)); // above the read cap
    grande.close();
    // A file over limite_leitura_bytes can't be read, so nothing is merged and the unchanged size
    // shows it was not deleted.
    EXPECT_TRUE(carregar_erros_ignorados(legenda).isEmpty());
    EXPECT_EQ(QFileInfo(antigo).size(), servicos::limite_leitura_bytes + 1);
}

TEST_F(ErrosIgnorados, PastaAntigaDoPrograma)
{
    // Once this folder exists, ficheiro_erros_ignorados places the older file inside the program
    // folder instead.
    ASSERT_TRUE(QDir().mkpath(programa + u"ignorados"_s));
    const QString antigo = regras::ficheiro_erros_ignorados(legenda);
    EXPECT_TRUE(antigo.startsWith(programa));
    const QString l = linha_erro_ignorado(u"5"_s, u"6"_s, u"coisa"_s);
    escrever_antigo(antigo, {l});
    EXPECT_EQ(carregar_erros_ignorados(legenda), QStringList{l});
    EXPECT_FALSE(QFileInfo::exists(antigo));
}

TEST_F(ErrosIgnorados, ArmazemDanificado)
{
    QFile zip(regras::zip_erros_ignorados());
    ASSERT_TRUE(zip.open(QIODevice::WriteOnly));
    // The file starts with the zip local-header signature but is otherwise broken, so both saving
    // and loading must fail softly.
    zip.write("PK\x03\x04 estragado");
    zip.close();
    EXPECT_FALSE(guardar_erro_ignorado(legenda, u"1"_s, u"1"_s, u"x"_s));
    EXPECT_TRUE(carregar_erros_ignorados(legenda).isEmpty());

    const QString antigo = regras::ficheiro_erros_ignorados(legenda);
    const QString l = linha_erro_ignorado(u"5"_s, u"6"_s, u"coisa"_s);
    escrever_antigo(antigo, {l});
    // The older file's lines are still returned while the store can't be read.
    EXPECT_EQ(carregar_erros_ignorados(legenda), QStringList{l});
    EXPECT_TRUE(QFileInfo::exists(antigo)) << "kept until the store holds its lines";
}

} // namespace
