/*
 * Tests ListaErros, which collects the errors found in a document, and its number-formatting
 * helpers. A list is first given the document's lines and a total count text, through
 * definir_documento, before adicionar_erro is called. Each error that passes the filters adds a
 * row to linhas() and a key to chaves_erros(), and every key begins with chave_erro(linha,
 * posicao). erro_ja_registado answers from an index over those keys. The tests check the filters,
 * ignored words and ignored errors, lookups, and that the index stays correct after
 * ordenar_chaves, substituir_chaves and limpar.
 */
#include "analysis/lista_erros.h"
#include "relator_gravador.h"
#include "rules/erros_ignorados.h"
#include "textos/analise.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

using analise::ListaErros;

using analise::teste::texto;

// Pads texto with zeros to the length of total's text: "5" with "150" (three characters) gives
// "005". Text already as long or longer is left alone, and an empty total adds nothing.
TEST(ListaErros, ZerosEsquerda)
{
    const struct {
        const char* nome;
        QString texto;
        QString total;
        QString esperado;
    } casos[] = {
        {"cento e cinquenta", u"5"_s, u"150"_s, u"005"_s},
        {"ja tem a largura", u"123"_s, u"150"_s, u"123"_s},
        {"mais largo", u"12345"_s, u"150"_s, u"12345"_s},
        {"mil", u"7"_s, u"1234"_s, u"0007"_s},
        {"total vazio", u"7"_s, QString(), u"7"_s},
    };

    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(analise::zeros_esquerda(c.texto, c.total), c.esperado);
    }
}

TEST(ListaErros, PosicaoTemLarguraFixaELeComoInteiro)
{
    // The pattern itself must read as an integer, because it is also passed in as one of the
    // positions below.
    const QString padrao = texto(textos::txt_padrao_posicao);
    bool ok = false;
    (void)padrao.toInt(&ok);
    EXPECT_TRUE(ok) << "the pattern itself is passed as a position";
    // Whatever the input, "1" or "0017", the output has exactly the pattern's width and reads back
    // as the same integer.
    for (const QString& p : {u"1"_s, u"17"_s, u"0017"_s, u"999"_s, padrao}) {
        SCOPED_TRACE(p.toStdString());
        const QString f = analise::formatar_posicao(p);
        EXPECT_EQ(f.size(), padrao.size());
        EXPECT_EQ(f.toInt(), p.toInt());
    }
}

// Line and position texts are the number padded with "0", as QString::number and
// rightJustified would make them.
TEST(ListaErros, NumerosComZerosComoOTextoDoNumero)
{
    // The width is the number of '0' characters in the pattern, but never less than 1.
    const qsizetype digitos = std::max<qsizetype>(texto(textos::txt_padrao_posicao).count(u'0'), 1);
    for (const qint64 n :
         {0LL, 1LL, 9LL, 10LL, 99LL, 100LL, 12345LL, 2147483647LL, 9223372036854775807LL, -5LL}) {
        SCOPED_TRACE(n);
        // A negative value keeps its sign before the padded digits: -5 gives "-" followed by "5"
        // padded to the width.
        EXPECT_EQ(analise::formatar_posicao(n),
                  n < 0 ? u"-"_s + QString::number(-n).rightJustified(digitos, u'0')
                        : QString::number(n).rightJustified(digitos, u'0'));
        // texto_linha takes an int, so values past the int range skip it.
        if (n > 2147483647LL)
            continue;
        for (const QString& total : {QString(), u"9"_s, u"150"_s, u"12000"_s}) {
            const int linha = static_cast<int>(n);
            // The line text is padded to the length of total: 99 with "150" gives "099", and an
            // empty total gives "99".
            EXPECT_EQ(analise::texto_linha(linha, total),
                      QString::number(linha).rightJustified(total.size(), u'0'));
        }
    }
}

// Line and position fields are made of digits, and types such as "Tipo: " end in a colon. No
// separator may contain a digit or a colon, as the test name states.
TEST(ListaErros, SeparadoresNaoAparecemEmLinhasPosicoesNemTipos)
{
    const QString seps[] = {texto(textos::txt_sep_linha), texto(textos::txt_sep_posicao),
                            texto(textos::txt_sep_tipo), texto(textos::txt_sep_sugestao)};
    for (const QString& s : seps) {
        ASSERT_FALSE(s.isEmpty());
        for (const QChar c : s)
            EXPECT_FALSE(c.isDigit()) << "separator " << s.toStdString();
        EXPECT_FALSE(s.contains(u':'));
    }
}

TEST(ListaErros, ChaveErroComecaAsChavesDaquelaLinhaEPosicao)
{
    ListaErros lista;
    lista.definir_documento({u"a casa"_s}, u"150"_s);
    lista.adicionar_erro(1, 3, u"Tipo: "_s, u"casa"_s, u"lar"_s);
    ASSERT_EQ(lista.chaves_erros().size(), 1);
    EXPECT_TRUE(lista.chaves_erros().first().startsWith(lista.chave_erro(1, 3)));
    // Key layout: chave_erro(1, 3), then the type, the error, the suggestion separator and the
    // suggestion.
    EXPECT_EQ(lista.chaves_erros().first(), lista.chave_erro(1, 3) + u"Tipo: casa"_s +
                                                texto(textos::txt_sep_sugestao) + u"lar"_s);
}

struct CasoFiltro {
    const char* nome;
    QString legenda;
    int posicao;
    QString erro;
    QString sugestao;
    bool listado;
};

TEST(ListaErros, FiltrosDoTextoEncontrado)
{
    // Going by these cases, the filter reads the subtitle at the 1-based position, over the
    // error's length. It drops the error when that text matches the suggestion, or differs only by
    // ASCII capitals ("CASA" against "casa"). A '|' in the subtitle reads as a space. Non-ASCII
    // capitals still count ("VOCÊ" against "Você"). A position past the end finds nothing, so
    // "xy"/"xy" is still listed.
    const CasoFiltro casos[] = {
        {"maiusculas com sugestao so diferente na caixa", u"A CASA"_s, 3, u"CASA"_s, u"casa"_s,
         false},
        {"acentos fora do ASCII contam", u"E VOCÊ?"_s, 3, u"VOCÊ"_s, u"Você"_s, true},
        {"igual a sugestao", u"a casa"_s, 3, u"casa"_s, u"casa"_s, false},
        {"minusculas diferentes", u"a caza"_s, 3, u"caza"_s, u"casa"_s, true},
        {"erro e sugestao vazios", u"a casa"_s, 3, QString(), QString(), false},
        {"erro vazio com sugestao", u"a casa"_s, 3, QString(), u"x"_s, true},
        {"barra conta como espaco", u"mal|feito"_s, 1, u"mal feito"_s, u"mal feito"_s, false},
        {"posicao para la do fim", u"ab"_s, 9, u"xy"_s, u"xy"_s, true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        ListaErros lista;
        lista.definir_documento({c.legenda}, u"9"_s);
        lista.adicionar_erro(1, c.posicao, u"T: "_s, c.erro, c.sugestao);
        EXPECT_EQ(lista.linhas().size(), c.listado ? 1 : 0);
        EXPECT_EQ(lista.chaves_erros().size(), c.listado ? 1 : 0);
    }
}

TEST(ListaErros, LinhaForaDoDocumentoNaoRebenta)
{
    ListaErros lista;
    lista.definir_documento({u"abc"_s}, u"9"_s);
    lista.adicionar_erro(7, 1, u"T: "_s, u"abc"_s, u"abd"_s);
    lista.adicionar_erro(0, 1, u"T: "_s, u"abc"_s, u"abd"_s);
    EXPECT_EQ(lista.linhas().size(), 2);
}

// With an empty error the key stops after the type, even though a suggestion is given.
TEST(ListaErros, ChaveSemErroAcabaNoTipo)
{
    ListaErros lista;
    lista.definir_documento({u"texto"_s}, u"9"_s);
    lista.adicionar_erro(1, 2, u"Linhas a mais"_s, QString(), u"s"_s);
    ASSERT_EQ(lista.chaves_erros().size(), 1);
    EXPECT_TRUE(lista.chaves_erros().first().endsWith(u"Linhas a mais"_s));
    EXPECT_FALSE(lista.chaves_erros().first().contains(texto(textos::txt_sep_sugestao)));
}

TEST(ListaErros, PalavrasEErrosIgnorados)
{
    ListaErros lista;
    lista.definir_documento({u"o dito cujo"_s, u"o dito"_s, u"nada de nada"_s}, u"9"_s);
    lista.definir_palavras_ignoradas({u"dito"_s});
    lista.definir_erros_ignorados(
        {regras::linha_erro_ignorado(u"3"_s, analise::formatar_posicao(1), u"nada de"_s)});
    lista.adicionar_erro(1, 3, u"T: "_s, u"dito"_s, u"x"_s);
    lista.adicionar_erro(2, 3, u"T: "_s, u"dito"_s, u"x"_s);
    lista.adicionar_erro(2, 3, u"T: "_s, u"Dito"_s, u"x"_s); // case counts
    lista.adicionar_erro(3, 1, u"T: "_s, u"nada"_s, u"x"_s); // start of ignored text
    lista.adicionar_erro(3, 9, u"T: "_s, u"nada"_s, u"x"_s); // other position
    ASSERT_EQ(lista.linhas().size(), 2);
    EXPECT_EQ(lista.linhas().at(0).palavra_erro, u"Dito"_s);
    EXPECT_EQ(lista.linhas().at(1), (analise::Ocorrencia{3, 9, u"T: "_s, u"nada"_s, u"x"_s}));
}

TEST(ListaErros, ErroJaRegistado)
{
    ListaErros lista;
    lista.definir_documento({u"um dois"_s, u"tres"_s}, u"99"_s);
    lista.adicionar_erro(1, 4, u"Espaços: "_s, u"dois"_s, u"2"_s);
    lista.adicionar_erro(2, 1, u"Outro: "_s, u"tres"_s, u"3"_s);

    const struct {
        const char* nome;
        int linha, posicao;
        QString palavra;
        bool esperado;
    } casos[] = {
        {"palavra do erro", 1, 4, u"dois"_s, true}, {"parte do tipo", 1, 4, u"Espa"_s, true},
        {"palavra vazia", 1, 4, QString(), false},  {"outra posicao", 1, 5, u"dois"_s, false},
        {"outra linha", 2, 4, u"dois"_s, false},    {"linha sem chaves", 3, 4, u"dois"_s, false},
    };

    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(lista.erro_ja_registado(c.linha, c.posicao, c.palavra), c.esperado);
    }
}

TEST(ListaErros, IndiceSobreviveAOrdenarESubstituir)
{
    ListaErros lista;
    lista.definir_documento({u"b"_s, u"a"_s}, u"9"_s);
    lista.adicionar_erro(2, 1, u"T: "_s, u"a"_s, u"á"_s);
    lista.adicionar_erro(1, 1, u"T: "_s, u"b"_s, u"bê"_s);
    lista.ordenar_chaves();
    EXPECT_TRUE(lista.chaves_erros().first().contains(u"bê"_s));
    EXPECT_TRUE(lista.erro_ja_registado(2, 1, u"a"_s));
    EXPECT_TRUE(lista.erro_ja_registado(1, 1, u"b"_s));
    lista.substituir_chaves({lista.chaves_erros().at(1)});
    EXPECT_TRUE(lista.erro_ja_registado(2, 1, u"a"_s));
    EXPECT_FALSE(lista.erro_ja_registado(1, 1, u"b"_s));
    lista.limpar();
    EXPECT_FALSE(lista.erro_ja_registado(2, 1, u"a"_s));
    EXPECT_TRUE(lista.linhas().isEmpty());
}

// Keys equal but for case come out as QStringList::sort puts them; capitals past the basic
// plane and accented ones fold too.
TEST(ListaErros, OrdenarChavesComoOrdenacaoSemCaixa)
{
    // Includes Deseret capital 𐐀 and small 𐐨, which lie outside the basic plane, together with
    // accented capitals, so case folding is tested beyond ASCII.
    const QStringList erros{u"Casa"_s, u"casa"_s, u"CASA"_s, u"cása"_s, u"CÁSA"_s,
                            u"𐐀a"_s,   u"𐐨a"_s,   u"𐐨B"_s,   u"ca"_s};
    analise::ListaErros lista;
    lista.definir_documento(QStringList(12, u"x"_s), u"12"_s);
    // 60 errors over 12 lines and two positions; i*7 picks the suggestions, so keys that differ
    // only in case land in mixed order before the sort.
    for (int i = 0; i < 60; ++i)
        lista.adicionar_erro(i % 12 + 1, i % 2 + 1, u"T: "_s, erros.at(i % erros.size()),
                             erros.at(i * 7 % erros.size()));
    QStringList esperadas = lista.chaves_erros();
    esperadas.sort(Qt::CaseInsensitive);
    lista.ordenar_chaves();
    EXPECT_EQ(lista.chaves_erros(), esperadas);
}

// Only exact, case-sensitive whole-string matches count. An empty string is found because the list
// holds an empty entry, and an empty list finds nothing.
TEST(ListaErros, ExisteNaLista)
{
    const QStringList lista{u"casa"_s, u"Lar"_s, QString()};
    EXPECT_TRUE(analise::existe_na_lista(u"casa"_s, lista));
    EXPECT_FALSE(analise::existe_na_lista(u"lar"_s, lista));
    EXPECT_TRUE(analise::existe_na_lista(QString(), lista));
    EXPECT_FALSE(analise::existe_na_lista(u"cas"_s, {}));
}

} // namespace
