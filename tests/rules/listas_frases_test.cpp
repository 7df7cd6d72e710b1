#include "rules/listas_frases.h"
#include "services/codificacao_texto.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

using regras::ListasFrases;

// The pieces of a subtitle as the dictionary check cuts them: an empty piece at each end.
QStringList pecas(const QString& texto)
{
    return (u' ' + texto + u' ').split(u' ');
}

class ListasFrasesTeste : public ::testing::Test {
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(pasta_.isValid());
        const QString p = pasta_.path() + u'/';
        // Two-word files 2, 3 and 10 only: the others are missing. File 10 also holds a phrase
        // whose first word has eleven letters, which no look-up may reach.
        ASSERT_TRUE(servicos::guardar_texto_ansi(ListasFrases::ficheiro_bigramas(p, 2),
                                                 u"adhoc\r\nad hoc\r\nad infinitum\r\n"_s));
        ASSERT_TRUE(servicos::guardar_texto_ansi(ListasFrases::ficheiro_bigramas(p, 3),
                                                 u"art déco\r\nnom de guerre\r\n"_s));
        ASSERT_TRUE(servicos::guardar_texto_ansi(ListasFrases::ficheiro_bigramas(p, 10),
                                                 u"abcdefghij hoc\r\nabcdefghijk hoc\r\n"_s));
        ASSERT_TRUE(servicos::guardar_texto_ansi(ListasFrases::ficheiro_trigramas(p, 4),
                                                 u"quid pro\r\nquid pro quo e mais\r\n"_s));
        listas_.carregar_bigramas(p);
        listas_.carregar_trigramas(p);
    }

    QTemporaryDir pasta_;
    ListasFrases listas_;
};

TEST_F(ListasFrasesTeste, DuasPalavras)
{
    struct Caso {
        const char* nome;
        QString texto;
        qsizetype i;
        QString palavra;
        bool segue;
    };

    const Caso casos[] = {
        {"frase listada", u"Foi ad hoc"_s, 2, u"ad"_s, true},
        {"primeira palavra sem caixa", u"AD hoc"_s, 1, u"AD"_s, true},
        {"segunda linha da mesma palavra", u"ad infinitum"_s, 1, u"ad"_s, true},
        {"sem palavra seguinte", u"Foi ad"_s, 2, u"ad"_s, false},
        {"seguinte com marca", u"ad -hoc"_s, 1, u"ad"_s, false},
        {"maiuscula acentuada nao baixa", u"art DÉCO"_s, 1, u"art"_s, false},
        {"maiuscula simples baixa", u"art DéCO"_s, 1, u"art"_s, true},
        {"seguidor de duas palavras nunca serve", u"nom de guerre"_s, 1, u"nom"_s, false},
        {"linha sem espaco ignorada", u"adhoc x"_s, 1, u"adhoc"_s, false},
        {"dez letras", u"abcdefghij hoc"_s, 1, u"abcdefghij"_s, true},
        {"mais de dez letras, mesmo listada", u"abcdefghijk hoc"_s, 1, u"abcdefghijk"_s, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(listas_.segue_bigrama(c.palavra, c.i, pecas(c.texto)), c.segue);
    }
}

TEST_F(ListasFrasesTeste, TresPalavras)
{
    EXPECT_TRUE(listas_.segue_trigrama(u"Quid"_s, 1, pecas(u"Quid PRO Quo"_s)));
    EXPECT_FALSE(listas_.segue_trigrama(u"quid"_s, 1, pecas(u"quid pro"_s))); // too few pieces
    EXPECT_FALSE(listas_.segue_trigrama(u"quid"_s, 1, pecas(u"quid pró quo"_s)));
    EXPECT_FALSE(listas_.segue_trigrama(u"ad"_s, 1, pecas(u"ad hoc x"_s)));
}

} // namespace
