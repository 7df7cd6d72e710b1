/*
 * Drives the subtitle readers with line lists and one fixture file, then checks the columns they
 * fill in a Documento. GetSubtitleType names the format from the first lines. analisar_srt and
 * analisar_sub fill the number, start, end and text columns and return a LeituraLegendas whose
 * estado is lida, poucas_entradas or entrada_invalida. srt_simples builds the well-formed SubRip
 * lines that most cases start from, and many cases patch single lines of it by index. Other tests
 * cover the accumulated rule text, the warnings of verificar_formato_legenda, a write-and-read
 * round trip and two small helpers.
 */
#include "colunas_documento.h"
#include "legendas/abrir_legenda.h"
#include "legendas/documento.h"
#include "legendas/escritores_legenda.h"
#include "legendas/leitores_legenda.h"
#include "services/ficheiros.h"
#include "services/morvanti_scrambler.h"
#include "services/normalizacao.h"
#include "textos/legendas.h"

#include <QStringList>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

using analise::Documento;
using analise::LeituraLegendas;
using Estado = analise::LeituraLegendas::Estado;

const QString tempo1 = u"00:00:01,000 --> 00:00:02,000"_s;
// Decoded once, before any test runs; it is the reader's placeholder for a blank text line, which
// must never reach a column and must be dropped in any letter case when a file holds it.
const QString linha_vazia = servicos::descodificar_literal(textos::txt_linha_vazia);

/// Lines of a SubRip file with `n` one-line entries "t1" ... "tn".
QStringList srt_simples(int n)
{
    QStringList linhas;
    for (int i = 1; i <= n; ++i) {
        // A blank line goes before every entry but the first, so n entries make 4n-1 lines. Entry
        // i's number sits at index 4*(i-1) and its time line at 4*(i-1)+1, the indices later tests
        // patch.
        if (i > 1) {
            linhas << QString();
        }
        // Entry i uses second i, so entry 3 is "3", "00:00:03,000 --> 00:00:03,500", "t3".
        linhas << QString::number(i) << u"00:00:0%1,000 --> 00:00:0%1,500"_s.arg(i)
               << u"t%1"_s.arg(i);
    }
    return linhas;
}

// One sniffing case: a name for the trace, the file's first lines, and the expected format name,
// which is empty when no format is recognised.
struct CasoSniffer {
    const char* nome;
    QStringList linhas;
    QString esperado;
};

TEST(GetSubtitleType, NomeiaOFormatoPelasPrimeirasLinhas)
{
    // Leading blank lines are skipped. A number line, even "0x1F", before a time line means
    // SubRip, but "-1" does not, and a time line with no number before it is not SubRip. A line
    // opening with a brace means MicroDVD, but when it holds commas it needs two closed frame
    // groups with digits, as in "{10}{15}Sim, mas tu, agora". An empty list names nothing.
    const CasoSniffer casos[] = {
        {"numero", {u"1"_s, tempo1, u"Olá"_s}, u"SRT"_s},
        {"linhas em branco antes", {u""_s, u"  "_s, u"1"_s, tempo1, u"Olá"_s}, u"SRT"_s},
        {"hexadecimal", {u"0x1F"_s, tempo1}, u"SRT"_s},
        {"menos um", {u"-1"_s, tempo1, u"Olá"_s}, u""_s},
        {"microdvd", {u"{10}{20}Olá|tu"_s, u"{30}{40}x"_s}, u"SUB"_s},
        {"chaveta sem numeros", {u"{a}b"_s, u"x"_s}, u"SUB"_s},
        {"microdvd com virgulas a oito", {u"{10}{15}Sim, mas tu, agora"_s, u"x"_s}, u"SUB"_s},
        {"microdvd com brancos", {u"   {10}{15}Olá"_s, u"x"_s}, u"SUB"_s},
        {"microdvd sem algarismos no segundo quadro",
         {u"{10}{}Sim, mas tu, agora"_s, u"x"_s},
         u""_s},
        {"microdvd com quadro por fechar", {u"{10}{15Sim, mas tu, agora"_s, u"x"_s}, u""_s},
        {"virgulas a oito sem molduras", {u"{x}Sim, mas tu, agora"_s, u"x"_s}, u""_s},
        {"tempo sem numero", {tempo1, u"Olá"_s}, u""_s},
        {"cabecalho subviewer", {u"[INFORMATION]"_s, u"x"_s}, u""_s},
        {"texto", {u"Olá"_s, u"mundo"_s}, u""_s},
        {"vazia", {}, u""_s},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(analise::GetSubtitleType(c.linhas), c.esperado);
    }
}

// Expected start, end and text columns, compared against the colunas:: accessors of the same
// names.
struct Colunas {
    QStringList inicio;
    QStringList final_;
    QStringList texto;
};

struct CasoSrt {
    const char* nome;
    QStringList linhas;
    Colunas esperado; ///< only the first entries are compared
};

TEST(AnalisarSrt, CasosDoFormato)
{
    const QString fim = u"00:00:02,000"_s;
    const QString ini = u"00:00:01,000"_s;
    // Appends resto to a copy of cabeca, so each case is its own head followed by the shared tail.
    auto com = [](QStringList cabeca, const QStringList& resto) { return cabeca << resto; };
    // Index 3 of srt_simples(5) is the blank after entry 1, so every case ends in at least five
    // entries and reads as lida; cauda.mid(1) drops that blank.
    const QStringList cauda = srt_simples(5).mid(3); // blank, entries 2..5
    // Text lines join with '|'. A blank line inside or at the start of the text stays as an empty
    // segment ("a||b", "|b"), a written '|' becomes U+2223, a leading '-' gains a space, and
    // leading blanks go while trailing ones stay. A digit line followed by a time line starts an
    // entry even with no blank before it, while "7" followed by a blank stays text. Junk after the
    // end time stays in the end column.
    const CasoSrt casos[] = {
        {"linha em branco dentro do texto",
         com({u"1"_s, tempo1, u"a"_s, u""_s, u"b"_s}, cauda),
         {{ini}, {fim}, {u"a||b"_s}}},
        {"texto comeca por linha em branco",
         com({u"1"_s, tempo1, u""_s, u"b"_s}, cauda),
         {{ini}, {fim}, {u"|b"_s}}},
        {"linha em branco antes de um algarismo no inicio do texto",
         com({u"1"_s, tempo1, u""_s, u"7"_s}, cauda),
         {{ini}, {fim}, {u"|7"_s}}},
        {"linha em branco antes de um algarismo no meio do texto",
         com({u"1"_s, tempo1, u"a"_s, u""_s, u"7"_s}, cauda),
         {{ini}, {fim}, {u"a||7"_s}}},
        {"entrada sem texto seguida de outra",
         com({u"1"_s, tempo1, u""_s}, cauda),
         {{ini}, {fim}, {u""_s}}},
        {"duas linhas em branco entre entradas",
         com({u"1"_s, tempo1, u"a"_s, u""_s}, cauda),
         {{ini}, {fim}, {u"a|"_s}}},
        {"entradas sem linha em branco guardam a ultima linha",
         com({u"1"_s, tempo1, u"a"_s, u"b"_s}, cauda.mid(1)),
         {{ini, u"00:00:02,000"_s}, {fim, u"00:00:02,500"_s}, {u"a|b"_s, u"t2"_s}}},
        {"numero que e_digito recusa",
         com({u"1"_s, tempo1, u"a"_s, u""_s, u"10"_s, tempo1, u"b"_s}, cauda),
         {{ini, ini}, {fim, fim}, {u"a"_s, u"b"_s}}},
        {"brancos iniciais caem e os finais ficam",
         com({u"1"_s, tempo1 + u" X1:9"_s, u"   a  "_s}, cauda),
         {{ini}, {u"00:00:02,000 X1:9"_s}, {u"a  "_s}}},
        {"linha em branco antes da primeira entrada",
         com({u""_s, u"1"_s, tempo1, u"a"_s}, cauda),
         {{ini}, {fim}, {u"a"_s}}},
        {"travessoes espacados",
         com({u"1"_s, tempo1, u"-Olá"_s, u"-Adeus"_s}, cauda),
         {{ini}, {fim}, {u"- Olá|- Adeus"_s}}},
        {"linha de tempo com branco inicial",
         com({u"1"_s, u"  "_s + tempo1 + u" "_s, u"a"_s}, cauda),
         {{ini}, {fim}, {u"a"_s}}},
        {"seta dentro do texto",
         com({u"1"_s, tempo1, u"a --> b"_s, u"c"_s}, cauda),
         {{ini}, {fim}, {u"a --> b|c"_s}}},
        {"seta sem tempos antes do tempo",
         com({u"1"_s, u"--> nada"_s, tempo1, u"a"_s}, cauda),
         {{ini}, {fim}, {u"a"_s}}},
        {"barra escrita no texto",
         com({u"1"_s, tempo1, u"a | b"_s, u"|c"_s}, cauda),
         {{ini}, {fim}, {u"a \u2223 b|\u2223c"_s}}},
        {"duas linhas em branco antes da primeira entrada",
         com({u""_s, u""_s, u"1"_s, tempo1, u"a"_s}, cauda),
         {{ini}, {fim}, {u"a"_s}}},
        {"marca de linha vazia escrita no ficheiro, noutra caixa",
         com({u"1"_s + linha_vazia.toUpper(), tempo1, u"a"_s + linha_vazia.toUpper() + u"b"_s},
             cauda),
         {{ini}, {fim}, {u"ab"_s}}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        Documento doc;
        // The empty options are the defaults: the rule text is accumulated and no format warnings
        // are made.
        const LeituraLegendas r = analise::analisar_srt(c.linhas, doc, {});
        EXPECT_EQ(r.estado, Estado::lida);
        // Every entry gets all three columns, including the entries that are not compared.
        EXPECT_EQ(colunas::texto(doc).size(), colunas::inicio(doc).size());
        EXPECT_EQ(colunas::final_(doc).size(), colunas::inicio(doc).size());
        // Only the first n entries are compared, n being the count of expected texts; the rest
        // come from cauda.
        const qsizetype n = c.esperado.texto.size();
        EXPECT_EQ(colunas::inicio(doc).mid(0, n), c.esperado.inicio);
        EXPECT_EQ(colunas::final_(doc).mid(0, n), c.esperado.final_);
        EXPECT_EQ(colunas::texto(doc).mid(0, n), c.esperado.texto);
        // The tail still parses after each odd head, so the last text is always entry 5's.
        EXPECT_EQ(colunas::texto(doc).last(), u"t5"_s);
        // The reader's placeholder of a text blank line never reaches a column.
        for (const QStringList& coluna : {colunas::numero(doc), colunas::inicio(doc),
                                          colunas::final_(doc), colunas::texto(doc)}) {
            EXPECT_FALSE(coluna.join(u'\n').contains(linha_vazia, Qt::CaseInsensitive));
        }
        // No case has a bad time line, so none is recorded.
        EXPECT_TRUE(doc.linhas_tempo_ilegiveis.isEmpty());
    }
}

// A blank first text line stays, before a one-digit line and in the last entry too; written
// back by the SubRip writer and read again, every text is the same.
TEST(AnalisarSrt, PrimeiraLinhaEmBrancoFica)
{
    const auto dados = servicos::ler_ficheiro(QStringLiteral(VX_FIXTURES "/") +
                                              u"srt_linha_vazia_inicial_utf8_bom.srt"_s);
    ASSERT_TRUE(dados.ok());
    const auto doc = analise::carregar_legenda(*dados, u"a.srt"_s, {});
    ASSERT_TRUE(doc.ok()) << doc.erro().mensagem.toStdString();
    // A blank first text line is kept before the digit lines "7" and "1984" and in the last entry.
    EXPECT_EQ(colunas::texto(*doc),
              (QStringList{u"|7"_s, u"|1984"_s, u"Bom dia."_s, u"Até logo!"_s, u"|Adeus."_s}));

    // processar_srt turns the document back into SubRip lines, and codificar_linhas encodes them
    // in the encoding found on loading, so reading them again tests that the blank first lines
    // survive the writer.
    const auto bytes =
        analise::codificar_linhas(analise::processar_srt(*doc), doc->codificacao_legenda);
    ASSERT_TRUE(bytes.ok());
    const auto relido = analise::carregar_legenda(*bytes, u"a.srt"_s, {});
    ASSERT_TRUE(relido.ok());
    EXPECT_EQ(colunas::texto(*relido), colunas::texto(*doc));

    // The last entry alone, from lines.
    QStringList linhas = srt_simples(4);
    // Entry 5 is a blank text line then "7", with nothing after it, so the end of input must not
    // drop the blank.
    linhas << QString() << u"5"_s << tempo1 << QString() << u"7"_s;
    Documento ultimo;
    ASSERT_EQ(analise::analisar_srt(linhas, ultimo, {}).estado, Estado::lida);
    EXPECT_EQ(colunas::texto(ultimo).last(), u"|7"_s);
}

TEST(AnalisarSrt, UltimaLinhaSoDeBrancosCaiComoOEscritorAEscreve)
{
    // One case; a failed step ends that case only.
    const auto ler_com_ultima = [&](const QString& ultima) {
        Documento doc;
        // One line is appended after "t5"; spaces, a tab, a control character or an empty line
        // must not extend the last text.
        ASSERT_EQ(analise::analisar_srt(srt_simples(5) << ultima, doc, {}).estado, Estado::lida);
        EXPECT_EQ(colunas::texto(doc).last(), u"t5"_s);
    };
    for (const QString& ultima : {u" "_s, u"\t "_s, u"\u0002"_s, u""_s}) {
        SCOPED_TRACE(ultima.toStdString());
        ler_com_ultima(ultima);
    }
}

TEST(AnalisarSrt, TemposIlegiveisSaoIndicados)
{
    // Six entries, so the two merges below still leave four.
    QStringList linhas = srt_simples(6);
    linhas[1 + 4 * 2] = u"00:00:03,000 -> 00:00:03,500"_s;  // third entry's time line: line 10
    linhas[1 + 4 * 4] = u"00:00:O5,000 --> 00:00:05,500"_s; // fifth entry's: line 18
    linhas[2] = u"Ele disse --> ali"_s;                     // text, not a time
    Documento doc;
    const auto r = analise::analisar_srt(linhas, doc, {});
    EXPECT_EQ(r.estado, Estado::poucas_entradas); // the merges stay: 4 entries
    EXPECT_EQ(doc.linhas_tempo_ilegiveis, (QList<qsizetype>{10, 18}));
    // A text line holding an arrow but no times stays as entry 1's text.
    EXPECT_EQ(colunas::texto(doc).first(), u"Ele disse --> ali"_s);
}

TEST(AnalisarSrt, UltimaEntradaSemTextoFica)
{
    // Entry 5 ends at its time line: it has no text, and zero to three blank lines follow it.
    const QStringList base = srt_simples(4) << QString() << u"5"_s << tempo1;
    // One case; a failed step ends that case only.
    const auto ler_com_brancos = [&](const int brancos) {
        QStringList linhas = base;
        for (int i = 0; i < brancos; ++i) {
            linhas << QString();
        }
        Documento doc;
        const auto r = analise::analisar_srt(linhas, doc, {});
        EXPECT_EQ(r.estado, Estado::lida);
        // The size is asserted first so that the indexing below cannot run on a short column; a
        // failure ends only this case.
        ASSERT_EQ(colunas::texto(doc).size(), 5);
        EXPECT_EQ(colunas::texto(doc).last(), QString());
        // Entry 5 keeps the end time of tempo1 even without text.
        EXPECT_EQ(colunas::final_(doc).last(), u"00:00:02,000"_s);
        EXPECT_EQ(colunas::texto(doc)[3], u"t4"_s);
    };
    for (const int brancos : {0, 1, 3}) {
        SCOPED_TRACE(brancos);
        ler_com_brancos(brancos);
    }
}

TEST(AnalisarSrt, MinimoDeCincoEntradas)
{
    Documento quatro;
    // Four entries are still filled into the document, though the state is poucas_entradas.
    EXPECT_EQ(analise::analisar_srt(srt_simples(4), quatro, {}).estado, Estado::poucas_entradas);
    EXPECT_EQ(colunas::texto(quatro).size(), 4);
    Documento cinco;
    const auto r = analise::analisar_srt(srt_simples(5), cinco, {});
    // The third field is 5, equal to the entry count here and in AnalisarSub; entrada is 0 when
    // the state is lida.
    EXPECT_EQ(r, (LeituraLegendas{Estado::lida, 0, 5}));
    // The number column keeps the file's numbers as text.
    EXPECT_EQ(colunas::numero(cinco), (QStringList{u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s}));
}

TEST(AnalisarSrt, TempoSemSeparadorRecusaComONumeroCorrido)
{
    QStringList linhas = srt_simples(5);
    // This time line has no blanks around the arrow. e_linha_tempo accepts such a line, yet the
    // SubRip reader refuses the entry.
    linhas[1 + 4 * 2] = u"00:00:03,000-->00:00:04,000"_s; // third entry, numbered "3" in the file
    // Index 8 is the third entry's number line. Writing "77" there shows that r.entrada is the
    // running count, 3, not the number in the file.
    linhas[4 * 2] = u"77"_s;
    Documento doc;
    const auto r = analise::analisar_srt(linhas, doc, {});
    EXPECT_EQ(r.estado, Estado::entrada_invalida);
    EXPECT_EQ(r.entrada, 3);
}

TEST(AnalisarSrt, TextoParaAsRegras)
{
    // Entry 1 has the two text lines "A" and "B", and entry 2 is "c"; srt_simples(5).mid(7) adds a
    // blank and then entries 3 to 5.
    const QStringList linhas =
        QStringList{u"1"_s, tempo1, u"A"_s, u"B"_s, u""_s, u"2"_s, tempo1, u"c"_s}
        << srt_simples(5).mid(7);
    Documento doc;
    ASSERT_EQ(analise::analisar_srt(linhas, doc, {}).estado, Estado::lida);
    // The rule text is each entry's text after a space, lower-cased, with the '|' joiner blanked;
    // the raw text below keeps the '|'.
    EXPECT_EQ(doc.texto_legenda, u" a b c t3 t4 t5"_s);
    EXPECT_EQ(doc.texto_legenda_bruto, u" a|b c t3 t4 t5"_s);

    Documento sem;
    // With acumular_texto false, no rule text is built.
    ASSERT_EQ(analise::analisar_srt(linhas, sem, {.modo_avancado = false, .acumular_texto = false})
                  .estado,
              Estado::lida);
    EXPECT_EQ(sem.texto_legenda, QString());
}

TEST(AnalisarSrt, TextoParaAsRegrasComoLegendaALegenda)
{
    // Blanked signs and tokens at the entries' edges, and a removed token split over two entries:
    // the blanking of the whole text is that of each entry.
    const QStringList textos = {u"\\N"_s,      u"<br>A,"_s,      u"\\h\u2019"_s,
                                u"Legendas"_s, u"de #x\u00ab"_s, u"(\u201c/"_s};
    // The raw text of each entry, per the expectations: lower-cased, and "#x" read as "x".
    const QStringList brutos = {u"\\n"_s,      u"<br>a,"_s,     u"\\h\u2019"_s,
                                u"legendas"_s, u"de x\u00ab"_s, u"(\u201c/"_s};
    QStringList linhas;
    for (qsizetype i = 0; i < textos.size(); ++i) {
        // Each entry is a number, tempo1, one text line and a blank line.
        linhas << QString::number(i + 1) << tempo1 << textos[i] << QString();
    }
    Documento doc;
    ASSERT_EQ(analise::analisar_srt(linhas, doc, {}).estado, Estado::lida);
    QString bruto;
    QString limpo;
    for (const QString& texto : brutos) {
        bruto += u' ' + texto;
        // The expected rule text is limpar_pontuacao of each raw entry, each after a space.
        limpo += u' ' + servicos::limpar_pontuacao(texto, servicos::Pontuacao::limpar);
    }
    EXPECT_EQ(doc.texto_legenda_bruto, bruto);
    EXPECT_EQ(doc.texto_legenda, limpo);
}

TEST(VerificarFormatoLegenda, LinhasLongasEOutrosAvisos)
{
    // 42 characters is the most a line may hold without a warning; 43 warns.
    const QString l42(42, u'x');
    const QString l43(43, u'x');

    struct Caso {
        const char* nome;
        QString texto;
        bool avisa;
    };

    // Tags and brace blocks are dropped before counting, so 42 x's inside <i></i> or after {\an8}
    // pass. A warning comes from text left empty, a double hyphen, an em dash, a line ending in a
    // hyphen, a text opening with a comma or question mark, or three lines.
    const Caso casos[] = {
        {"42 caracteres", l42, false},
        {"43 caracteres", l43, true},
        {"43 com etiquetas que caem", u"<i>"_s + l42 + u"</i>"_s, false},
        {"43 com chavetas que caem", u"{\\an8}"_s + l42, false},
        {"vazia", u"<i></i>"_s, true},
        {"hifen duplo", u"a -- b"_s, true},
        {"travessao", u"a \u2014 b"_s, true},
        {"acaba em hifen", u"pala-|vra"_s, true},
        {"comeca por virgula", u", e depois"_s, true},
        {"comeca por interrogacao", u"? o quê"_s, true},
        {"tres linhas", u"a|b|c"_s, true},
        {"duas linhas normais", u"Olá.|Adeus."_s, false},
    };
    // One case; a failed step ends that case only.
    const auto verificar = [&](const auto& c) {
        // Entry 7, start "i", end "f". A warning is two strings: an empty one, then a message that
        // starts with the entry number and holds the time line between CRLFs.
        const QStringList r = analise::verificar_formato_legenda(7, u"i"_s, u"f"_s, c.texto);
        if (!c.avisa) {
            EXPECT_TRUE(r.isEmpty());
            return;
        }
        // The size is asserted before indexing, so a wrong count ends only this case.
        ASSERT_EQ(r.size(), 2);
        EXPECT_EQ(r[0], QString());
        EXPECT_TRUE(r[1].startsWith(u"7 "_s));
        EXPECT_TRUE(r[1].contains(u"\r\ni --> f\r\n"_s));
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        verificar(c);
    }
}

TEST(VerificarFormatoLegenda, SoNoModoAvancado)
{
    QStringList linhas = srt_simples(5);
    // Entry 1's text becomes 43 characters, one over the limit.
    linhas[2] = QString(43, u'x');
    Documento normal;
    ASSERT_EQ(analise::analisar_srt(linhas, normal, {}).estado, Estado::lida);
    EXPECT_TRUE(normal.outros_erros_msgs.isEmpty());
    Documento avancado;
    ASSERT_EQ(
        analise::analisar_srt(linhas, avancado, {.modo_avancado = true, .acumular_texto = true})
            .estado,
        Estado::lida);
    // Two strings, the pair that one warning makes.
    EXPECT_EQ(avancado.outros_erros_msgs.size(), 2);
}

TEST(AnalisarSub, EntradasPorLinha)
{
    // Brace groups give the start and end frames. "nada" makes no entry, and leading blanks are
    // skipped. A brace never closed leaves start and end empty, with the whole line as the text.
    // One group leaves the end empty, and two groups with nothing after them give an empty text.
    // Six lines, five entries.
    const QStringList linhas = {
        u"{10}{20}a|b"_s,   u"nada"_s,          u"  {30}{40}com brancos"_s,
        u"{50 sem fecho"_s, u"{60}so inicio"_s, u"{70}{80}"_s,
    };
    Documento doc;
    const auto r = analise::analisar_sub(linhas, doc, {});
    EXPECT_EQ(r, (LeituraLegendas{Estado::lida, 0, 5}));
    EXPECT_EQ(colunas::inicio(doc),
              (QStringList{u"{10}"_s, u"{30}"_s, u""_s, u"{60}"_s, u"{70}"_s}));
    EXPECT_EQ(colunas::final_(doc), (QStringList{u"{20}"_s, u"{40}"_s, u""_s, u""_s, u"{80}"_s}));
    EXPECT_EQ(colunas::texto(doc),
              (QStringList{u"a|b"_s, u"com brancos"_s, u"{50 sem fecho"_s, u"so inicio"_s, u""_s}));
    // Entries are numbered in order, so the fifth is "5".
    EXPECT_EQ(colunas::numero(doc).last(), u"5"_s);

    Documento quatro;
    // Dropping "{70}{80}" leaves four entries, under the minimum of five.
    EXPECT_EQ(analise::analisar_sub(linhas.mid(0, 5), quatro, {}).estado, Estado::poucas_entradas);
}

TEST(Auxiliares, JuntarLinhaELinhaOuVazio)
{
    // Joining onto an empty text gives the new line as it is; an empty new line after some text
    // adds a newline.
    EXPECT_EQ(analise::juntar_linha_texto(u""_s, u""_s), QString());
    EXPECT_EQ(analise::juntar_linha_texto(u""_s, u"a"_s), u"a"_s);
    EXPECT_EQ(analise::juntar_linha_texto(u"a"_s, u""_s), u"a\n"_s);
    // An index past the end gives an empty string.
    EXPECT_EQ(analise::linha_ou_vazio({u"a"_s}, 1), QString());
    EXPECT_EQ(analise::linha_ou_vazio({u"a"_s}, 0), u"a"_s);
}

} // namespace
