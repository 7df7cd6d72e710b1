// Content checks of the built-in rule tables against the Debian hunspell dictionaries.
#include "catalogo_textos.h"
#include "rules/classes_palavras.h"
#include "rules/marcas_europeias.h"
#include "tabelas_regras.h"
#include "tipos_catalogo.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <gtest/gtest.h>
#include <hunspell.h>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString pasta_tabelas = QStringLiteral(VX_FONTE) + u"/src/rules/tabelas/"_s;
const QString pasta_hunspell = u"/usr/share/hunspell/"_s;

class Dicionario {
  public:
    explicit Dicionario(const QString& lingua)
    {
        const QByteArray aff = (pasta_hunspell + lingua + u".aff"_s).toLocal8Bit();
        const QByteArray dic = (pasta_hunspell + lingua + u".dic"_s).toLocal8Bit();
        if (QFile::exists(QString::fromLocal8Bit(dic))) {
            h_ = Hunspell_create(aff.constData(), dic.constData());
        }
    }

    ~Dicionario()
    {
        if (h_ != nullptr) {
            Hunspell_destroy(h_);
        }
    }

    Dicionario(const Dicionario&) = delete;
    Dicionario& operator=(const Dicionario&) = delete;

    [[nodiscard]] bool carregado() const { return h_ != nullptr; }

    // Both dictionaries are UTF-8.
    [[nodiscard]] bool conhece(const QString& palavra) const
    {
        return Hunspell_spell(h_, palavra.toUtf8().constData()) != 0;
    }

    // The word as written, or with a capital first letter (names are stored in lower case in
    // the error column).
    [[nodiscard]] bool conhece_nome(const QString& palavra) const
    {
        return conhece(palavra) || conhece(palavra.left(1).toUpper() + palavra.mid(1));
    }

  private:
    Hunhandle* h_ = nullptr;
};

using regras::teste::tipos_catalogo;

QList<ferramentas::TabelaFonte> todas_tabelas()
{
    const QHash<QString, QString> tipos = tipos_catalogo();
    QList<ferramentas::TabelaFonte> tabelas;
    const QStringList nomes =
        QDir(pasta_tabelas).entryList({u"regras_*.tsv"_s}, QDir::Files, QDir::Name);
    for (const QString& nome : nomes) {
        tabelas.append(ferramentas::ler_tabela(pasta_tabelas + nome, tipos));
    }
    return tabelas;
}

// Words of a suggestion: alternatives joined by ", ", each one or more words.
QStringList palavras_sugestao(const QString& sugestao)
{
    QStringList palavras;
    for (const QString& alternativa : sugestao.split(u", "_s, Qt::SkipEmptyParts)) {
        palavras += alternativa.split(u' ', Qt::SkipEmptyParts);
    }
    return palavras;
}

// Reviewed words that the European dictionary lacks: word TAB reason.
QHash<QString, QString> excecoes()
{
    QHash<QString, QString> lista;
    QFile f(QStringLiteral(VX_FIXTURES) + u"/excecoes_dicionario.tsv"_s);
    if (!f.open(QIODevice::ReadOnly)) {
        return lista;
    }
    for (const QString& linha : QString::fromUtf8(f.readAll()).split(u'\n')) {
        if (linha.isEmpty() || linha.startsWith(u'#')) {
            continue;
        }
        const QStringList campos = linha.split(u'\t');
        lista.insert(campos[0], campos.value(1));
    }
    return lista;
}

class ConteudoTabelas : public ::testing::Test {
  protected:
    static void SetUpTestSuite()
    {
        pt = new Dicionario(u"pt_PT"_s);
        br = new Dicionario(u"pt_BR"_s);
        tabelas = new QList<ferramentas::TabelaFonte>(todas_tabelas());
    }

    static void TearDownTestSuite()
    {
        delete pt;
        delete br;
        delete tabelas;
    }

    void SetUp() override
    {
        ASSERT_TRUE(pt->carregado() && br->carregado())
            << "hunspell-pt-pt and hunspell-pt-br are needed (scripts/setup.sh)";
        ASSERT_FALSE(tabelas->isEmpty());
        for (const auto& t : *tabelas) {
            ASSERT_TRUE(t.erro.isEmpty()) << qPrintable(t.erro);
        }
    }

    static const ferramentas::TabelaFonte* tabela(const QString& nome)
    {
        for (const auto& t : *tabelas) {
            if (t.nome == nome) {
                return &t;
            }
        }
        return nullptr;
    }

    static inline Dicionario* pt = nullptr;
    static inline Dicionario* br = nullptr;
    static inline QList<ferramentas::TabelaFonte>* tabelas = nullptr;
};

// Every word that a rule offers as a correction is a European-Portuguese word.
TEST_F(ConteudoTabelas, SugestoesSaoPalavrasEuropeias)
{
    const QHash<QString, QString> aceites = excecoes();
    QStringList falhas;
    for (const auto& t : *tabelas) {
        for (const auto& r : t.regras) {
            for (const QString& p : palavras_sugestao(r.sugestao)) {
                if (!pt->conhece(p) && !aceites.contains(p)) {
                    falhas.append(t.nome + u": "_s + r.erro + u" -> "_s + p);
                }
            }
        }
    }
    EXPECT_TRUE(falhas.isEmpty()) << qPrintable(falhas.join(u'\n'));
}

// The reviewed exceptions stay few and needed: each is unknown to the dictionary, has its
// reason, and is still used by some suggestion.
TEST_F(ConteudoTabelas, ExcecoesRevistasSaoNecessarias)
{
    const QHash<QString, QString> aceites = excecoes();
    ASSERT_FALSE(aceites.isEmpty());
    QSet<QString> usadas;
    for (const auto& t : *tabelas) {
        for (const auto& r : t.regras) {
            for (const QString& p : palavras_sugestao(r.sugestao)) {
                usadas.insert(p);
            }
        }
    }
    for (auto it = aceites.cbegin(); it != aceites.cend(); ++it) {
        SCOPED_TRACE(qPrintable(it.key()));
        EXPECT_FALSE(it.value().trimmed().isEmpty());
        EXPECT_FALSE(pt->conhece(it.key()));
        EXPECT_TRUE(usadas.contains(it.key()));
    }
}

/// The word in the Brazilian spelling of 2009 when it is written in the older one: without the
/// diaeresis, the accent of an open diphthong before a vowel ("idéia"), the circumflex of "ôo"
/// and "êem"; empty for any other word.
QString sem_marcas_anteriores(const QString& p)
{
    static const QRegularExpression ditongo(u"([éó])i(?=.*[aeiou])"_s);
    QString r = p;
    r.replace(u'ü', u'u').replace(u"ôo"_s, u"oo"_s).replace(u"êem"_s, u"eem"_s);
    for (auto m = ditongo.match(r); m.hasMatch(); m = ditongo.match(r))
        r.replace(m.capturedStart(1), 1, m.captured(1) == u"é"_s ? u"e"_s : u"o"_s);
    return r == p ? QString() : r;
}

// What the Brazilian-words table reports is Brazilian Portuguese, in the spelling of 2009 or in
// the older one.
TEST_F(ConteudoTabelas, ErrosBrasileirosSaoPalavrasBrasileiras)
{
    EXPECT_EQ(sem_marcas_anteriores(u"idéia"_s), u"ideia"_s);
    EXPECT_EQ(sem_marcas_anteriores(u"herói"_s), QString());
    const auto* t = tabela(u"regras_palavras_brasileiras"_s);
    ASSERT_NE(t, nullptr);
    QStringList falhas;
    for (const auto& r : t->regras) {
        for (const QString& p : r.erro.split(u' ')) {
            const QString reformada = sem_marcas_anteriores(p);
            if (!br->conhece_nome(p) && (reformada.isEmpty() || !br->conhece(reformada))) {
                falhas.append(r.erro);
            }
        }
    }
    EXPECT_TRUE(falhas.isEmpty()) << qPrintable(falhas.join(u'\n'));
}

// A gerund alone is no Brazilian progressive: European Portuguese writes adverbial gerunds
// ("carregando no botão"), so a one-word gerund of the Brazilian-words table (a Brazilian
// verb) is never given "a" + infinitive.
TEST_F(ConteudoTabelas, GerundioSozinhoNaoESugeridoComoProgressivo)
{
    const auto* t = tabela(u"regras_palavras_brasileiras"_s);
    ASSERT_NE(t, nullptr);
    QStringList falhas;
    for (const auto& r : t->regras) {
        if (!r.erro.contains(u' ') && r.erro.endsWith(u"ndo"_s) &&
            (r.sugestao.startsWith(u"a "_s) || r.sugestao.contains(u", a "_s)))
            falhas.append(r.erro + u" -> "_s + r.sugestao);
    }
    EXPECT_TRUE(falhas.isEmpty()) << qPrintable(falhas.join(u'\n'));
}

// The European markers of the verdict are European words, current or of the spelling before
// the agreement (regras_ao), that Brazilian Portuguese spells or names otherwise; none is a
// Brazilian error of the tables (it would count for both sides).
TEST_F(ConteudoTabelas, MarcasEuropeiasSaoPalavrasEuropeias)
{
    QFile f(pasta_tabelas + u"marcas_europeias.tsv"_s);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const auto* brasileiras = tabela(u"regras_palavras_brasileiras"_s);
    ASSERT_NE(brasileiras, nullptr);
    const auto* ao = tabela(u"regras_ao"_s);
    ASSERT_NE(ao, nullptr);
    QSet<QString> erros;
    for (const auto& r : brasileiras->regras)
        erros.insert(r.erro);
    QSet<QString> anteriores;
    for (const auto& r : ao->regras)
        anteriores.insert(r.erro);
    QStringList falhas;
    int marcas = 0;
    for (const QString& linha : QString::fromUtf8(f.readAll()).split(u'\n')) {
        if (linha.isEmpty() || linha.startsWith(u'#'))
            continue;
        ++marcas;
        if ((!pt->conhece(linha) && !anteriores.contains(linha)) || erros.contains(linha))
            falhas.append(linha);
    }
    EXPECT_GT(marcas, 0);
    EXPECT_TRUE(falhas.isEmpty()) << qPrintable(falhas.join(u'\n'));
}

// The build step and the program key the markers alike: each word of the list is found, in any
// case, and no word outside it is.
TEST_F(ConteudoTabelas, MarcasEuropeiasEncontradasPelaChave)
{
    QFile f(pasta_tabelas + u"marcas_europeias.tsv"_s);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QStringList falhas;
    for (const QString& linha : QString::fromUtf8(f.readAll()).split(u'\n')) {
        if (linha.isEmpty() || linha.startsWith(u'#'))
            continue;
        if (!regras::e_marca_europeia(linha) || !regras::e_marca_europeia(linha.toUpper()))
            falhas.append(linha);
    }
    EXPECT_TRUE(falhas.isEmpty()) << qPrintable(falhas.join(u'\n'));
    EXPECT_FALSE(regras::e_marca_europeia(u"vendrolix"));
    EXPECT_FALSE(regras::e_marca_europeia(u""));
}

// The Brazilian spelling markers are no European words, and the program finds each through the
// key, in any case, as Brazilian and not as European.
TEST_F(ConteudoTabelas, MarcasBrasileirasNaoSaoEuropeias)
{
    QFile f(pasta_tabelas + u"marcas_brasileiras.tsv"_s);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QStringList falhas;
    int marcas = 0;
    for (const QString& linha : QString::fromUtf8(f.readAll()).split(u'\n')) {
        if (linha.isEmpty() || linha.startsWith(u'#'))
            continue;
        ++marcas;
        if (pt->conhece(linha) ||
            regras::marca_variante(linha) != regras::MarcaVariante::brasileira ||
            regras::marca_variante(linha.toUpper()) != regras::MarcaVariante::brasileira)
            falhas.append(linha);
    }
    EXPECT_GT(marcas, 0);
    EXPECT_TRUE(falhas.isEmpty()) << qPrintable(falhas.join(u'\n'));
    EXPECT_EQ(regras::marca_variante(u"económico"), regras::MarcaVariante::europeia);
    EXPECT_EQ(regras::marca_variante(u"econômico"), regras::MarcaVariante::brasileira);
    EXPECT_EQ(regras::marca_variante(u"gato"), regras::MarcaVariante::nenhuma);
}

// The word classes of the common-error detectors: every word of each list is found through the
// program's key, in any case; no word of another class is; each compound's joined form and its
// second element are European words.
TEST_F(ConteudoTabelas, ClassesDePalavrasEncontradasPelaChave)
{
    const std::pair<QString, bool (*)(QStringView)> listas[] = {
        {u"nomes"_s, regras::e_nome},
        {u"nomes_masculinos"_s, regras::e_nome_masculino},
        {u"compostos_hifen"_s, regras::e_composto_hifen},
        {u"formas_verbais_de_nomes_m"_s,
         [](QStringView w) { return regras::e_forma_verbal_de_nome(w, false); }},
        {u"formas_verbais_de_nomes_f"_s,
         [](QStringView w) { return regras::e_forma_verbal_de_nome(w, true); }}};
    for (const auto& [nome, contem] : listas) {
        QFile f(pasta_tabelas + nome + u".tsv"_s);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << qPrintable(nome);
        QStringList falhas;
        int palavras = 0;
        for (const QString& linha : QString::fromUtf8(f.readAll()).split(u'\n')) {
            if (linha.isEmpty() || linha.startsWith(u'#'))
                continue;
            ++palavras;
            if (!contem(linha) || !contem(linha.toUpper()) ||
                (nome == u"compostos_hifen"_s &&
                 (!pt->conhece(linha) || !pt->conhece(linha.section(u'-', 1)))))
                falhas.append(linha);
        }
        EXPECT_GT(palavras, 0) << qPrintable(nome);
        EXPECT_TRUE(falhas.isEmpty()) << qPrintable(nome + u": "_s + falhas.join(u'\n'));
    }
    // Verbs, adjectives and words apart are in none of them.
    for (const QString& w : {u"era"_s, u"disse"_s, u"feito"_s, u"necessário"_s, u"sem abrigo"_s})
        EXPECT_FALSE(regras::e_nome_masculino(w) || regras::e_composto_hifen(w)) << qPrintable(w);
    EXPECT_FALSE(regras::e_nome(u"disse"));
    EXPECT_FALSE(regras::e_nome(u""));
}

// A pre-agreement spelling is no longer European Portuguese, and the spelling suggested is.
// Hunspell accepts any hyphenated join of known words, so for an error with a hyphen only
// the suggestion can be checked; nor does it tell a capital, so an error with capitals must be
// its suggestion with capitals.
TEST_F(ConteudoTabelas, GrafiasAnterioresAoAcordo)
{
    QStringList falhas;
    int verificadas = 0;
    for (const QString& nome : {u"regras_ao"_s, u"regras_ao_b"_s, u"regras_ao_c"_s}) {
        const auto* t = tabela(nome);
        ASSERT_NE(t, nullptr) << qPrintable(nome);
        for (const auto& r : t->regras) {
            if (r.sugestao.isEmpty()) {
                continue;
            }
            if (r.erro != r.erro.toLower()) {
                // A capital the agreement dropped ("de Março" -> "de março"): the same words,
                // a capital fewer.
                if (r.sugestao.toLower() != r.erro.toLower() || r.sugestao == r.erro) {
                    falhas.append(nome + u": "_s + r.erro + u" -> "_s + r.sugestao);
                }
            }
            else if (!r.erro.contains(u'-')) {
                ++verificadas;
                bool conhecida = true;
                for (const QString& p : r.erro.split(u' ')) {
                    conhecida = conhecida && pt->conhece_nome(p);
                }
                if (conhecida) {
                    falhas.append(nome + u": "_s + r.erro + u" is still European Portuguese"_s);
                }
            }
            for (const QString& p : palavras_sugestao(r.sugestao)) {
                if (!pt->conhece(p)) {
                    falhas.append(nome + u": "_s + r.erro + u" -> "_s + p);
                }
            }
        }
    }
    EXPECT_GT(verificadas, 0);
    EXPECT_TRUE(falhas.isEmpty()) << qPrintable(falhas.join(u'\n'));
}

// A word a rule calls wrongly accented is no European word as written (nor a name).
TEST_F(ConteudoTabelas, AcentosErradosNaoSaoPalavrasEuropeias)
{
    QStringList falhas;
    for (const QString& nome : {u"regras_falta_acentuacao"_s, u"regras_falta_acentuacao_c"_s}) {
        const auto* t = tabela(nome);
        ASSERT_NE(t, nullptr) << qPrintable(nome);
        for (const auto& r : t->regras) {
            if (r.tipo == u"txt_tipo_acento_c"_s && !r.erro.contains(u' ') &&
                pt->conhece_nome(r.erro)) {
                falhas.append(nome + u": "_s + r.erro);
            }
        }
    }
    EXPECT_TRUE(falhas.isEmpty()) << qPrintable(falhas.join(u'\n'));
}

} // namespace
