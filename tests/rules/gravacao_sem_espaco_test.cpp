// The user database and the dictionary word files on a full disk or under a size limit: the old
// file stays whole and the failure says why.
#include "disco_cheio.h"
#include "rules/db_externa.h"
#include "rules/dicionario.h"
#include "rules/tabela_regras.h"

#include <functional>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

using namespace regras;

using RegrasSemEspaco = testes::SemEspaco;

TEST_P(RegrasSemEspaco, BaseDeDadosEPalavrasFicamComoEstavam)
{
    const QString raiz = pasta() + u'/';
    // Larger than one block, as a database in use is.
    QList<TlstLegendas> antigas;
    for (int i = 0; i < 200; ++i) {
        antigas.append({u"sugestão %1"_s.arg(i), u"Tipo:"_s, u"erro%1"_s.arg(i)});
    }
    ASSERT_TRUE(guardar_regras_db(ficheiro_db(raiz), antigas, servicos::Codificacao::ansi).ok());
    const QByteArray db_antiga = ler(ficheiro_db(raiz));
    ASSERT_GT(db_antiga.size(), 4096);
    const QString palavras = *ficheiro_palavra(raiz, u"casa"_s, TipoLista::geral);
    ASSERT_TRUE(gravar_palavra_ficheiro(raiz, u"casa"_s, TipoLista::geral).ok());
    const QByteArray palavras_antigas = ler(palavras);

    const TlstLegendas nova{u"autocarro"_s, u"Troca:"_s, u"ônibus"_s};

    const struct {
        const char* nome;
        QString ficheiro;
        QByteArray antigo;
        std::function<servicos::Erro()> gravar;
    } casos[] = {
        {"acrescentar regra", ficheiro_db(raiz), db_antiga,
         [&] {
             TabelaRegras tabela(TextoDocumento{}, {});
             QList<TlstLegendas> adicionadas;
             const auto r = adicionar_db_externa(raiz, nova, adicionadas, tabela);
             return r ? servicos::Erro{} : r.erro();
         }},
        {"editor da base de dados", ficheiro_db(raiz), db_antiga,
         [&] {
             const auto r = guardar_regras_db(ficheiro_db(raiz), antigas + QList{nova},
                                              servicos::Codificacao::ansi);
             return r ? servicos::Erro{} : r.erro();
         }},
        {"palavra do dicionario", palavras, palavras_antigas,
         [&] {
             const auto r = gravar_palavra_ficheiro(raiz, u"cama"_s, TipoLista::geral);
             return r ? servicos::Erro{} : r.erro();
         }},
    };

    const QStringList antes = entradas(pasta());
    encher();
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        const servicos::Erro e = c.gravar();
        EXPECT_NE(e.codigo, 0);
        EXPECT_TRUE(e.mensagem.contains(motivo())) << e.mensagem.toStdString();
        EXPECT_TRUE(e.mensagem.contains(c.ficheiro)) << e.mensagem.toStdString();
        EXPECT_EQ(ler(c.ficheiro), c.antigo);
        EXPECT_EQ(entradas(pasta()), antes);
    }
}

VX_VARIANTES_SEM_ESPACO(RegrasSemEspaco);

} // namespace
