#include "rules/dicionario.h"
#include "rules/listas_frases.h"
#include "services/codificacao_texto.h"
#include "services/ficheiros.h"
#include "services/funcoes_texto.h"
#include "services/morvanti_scrambler.h"
#include "services/normalizacao.h"
#include "textos/dicionario.h"
#include "textos/regras.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace regras {

void PrintTo(const PalavraDesconhecida& p, std::ostream* os)
{
    *os << "{" << p.posicao << ", \"" << p.palavra.toStdString() << "\"}";
}

} // namespace regras

namespace {

using regras::Dicionario;
using regras::Gravacao;
using regras::PalavraDesconhecida;
using regras::TipoLista;

QString texto(const char16_t* cifra)
{
    return servicos::descodificar_literal(cifra);
}

// A program folder with a few word files and one phrase, written through the panel's writer.
class DicionarioTeste : public ::testing::Test {
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(pasta_.isValid());
        for (const QString& p : {u"eu"_s, u"nunca"_s, u"nada"_s, u"assim"_s, u"ele"_s, u"isso"_s,
                                 u"o"_s, u"chegou"_s, u"mede"_s, u"tem"_s, u"tubo"_s, u"casa"_s,
                                 u"nova"_s, u"e"_s, u"foi"_s, u"olá"_s, u"água"_s})
            gravar(p, TipoLista::geral);
        gravar(u"Lisboa"_s, TipoLista::nome);
        gravar(u"trem"_s, TipoLista::br);
        ASSERT_TRUE(servicos::guardar_texto_ansi(
            regras::ListasFrases::ficheiro_bigramas(pasta(), 2), u"ad hoc\r\n"_s));
    }

    QString pasta() const { return pasta_.path() + u'/'; }

    void gravar(const QString& palavra, TipoLista tipo)
    {
        const auto r = regras::gravar_palavra_ficheiro(pasta(), palavra, tipo);
        ASSERT_TRUE(r.ok()) << r.erro().mensagem.toStdString();
        EXPECT_EQ(*r, Gravacao::gravada);
    }

    regras::CargaDicionario carregar(bool br = false, QList<regras::TlstLegendas> r = {},
                                     const QString& documento = {})
    {
        return Dicionario::carrega_dic({pasta(), documento, std::move(r), br});
    }

    // The findings of one subtitle, given as stored, with the form the run hands over.
    static QList<PalavraDesconhecida> verificar(const Dicionario& d, const QString& legenda,
                                                QSet<QString>& desconhecidas)
    {
        const QString linha = servicos::formas_pesquisa(legenda, servicos::OrigemTexto::ansi).b;
        return d.verificar_dicionario_linha(linha, legenda, desconhecidas);
    }

    QTemporaryDir pasta_;
};

TEST_F(DicionarioTeste, ProcuraPorTipoLetraEComprimento)
{
    const auto carga = carregar();
    ASSERT_FALSE(carga.erro.has_value());
    const Dicionario& d = *carga.dicionario;
    EXPECT_TRUE(d.existe_no_dicionario(u"casa"_s));
    EXPECT_TRUE(d.existe_no_dicionario(u"Casa"_s)); // capital first: names lists, then general
    EXPECT_TRUE(d.existe_no_dicionario(u"ÁGUA"_s)); // accent removed for the letter
    EXPECT_TRUE(d.existe_no_dicionario(u"lisboa"_s));
    EXPECT_TRUE(d.existe_no_dicionario(u"LISBOA"_s));
    EXPECT_FALSE(d.existe_no_dicionario(u"casas"_s));
    EXPECT_FALSE(d.existe_no_dicionario(u"trem"_s)); // "br" lists only with the box
    EXPECT_TRUE(carregar(true).dicionario->existe_no_dicionario(u"trem"_s));
}

TEST_F(DicionarioTeste, FicheiroComMarcaDeOrdemDeBytes)
{
    const QString ficheiro = *regras::ficheiro_palavra(pasta(), u"pão"_s, TipoLista::geral);
    ASSERT_TRUE(servicos::guardar_ficheiro(ficheiro, "\xEF\xBB\xBFp\xC3\xA3o\npau\r\n").ok());
    const auto carga = carregar();
    EXPECT_TRUE(carga.dicionario->existe_no_dicionario(u"pão"_s));
    EXPECT_TRUE(carga.dicionario->existe_no_dicionario(u"pau"_s));
}

TEST_F(DicionarioTeste, PalavraDeMaisDeTrintaLetrasNuncaEstaNasListas)
{
    const QString longa(31, u'a');
    ASSERT_TRUE(servicos::guardar_texto_ansi(pasta() + texto(textos::txt_dic_prefixo) + u"a-31"_s +
                                                 texto(textos::txt_extensao_lista),
                                             longa));
    EXPECT_FALSE(carregar().dicionario->existe_no_dicionario(longa));
}

// A word file that cannot be read ends the loading with its path; what was read stays usable
// and the phrase lists still load.
TEST_F(DicionarioTeste, FicheiroIlegivelTerminaACargaComOCaminho)
{
    const QString ilegivel = *regras::ficheiro_palavra(pasta(), u"chegou"_s, TipoLista::geral);
    {
        QFile f(ilegivel);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_TRUE(f.resize(servicos::limite_leitura_bytes + 1)); // sparse: past the read cap
    }
    const auto carga = carregar();
    ASSERT_TRUE(carga.erro.has_value());
    EXPECT_EQ(carga.erro->mensagem, texto(textos::txt_dic_erro_ficheiro) + ilegivel);
    EXPECT_TRUE(carga.dicionario->existe_no_dicionario(u"assim"_s)); // read before
    EXPECT_FALSE(carga.dicionario->existe_no_dicionario(u"chegou"_s));
    EXPECT_FALSE(carga.dicionario->existe_no_dicionario(u"tubo"_s)); // after: not read
    QSet<QString> desconhecidas;
    EXPECT_TRUE(verificar(*carga.dicionario, u"ad hoc"_s, desconhecidas).isEmpty());
}

TEST_F(DicionarioTeste, ContagemDePalavrasDistintas)
{
    const auto sem_regras = carregar();
    EXPECT_EQ(sem_regras.palavras, 18);
    EXPECT_EQ(sem_regras.texto_resultado, texto(textos::txt_dic_resultado) + u"18"_s);
    // A rule word counts once (not once per letter); one already in a file does not count.
    const auto com_regras = carregar(false,
                                     {{u""_s, u""_s, u"xpto"_s},
                                      {u"casa"_s, u""_s, u"xpto"_s},
                                      {u"dois, três"_s, u""_s, u"umx"_s}},
                                     u" um xpto umx "_s);
    EXPECT_EQ(com_regras.palavras, 18 + 4);
    // Rule words enter the lists only when the document holds them; comma lists never do.
    EXPECT_TRUE(com_regras.dicionario->existe_no_dicionario(u"xpto"_s));
    EXPECT_TRUE(com_regras.dicionario->existe_no_dicionario(u"umx"_s));
    EXPECT_FALSE(com_regras.dicionario->existe_no_dicionario(u"dois"_s));
}

TEST_F(DicionarioTeste, VerificarLinha)
{
    const auto carga = carregar();
    const Dicionario& d = *carga.dicionario;

    struct Caso {
        const char* nome;
        QString legenda;
        QList<PalavraDesconhecida> esperadas;
    };

    const Caso casos[] = {
        {"tudo conhecido", u"Eu nunca nada assim."_s, {}},
        {"numero com unidade", u"O tubo mede 5kg."_s, {}},
        {"ordinal", u"Foi a 2ª casa."_s, {{5, u"a"_s}}},
        {"Dr com o ponto guardado", u"O Dr. chegou."_s, {}},
        {"Dr sem ponto", u"O Dr chegou."_s, {{3, u"Dr"_s}}},
        {"Dr antes de virgula", u"O Dr, chegou."_s, {{3, u"Dr"_s}}},
        {"cm depois de numero", u"Mede 5 cm."_s, {}},
        {"cm sozinho e uma unidade", u"O tubo cm."_s, {}},
        {"min depois de numero", u"Mede 5 min."_s, {}},
        {"min depois de palavra", u"O tubo min."_s, {{8, u"min"_s}}},
        {"hifen sozinho e depois min", u"- min"_s, {}},
        {"par de apostrofos como espacos", u"casa''nova xyz"_s, {{12, u"xyz"_s}}},
        {"apostrofos das pontas tirados", u"'casa' 'xyz'"_s, {{9, u"xyz"_s}}},
        {"espacos seguidos nao deslocam", u"Olá   xyz"_s, {{7, u"xyz"_s}}},
        {"mesma palavra duas vezes", u"xyz e xyz"_s, {{1, u"xyz"_s}}},
        {"frase listada salta a seguinte", u"Foi ad hoc"_s, {}},
        {"so uma palavra saltada", u"ad hoc xyz"_s, {{8, u"xyz"_s}}},
        {"mais de trinta letras", QString(31, u'a'), {{1, QString(31, u'a')}}},
        {"palavra composta", u"casa-nova casa-xyz"_s, {{11, u"casa-xyz"_s}}},
        {"palavra aceite", texto(textos::txt_palavra_aceite), {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        QSet<QString> desconhecidas;
        EXPECT_EQ(verificar(d, c.legenda, desconhecidas), c.esperadas);
    }
}

TEST_F(DicionarioTeste, PalavraDesculpadaPeloContextoEReportadaAdiante)
{
    const auto carga = carregar();
    QSet<QString> desconhecidas;
    // "déjà" before "vu" is excused (this test's word list knows neither); the next "déjà" is
    // reported, and only once per run.
    const QString legenda = u"Eu déjà vu nada. Ele déjà isso."_s;
    const QList<PalavraDesconhecida> esperadas = {{9, u"vu"_s}, {22, u"déjà"_s}};
    EXPECT_EQ(verificar(*carga.dicionario, legenda, desconhecidas), esperadas);
    EXPECT_TRUE(verificar(*carga.dicionario, u"Ele déjà isso."_s, desconhecidas).isEmpty());
}

TEST(Dicionario, AgruparDigitos)
{
    const std::pair<QString, QString> casos[] = {
        {u""_s, u""_s},
        {u"1"_s, u"1"_s},
        {u"123"_s, u"123"_s},
        {u"1234"_s, u"1 234"_s},
        {u"123456"_s, u"123 456"_s},
        {u"1234567"_s, u"1 234 567"_s},
    };
    for (const auto& [antes, depois] : casos)
        EXPECT_EQ(regras::agrupar_digitos(antes, 3), depois);
}

TEST(Dicionario, NomeDoFicheiroSoDeLetrasDoAlfabeto)
{
    const QString p = u"/pasta/"_s;
    const QString prefixo = texto(textos::txt_dic_prefixo);
    const QString ext = texto(textos::txt_extensao_lista);
    EXPECT_EQ(*regras::ficheiro_palavra(p, u"água"_s, TipoLista::geral),
              p + prefixo + u"a-04"_s + ext);
    EXPECT_EQ(*regras::ficheiro_palavra(p, u"Évora"_s, TipoLista::nome_br),
              p + prefixo + texto(textos::txt_dic_nome) + texto(textos::txt_dic_br) + u"E-05"_s +
                  ext);
    for (const QString& m : {u"../x"_s, u"/etc"_s, u".x"_s, u"-x"_s, u"\\x"_s, u""_s, u"ñu"_s}) {
        SCOPED_TRACE(m.toStdString());
        EXPECT_FALSE(regras::ficheiro_palavra(p, m, TipoLista::geral).ok());
    }
}

// Every word the panel adds is found by the next loading: words that start with a digit, with
// a letter whose accent hides a capital ("Å") or with an apostrophe, and names written in small
// letters, go to the lists the loader reads for that character.
TEST(Dicionario, PalavraAdicionadaEncontradaNoCarregamentoSeguinte)
{
    const struct {
        const char* nome;
        QString palavra;
        TipoLista tipo;
    } casos[] = {
        {"geral digito", u"7dias"_s, TipoLista::geral},
        {"ext digito", u"3d"_s, TipoLista::ext},
        {"geral A com anel", servicos::minusculas_acentos(u"Ålborg"_s), TipoLista::geral},
        {"nome apostrofo", u"'Tá"_s, TipoLista::nome},
        {"nome ext apostrofo", u"'Xô"_s, TipoLista::nome_ext},
        {"nome minuscula", u"joão"_s, TipoLista::nome},
        {"nome acento", u"Évora"_s, TipoLista::nome},
        {"geral", u"casa"_s, TipoLista::geral},
    };

    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        QTemporaryDir pasta;
        const QString p = pasta.path() + u'/';
        const auto gravado = regras::gravar_palavra_ficheiro(p, caso.palavra, caso.tipo);
        ASSERT_TRUE(gravado.ok()) << gravado.erro().mensagem.toStdString();
        const auto carga = Dicionario::carrega_dic({p, {}, {}, false});
        ASSERT_TRUE(carga.dicionario);
        EXPECT_TRUE(carga.dicionario->existe_no_dicionario(caso.palavra));
        EXPECT_EQ(carga.palavras, 1);
    }

    // A word longer than the longest list is refused with its message; nothing is written.
    QTemporaryDir pasta;
    const QString longa(regras::comprimento_maximo_palavra + 1, u'a');
    const auto recusada =
        regras::gravar_palavra_ficheiro(pasta.path() + u'/', longa, TipoLista::geral);
    ASSERT_FALSE(recusada.ok());
    EXPECT_TRUE(recusada.erro().mensagem.startsWith(texto(textos::txt_dic_palavra_longa)));
    EXPECT_TRUE(QDir(pasta.path()).isEmpty());
}

TEST(Dicionario, GravarPalavraNoFicheiro)
{
    QTemporaryDir pasta;
    const QString p = pasta.path() + u'/';
    const QString ficheiro = *regras::ficheiro_palavra(p, u"casa"_s, TipoLista::geral);
    EXPECT_EQ(*regras::gravar_palavra_ficheiro(p, u"casa"_s, TipoLista::geral), Gravacao::gravada);
    EXPECT_EQ(*regras::gravar_palavra_ficheiro(p, u"cama"_s, TipoLista::geral), Gravacao::gravada);
    EXPECT_EQ(*regras::gravar_palavra_ficheiro(p, u"cASA"_s, TipoLista::geral),
              Gravacao::ja_existia);
    EXPECT_EQ(servicos::ler_ficheiro(ficheiro).valor(), QByteArray("casa\r\ncama\r\n"));

    // Characters Windows-1252 cannot hold: nothing written, the file kept whole.
    EXPECT_FALSE(regras::gravar_palavra_ficheiro(p, u"caſa"_s, TipoLista::geral).ok());
    EXPECT_EQ(servicos::ler_ficheiro(ficheiro).valor(), QByteArray("casa\r\ncama\r\n"));
    // A folder that cannot be written is reported.
    const auto falhada =
        regras::gravar_palavra_ficheiro(p + u"nao/existe/"_s, u"casa"_s, TipoLista::geral);
    ASSERT_FALSE(falhada.ok());
    EXPECT_TRUE(falhada.erro().mensagem.startsWith(texto(textos::txt_dic_erro_gravar)));
}

} // namespace
