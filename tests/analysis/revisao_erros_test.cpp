/*
 * Checks how re-checking one edited subtitle keeps, moves or drops the rows of the error list.
 * Also checks how the ignore-once, ignore-always and ignore-all actions remove rows and pick the
 * next selection. Revisao loads a document and its rows into a ListaErros. Its rever method runs
 * erros_check_pos for one subtitle and renders each row as "subtitle@position=word", so whole
 * lists compare as strings. Positions are 1-based character offsets into the raw subtitle, tags
 * and braces included.
 */
#include "analysis/revisao_erros.h"
#include "services/ficheiros.h"
#include "services/morvanti_scrambler.h"
#include "textos/analise.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

using analise::Ocorrencia;

// Turns off the detector flags set here, so a re-check only re-locates the rows it is given;
// DetectoresCorremDeNovoMesmoSemLinhas turns one back on.
analise::OpcoesAnalise sem_detectores()
{
    analise::OpcoesAnalise o;
    o.chkEspacosDesnecessarios = o.chkErrosOCR = o.chkTraduAuto = o.chkLineDetect = false;
    o.chkRemoverEspacosEntreNr = o.chkNrMisturadosLetras = o.chkAcentosErrados = false;
    o.chkSubstituirPeliculas = o.cbErrosPercent = o.chkOutrosErros = false;
    return o;
}

Ocorrencia regra(const QString& linha, const QString& posicao, const QString& erro)
{
    // Subtitle and position arrive as zero-padded text and go through toInt, so "0010" becomes 10;
    // formatar_posicao gives the padded form back in rever.
    return {linha.toInt(), posicao.toInt(), u"Erro comum: "_s, erro, u"x"_s};
}

struct Revisao {
    QStringList legendas;
    analise::OpcoesAnalise opcoes = sem_detectores();
    analise::ParesMaiusculas pares;
    analise::ListaErros lista;

    // The document is set first and the rows after it. A stale key is planted so each case can see
    // at the end that the re-check leaves chaves_erros empty.
    Revisao(QStringList textos, const QList<Ocorrencia>& linhas) : legendas(std::move(textos))
    {
        lista.definir_documento(legendas, QString::number(legendas.size()));
        lista.substituir_linhas(linhas);
        lista.substituir_chaves({u"chave antiga"_s});
    }

    QStringList rever(int legenda, std::optional<QString> anterior = std::nullopt)
    {
        // anterior is the subtitle's previous text; when it is left empty, the rows of that
        // subtitle are searched for again in the current text.
        analise::erros_check_pos(lista, {legenda, legendas, opcoes, pares, std::move(anterior)});
        QStringList r;
        for (const auto& l : lista.linhas())
            r << lista.texto_linha(l.linha) + u'@' + analise::formatar_posicao(l.posicao) + u'=' +
                     l.palavra_erro;
        return r;
    }
};

TEST(RevisaoErros, LinhaSegueOErroOuSai)
{
    // The rows on subtitles 1 and 3 must come through every case unchanged; only the two rows of
    // subtitle 2 move or go.
    const QList<Ocorrencia> linhas = {
        regra(u"1"_s, u"0001"_s, u"x"_s), regra(u"2"_s, u"0003"_s, u"trem"_s),
        regra(u"2"_s, u"0010"_s, u"voce"_s), regra(u"3"_s, u"0001"_s, u"y"_s)};

    // Worked cases: in "O trem e voce." the t of "trem" is at index 2, so position 3, and "voce"
    // is at index 9, so position 10. In "O <i>trem</i> e voce velho." the tag counts, giving 6 and
    // 17. In "voce e o trem", "trem" is found at 10 and the search for "voce" goes on from there,
    // so its row is dropped.
    const struct {
        const char* nome;
        QString texto;
        QStringList esperado;
    } casos[] = {
        {"sem mudanca de posicao",
         u"O trem e voce."_s,
         {u"1@0001=x"_s, u"2@0003=trem"_s, u"2@0010=voce"_s, u"3@0001=y"_s}},
        {"corrigido sai", u"O comboio e voce."_s, {u"1@0001=x"_s, u"2@0013=voce"_s, u"3@0001=y"_s}},
        {"corrigido mas existe mais a frente",
         u"O comboio, o trem|e voce"_s,
         {u"1@0001=x"_s, u"2@0014=trem"_s, u"2@0021=voce"_s, u"3@0001=y"_s}},
        {"maiusculas contam como minusculas",
         u"TREM e VOCE"_s,
         {u"1@0001=x"_s, u"2@0001=trem"_s, u"2@0008=voce"_s, u"3@0001=y"_s}},
        {"etiquetas de italico",
         u"O <i>trem</i> e voce velho."_s,
         {u"1@0001=x"_s, u"2@0006=trem"_s, u"2@0017=voce"_s, u"3@0001=y"_s}},
        {"chavetas",
         u"{\\an8}O trem e voce"_s,
         {u"1@0001=x"_s, u"2@0009=trem"_s, u"2@0016=voce"_s, u"3@0001=y"_s}},
        {"parenteses retos e barra",
         u"[trem] e/voce"_s,
         {u"1@0001=x"_s, u"2@0002=trem"_s, u"2@0010=voce"_s, u"3@0001=y"_s}},
        {"a procura segue do ultimo achado",
         u"voce e o trem"_s,
         {u"1@0001=x"_s, u"2@0010=trem"_s, u"3@0001=y"_s}},
    };

    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        Revisao r({u"x"_s, c.texto, u"y"_s}, linhas);
        EXPECT_EQ(r.rever(2), c.esperado);
        EXPECT_TRUE(r.lista.chaves_erros().isEmpty());
    }
}

TEST(RevisaoErros, TextoSemMudancaGuardaAsLinhas)
{
    const QString texto = u"[trem] azul"_s;
    const QList<Ocorrencia> linhas = {regra(u"1"_s, u"0002"_s, u"trem"_s)};
    {
        Revisao r({texto}, linhas);
        // With the same previous and current text, the row keeps position 2.
        EXPECT_EQ(r.rever(1, texto), QStringList{u"1@0002=trem"_s});
    }
    {
        // Edited: searched again in the forms the run searched, where "[" is a space.
        Revisao r({texto}, linhas);
        EXPECT_EQ(r.rever(1, u"[trem]  azul"_s), QStringList{u"1@0002=trem"_s});
    }
}

TEST(RevisaoErros, OutroErroDaLegendaSobreviveAEdicao)
{
    // "nova" edited to "velha": the row of the word in italics stays.
    Revisao r({u"<i>geladeira</i> velha"_s}, {regra(u"1"_s, u"0004"_s, u"geladeira"_s)});
    // Position 4 counts "<i>" as three characters before the "g".
    EXPECT_EQ(r.rever(1, u"<i>geladeira</i> nova"_s), QStringList{u"1@0004=geladeira"_s});
}

TEST(RevisaoErros, DetectoresCorremDeNovoMesmoSemLinhas)
{
    // The two spaces after "Olá" are what the unnecessary-spaces detector finds once it is
    // enabled.
    Revisao r({u"Olá  mundo."_s, u"Sim."_s}, {});
    EXPECT_TRUE(r.rever(1).isEmpty());
    r.opcoes.chkEspacosDesnecessarios = true;
    const QStringList achados = r.rever(1);
    ASSERT_EQ(achados.size(), 1);
    EXPECT_TRUE(achados.first().startsWith(u"1@"_s));
    // A second re-check finds the same row again instead of adding a copy.
    EXPECT_EQ(r.rever(1), achados);
    // Passing an unchanged previous text still runs the detectors and still gives the one row.
    EXPECT_EQ(r.rever(1, u"Olá  mundo."_s), achados);
    EXPECT_EQ(r.lista.linhas().first().sugestao, u"Apagar Espaços"_s);
}

TEST(RevisaoErros, LegendaZeroContaComoPrimeira)
{
    Revisao r({u"O comboio."_s}, {regra(u"1"_s, u"0003"_s, u"trem"_s)});
    // Subtitle 0 is treated as subtitle 1, so the row for "trem", which is absent from "O
    // comboio.", is dropped.
    EXPECT_TRUE(r.rever(0).isEmpty());
}

QList<Ocorrencia> tres_linhas()
{
    // Two rows share the word "a" (on subtitles 1 and 2) and one holds "b", so removing by word
    // can take two rows at once.
    return {regra(u"1"_s, u"0001"_s, u"a"_s), regra(u"1"_s, u"0003"_s, u"b"_s),
            regra(u"2"_s, u"0001"_s, u"a"_s)};
}

TEST(RevisaoErros, IgnorarUmErro)
{
    QList<Ocorrencia> linhas = tres_linhas();
    QStringList guardados;
    // Records what the store receives: subtitle, padded position and word. It always accepts.
    const auto guardar = [&](int l, int p, const QString& e) {
        guardados << QString::number(l) + analise::formatar_posicao(p) + e;
        return true;
    };
    // Index -1 selects nothing: the call succeeds with no new selection and the list keeps its 3
    // rows.
    const auto nada = analise::ignorar_erro(linhas, -1, guardar);
    ASSERT_TRUE(nada.ok());
    EXPECT_FALSE(nada.valor());
    EXPECT_EQ(linhas.size(), 3);

    // Ignoring the last row (subtitle 2, "a") stores "20001a" and selects index 1.
    const auto ultimo = analise::ignorar_erro(linhas, 2, guardar);
    ASSERT_TRUE(ultimo.ok());
    EXPECT_EQ(ultimo.valor(), std::optional<qsizetype>(1)); // the last row now
    EXPECT_EQ(guardados, QStringList{u"20001a"_s});

    // When the store refuses, the call fails and row 0 stays, leaving 2 rows.
    const auto falha =
        analise::ignorar_erro(linhas, 0, [](int, int, const QString&) { return false; });
    EXPECT_FALSE(falha.ok());
    EXPECT_EQ(linhas.size(), 2); // the row stays when the store refused it
}

TEST(RevisaoErros, IgnorarSempreEscreveAListaEApagaTodas)
{
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    const QString raiz = pasta.path() + u'/';
    QList<Ocorrencia> linhas = tres_linhas();
    QStringList ignoradas;
    // Ignoring row 2, word "a", removes both "a" rows, selects "b" at index 0 and adds "a" once to
    // the ignored list.
    const auto r = analise::ignorar_sempre(linhas, 2, ignoradas, raiz);
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(linhas.size(), 1);
    EXPECT_EQ(linhas.first().palavra_erro, u"b"_s);
    EXPECT_EQ(r.valor(), std::optional<qsizetype>(0));
    EXPECT_EQ(ignoradas, QStringList{u"a"_s});
    ASSERT_TRUE(analise::ignorar_sempre(linhas, 0, ignoradas, raiz).ok());
    const QString ficheiro =
        raiz + servicos::descodificar_literal(textos::txt_ficheiro_ignorar_sempre);
    // Each ignored word is on its own CRLF-ended line, in the order the words were added.
    EXPECT_EQ(servicos::ler_ficheiro(ficheiro).valor(), QByteArray("a\r\nb\r\n"));

    QList<Ocorrencia> outras = tres_linhas();
    QStringList nenhuma;
    // With a folder that does not exist the write fails, and neither the rows nor the ignored list
    // change.
    const auto falha = analise::ignorar_sempre(outras, 0, nenhuma, raiz + u"falta/"_s);
    EXPECT_FALSE(falha.ok());
    EXPECT_EQ(outras.size(), 3);
    EXPECT_TRUE(nenhuma.isEmpty());
}

TEST(RevisaoErros, IgnorarTodosEscolheASeguinte)
{
    // With rows a, b, a: index 0 removes both "a" rows and clears the selection. Index 1 removes
    // "b" and selects row 0, the one before it. Index 2 also leaves only "b", and since index 1
    // would be past the end, the last row, 0, is chosen.
    const struct {
        const char* nome;
        qsizetype i;
        std::optional<qsizetype> seleccao;
    } casos[] = {
        {"primeira apaga a seleccao", 0, std::nullopt},
        {"do meio escolhe a anterior", 1, 0},
        {"alem do fim escolhe a ultima", 2, 0},
    };

    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        QList<Ocorrencia> linhas = tres_linhas();
        QStringList ignoradas;
        EXPECT_EQ(analise::ignorar_todos(linhas, c.i, ignoradas), c.seleccao);
    }
}

} // namespace
