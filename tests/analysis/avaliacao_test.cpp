// The evaluation set: European and Brazilian subtitles through the quiet run and through the
// examination with the boxes of a fresh settings file.
#include "analysis/execucao_silenciosa.h"
#include "analysis/motor_analise.h"
#include "analysis/preparacao_analise.h"
#include "analysis/veredicto.h"
#include "colunas_documento.h"
#include "exame_teste.h"
#include "legendas/abrir_legenda.h"
#include "relator_gravador.h"
#include "rules/assinaturas.h"
#include "services/codificacao_texto.h"
#include "services/ficheiros.h"
#include "services/funcoes_texto.h"
#include "textos/analise.h"
#include "textos/regras.h"

#include <QDir>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <QTemporaryDir>
#include <QTime>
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
    for (const QString& legenda : colunas::texto(aberto.valor())) {
        for (auto it = palavra.globalMatch(legenda); it.hasNext(); it.next())
            ++total;
    }
    return total;
}

/// The verdict of a run that found many Brazilian words and nothing else.
QString veredicto_brasileiro()
{
    constexpr int muitas = 1000;
    return analise::calcular_veredicto({0, muitas, 0, muitas, muitas, muitas}).texto_resultado;
}

/// Files of a folder that the quiet run does not call Brazilian, with the Brazilian words found.
QStringList sem_veredicto_brasileiro(const QStringList& ficheiros)
{
    QStringList falhados;
    for (const QString& ficheiro : ficheiros) {
        const Exame exame = examinar(ficheiro);
        if (exame.veredicto != veredicto_brasileiro())
            falhados << QDir(ficheiro).dirName() + u": "_s +
                            QStringList(exame.brasileiras.values()).join(u", "_s);
    }
    return falhados;
}

// Real Brazilian text has fewer Brazilian words per subtitle than the dialogue written for the
// set; its verdict must still be Brazilian, in film dialogue and in short software messages
// (the translation catalogs) alike.
TEST(Avaliacao, LegendasBrasileirasTemVeredictoBrasileiro)
{
    constexpr qsizetype minimo_por_cento = 97;
    for (const QString& pasta : {u"brasileiro"_s, u"catalogos/brasileiro"_s}) {
        SCOPED_TRACE(pasta.toStdString());
        const QStringList ficheiros = legendas_da_pasta(pasta);
        ASSERT_FALSE(ficheiros.isEmpty());
        const QStringList falhados = sem_veredicto_brasileiro(ficheiros);
        const qsizetype brasileiros = ficheiros.size() - falhados.size();
        RecordProperty(pasta.toStdString(),
                       (QString::number(brasileiros) + u'/' + QString::number(ficheiros.size()))
                           .toStdString());
        EXPECT_GE(brasileiros * 100, minimo_por_cento * ficheiros.size())
            << falhados.join(u"\n"_s).toStdString();
    }
}

// No European file is called Brazilian, and Brazilian findings stay rare: at most one per 1,000
// words over the whole set, and at most two per 1,000 in any file of film dialogue (a short
// catalog file may hold a Brazilian word its translator let in).
TEST(Avaliacao, LegendasEuropeiasNuncaBrasileirasEQuaseSemPalavrasBrasileiras)
{
    constexpr qsizetype maximo_por_mil = 1;
    constexpr qsizetype maximo_por_mil_dialogo = 2;
    const QStringList dialogo = legendas_da_pasta(u"europeu"_s);
    const QStringList ficheiros = dialogo + legendas_da_pasta(u"catalogos/europeu"_s);
    ASSERT_FALSE(dialogo.isEmpty());
    qsizetype total_palavras = 0;
    QStringList achados;
    for (const QString& ficheiro : ficheiros) {
        const std::string nome = QDir(ficheiro).dirName().toStdString();
        SCOPED_TRACE(nome);
        const Exame exame = examinar(ficheiro);
        const qsizetype palavras = contar_palavras(ficheiro);
        EXPECT_FALSE(exame.veredicto.isEmpty());
        EXPECT_NE(exame.veredicto, veredicto_brasileiro());
        EXPECT_GT(palavras, 0);
        if (dialogo.contains(ficheiro)) {
            EXPECT_LE(exame.brasileiras.size() * 1000, maximo_por_mil_dialogo * palavras)
                << exame.brasileiras.size() << " palavras brasileiras em " << palavras << ": "
                << exame.linhas_chave.join(u"\n"_s).toStdString();
        }
        total_palavras += palavras;
        for (const QString& erro : exame.brasileiras)
            achados << QDir(ficheiro).dirName() + u": "_s + erro;
    }
    RecordProperty(
        "achados",
        (QString::number(achados.size()) + u'/' + QString::number(total_palavras)).toStdString());
    EXPECT_LE(achados.size() * 1000, maximo_por_mil * total_palavras)
        << achados.join(u"\n"_s).toStdString();
}

/// A SubRip file in `pasta` holding `legendas` in order, one second each.
QString escrever_filme(const QTemporaryDir& pasta, const QStringList& legendas)
{
    QString srt;
    for (qsizetype i = 0; i < legendas.size(); ++i) {
        const QString inicio = QTime(0, 0).addSecs(static_cast<int>(i)).toString(u"HH:mm:ss"_s);
        srt += QString::number(i + 1) + u"\r\n"_s + inicio + u",000 --> "_s + inicio +
               u",900\r\n"_s + QString(legendas[i]).replace(u'|', u"\r\n"_s) + u"\r\n\r\n"_s;
    }
    const QString ficheiro = pasta.filePath(u"filme.srt"_s);
    EXPECT_TRUE(servicos::guardar_ficheiro(ficheiro, srt.toUtf8()).ok());
    return ficheiro;
}

/// The subtitles of every file of a folder of the set, joined in name order.
QStringList legendas_juntas(const QString& pasta)
{
    QStringList legendas;
    for (const QString& ficheiro : legendas_da_pasta(pasta)) {
        const auto aberto = analise::AbrirFicheiroLegenda(ficheiro, analise::OpcoesAbertura{});
        if (aberto)
            legendas += colunas::texto(aberto.valor());
    }
    return legendas;
}

// A film-length European text with a handful of Brazilian slips is European with some
// Brazilian words; a fixed count of distinct words would call it Brazilian. The Brazilian
// dialogue joined into a film stays Brazilian.
TEST(Avaliacao, FilmeEuropeuComDeslizesBrasileirosEEuropeu)
{
    const QStringList deslizes{u"Apanhei o trem."_s,         u"O ônibus atrasou."_s,
                               u"A geladeira está vazia."_s, u"Liga para o celular."_s,
                               u"Uma xícara de chá."_s,      u"Comeu o sorvete."_s,
                               u"Bebeu o suco."_s,           u"Falta o cardápio."_s};
    QStringList europeias = legendas_juntas(u"europeu"_s);
    ASSERT_GT(europeias.size(), 1000);
    for (qsizetype i = 0; i < deslizes.size(); ++i)
        europeias.insert((i + 1) * europeias.size() / (deslizes.size() + 1), deslizes[i]);

    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    const Exame europeu = examinar(escrever_filme(pasta, europeias));
    EXPECT_GE(europeu.brasileiras.size(), deslizes.size());
    EXPECT_EQ(europeu.veredicto, u"Resultado: "_s + texto(textos::txt_veredicto_europeu));

    const Exame brasileiro = examinar(escrever_filme(pasta, legendas_juntas(u"brasileiro"_s)));
    EXPECT_EQ(brasileiro.veredicto, veredicto_brasileiro());
}

/// The rows that "Examinar" lists for `ficheiro` with the boxes of a fresh settings file.
QList<analise::Ocorrencia> exame_por_omissao(const QString& ficheiro)
{
    return analise::teste::examinar_ficheiro(ficheiro).linhas;
}

// The rule types that ask the user about style, not about an error: sentence constructions to
// review ("tenho que", "a gente vai"), the gerund and the third-person address. European
// speakers write all three.
TEST(Avaliacao, ExamePorOmissaoDeLegendasEuropeiasSoListaQuestoesDeEstilo)
{
    const QSet<QString> estilo{texto(textos::txt_tipo_const_frase),
                               texto(textos::txt_tipo_gerundio), texto(textos::txt_tipo_3pessoa)};
    const QStringList ficheiros = legendas_da_pasta(u"europeu"_s);
    ASSERT_FALSE(ficheiros.isEmpty());
    for (const QString& ficheiro : ficheiros) {
        const std::string nome = QDir(ficheiro).dirName().toStdString();
        SCOPED_TRACE(nome);
        QStringList fora_do_estilo;
        for (const analise::Ocorrencia& l : exame_por_omissao(ficheiro)) {
            if (!estilo.contains(l.mensagem_erro))
                fora_do_estilo << QString::number(l.linha) + u' ' + QString::number(l.posicao) +
                                      u' ' + l.mensagem_erro + u'[' + l.palavra_erro + u"] -> "_s +
                                      l.sugestao;
        }
        EXPECT_TRUE(fora_do_estilo.isEmpty()) << fora_do_estilo.join(u"\n"_s).toStdString();
    }
}

/// The errors listed for each subtitle of a SubRip file holding `legendas`, examined with the
/// boxes of a fresh settings file.
QList<QStringList> erros_por_legenda(const QStringList& legendas)
{
    QTemporaryDir pasta;
    EXPECT_TRUE(pasta.isValid());
    QString srt;
    for (qsizetype i = 0; i < legendas.size(); ++i)
        srt += QString::number(i + 1) + u"\r\n00:00:0"_s + QString::number(i % 9) +
               u",000 --> 00:00:0"_s + QString::number(i % 9) + u",500\r\n"_s + legendas[i] +
               u"\r\n\r\n"_s;
    const QString ficheiro = pasta.filePath(u"frases.srt"_s);
    EXPECT_TRUE(servicos::guardar_ficheiro(ficheiro, srt.toUtf8()).ok());
    QList<QStringList> erros(legendas.size());
    for (const analise::Ocorrencia& l : exame_por_omissao(ficheiro))
        erros[l.linha - 1] << l.palavra_erro;
    return erros;
}

// Correct European phrases that rules or detectors used to flag, beside the Brazilian forms
// that must still be flagged.
TEST(Avaliacao, FrasesEuropeiasSemAchadosEBrasileirasComAchados)
{
    const struct {
        QString frase;
        QString erros; ///< the errors listed, joined by ", "
    } casos[] = {
        {u"Não me diga!"_s, {}},
        {u"Nunca me liga."_s, {}},
        {u"Quem me dá uma ajuda?"_s, {}},
        {u"Me diga uma coisa."_s, u"Me diga"_s},
        {u"Toda a gente vai à festa."_s, {}},
        {u"A gente vai à festa."_s, u"a gente vai"_s},
        {u"Toda a gente se vê na festa."_s, {}},
        {u"Ele não se liga a ninguém."_s, {}},
        {u"Se liga no que eu digo."_s, u"se liga"_s},
        {u"Nenhum de nós está bem."_s, {}},
        {u"Para nós foi difícil."_s, {}},
        {u"Cada um de nós tem medo."_s, {}},
        {u"E nós vai contigo?"_s, u"nós vai"_s},
        {u"Mandaram um SOS."_s, {}},
        {u"A norma ISO do fabrico."_s, {}},
        {u"É melhor porem o casaco."_s, {}},
        {u"Estuda biologia celular."_s, {}},
        {u"Perdi o celular."_s, u"celular"_s},
        {u"A nossa casa tem relva."_s, {}},
        {u"Uma bala perdida."_s, {}},
        {u"A ligação caiu."_s, {}},
        {u"Não há prova."_s, {}},
        {u"Levo o fato de banho."_s, {}},
        {u"Puxa a corda."_s, {}},
        {u"Só um grama de ouro."_s, {}},
        {u"Caiu na calçada."_s, {}},
        {u"Valeu a pena."_s, {}},
        {u"Volto antes da hora de almoço."_s, {}},
        {u"Vemo-nos (à noite)."_s, {}},
        {u"Apanhei trânsito na A4."_s, {}},
    };

    QStringList frases;
    for (const auto& c : casos)
        frases << c.frase;
    const QList<QStringList> erros = erros_por_legenda(frases);
    for (qsizetype i = 0; i < frases.size(); ++i) {
        SCOPED_TRACE(frases[i].toStdString());
        EXPECT_EQ(erros[i].join(u", "_s), casos[i].erros);
    }
}

} // namespace
