/*
 * Holds the scanning analise::e_linha_tempo and parece_linha_tempo to the regular-expression
 * versions in analise::referencia. It checks them on a table of edge lines with both expected
 * answers, on lines with a lone UTF-16 surrogate where only agreement is checked, and on twenty
 * thousand random lines built from near-miss pieces. No row of the table has both answers true,
 * since parece_linha_tempo excludes time lines.
 */
#include "legendas/linhas_tempo.h"
#include "referencias/referencias.h"

#include <QRandomGenerator>
#include <QString>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// One line and the two answers expected for it.
struct CasoLinha {
    const char* nome;
    QString linha;
    bool tempo;  ///< e_linha_tempo
    bool parece; ///< parece_linha_tempo
};

/// Both the scans and the regular expressions they replace give the expected answers.
void verificar(const CasoLinha& c)
{
    SCOPED_TRACE(c.nome);
    EXPECT_EQ(analise::e_linha_tempo(c.linha), c.tempo);
    EXPECT_EQ(analise::referencia::e_linha_tempo(c.linha), c.tempo);
    EXPECT_EQ(analise::parece_linha_tempo(c.linha), c.parece);
    EXPECT_EQ(analise::referencia::parece_linha_tempo(c.linha), c.parece);
}

TEST(LinhasTempo, CasosDeFronteira)
{
    // A valid surrogate pair after the end time keeps the line a time line; a lone high surrogate
    // in the same place makes it neither.
    const QString par_valido = u"\U0001F600"_s;
    const QString isolado(QChar(0xD800));
    // Blanks and control characters around the line are trimmed, and text after the end time is
    // allowed. Milliseconds may follow ',', '.' or ':', and the arrow may touch the times. A
    // no-break space, Arabic-Indic digits or a three-hyphen arrow spoil the line. A time at the
    // start or beside an arrow still makes the line look like one.
    const CasoLinha casos[] = {
        {"linha de tempo", u"00:00:01,000 --> 00:00:02,000"_s, true, false},
        {"brancos e controlos a volta", u"\t\x01 00:00:01,000 --> 00:00:02,000 \x7F"_s, true,
         false},
        {"sem milesimos", u"0:0:1 --> 0:0:2"_s, true, false},
        {"milesimos com ponto e dois pontos", u"1:2:3.4 --> 1:2:3:4"_s, true, false},
        {"lixo depois dos tempos", u"1:2:3,4 --> 1:2:3,4 X1:9"_s, true, false},
        {"inicio sem tempo", u"a 1:2:3 --> 1:2:3"_s, false, true},
        {"fim sem tempo", u"1:2:3 --> x"_s, false, true},
        {"so duas partes", u"1:2 --> 1:2:3"_s, false, true},
        {"sem separador, seta colada", u"1:2:3,4-->1:2:3"_s, true, false},
        {"sem separador, varios brancos", u"1:2:3 \t-->\v 1:2:3"_s, true, false},
        {"sem separador, milesimos sem algarismos", u"1:2:3,-->1:2:3"_s, false, true},
        {"tabulacao no separador", u"1:2:3\t-->\t1:2:3"_s, true, false},
        {"espaco sem quebra nao e branco da expressao", u"1:2:3\u00A0-->1:2:3"_s, false, true},
        {"algarismos arabes nao contam", u"\u0661:2:3 --> 1:2:3"_s, false, true},
        {"setas a mais", u"1:2:3 ---> 1:2:3"_s, false, true},
        {"tempo depois de uma seta no texto", u"ele disse --> 1:2:3 agora"_s, false, true},
        {"tempo antes de uma seta no texto", u"as 10:20:30.5 -->"_s, false, true},
        {"seta sem tempos", u"a --> b"_s, false, false},
        {"duas setas, a segunda com tempo", u"a --> b 1:2:3-->"_s, false, true},
        {"comeca por tempo", u"  12:00:00 e depois"_s, false, true},
        {"so texto", u"Olá, mundo"_s, false, false},
        {"vazia", u""_s, false, false},
        {"substituto isolado no fim", u"1:2:3 --> 1:2:3 "_s + isolado, false, false},
        {"par de substitutos", u"1:2:3 --> 1:2:3 "_s + par_valido, true, false},
    };
    for (const CasoLinha& c : casos) {
        verificar(c);
    }
}

TEST(LinhasTempo, SubstitutoIsoladoSoEstragaAParteOndeEsta)
{
    // With the separator each side is tested alone: a lone surrogate after the end's time
    // spoils only that side, before the separator only the start.
    const QString isolado(QChar(0xDC00));
    // The surrogate sits after the end time, inside the start time, after text before the
    // separator, at the very start, and after a letter.
    const QString casos[] = {
        u"1:2:3 --> 1:2:3 "_s + isolado,          u"1:2:3"_s + isolado + u" --> 1:2:3"_s,
        u"1:2:3 x"_s + isolado + u" --> 1:2:3"_s, isolado + u"1:2:3 --> 1:2:3"_s,
        u"a"_s + isolado + u" --> 1:2:3"_s,
    };
    for (const QString& linha : casos) {
        SCOPED_TRACE(linha.toStdString());
        // Only agreement is checked; the expected answers follow from the reference.
        EXPECT_EQ(analise::e_linha_tempo(linha), analise::referencia::e_linha_tempo(linha));
        EXPECT_EQ(analise::parece_linha_tempo(linha),
                  analise::referencia::parece_linha_tempo(linha));
    }
}

TEST(LinhasTempo, IguaisAsExpressoesEmLinhasAoAcaso)
{
    // Pieces that build near-misses of time lines: digits, the three separators, blanks of
    // both kinds, arrows whole and broken, the separator, letters and a lone surrogate.
    const QString pecas[] = {
        u"0"_s,      u"12"_s,
        u":"_s,      u","_s,
        u"."_s,      u" "_s,
        u"\t"_s,     u"\u00A0"_s,
        u"-"_s,      u">"_s,
        u"-->"_s,    u" --> "_s,
        u"a"_s,      u"\x01"_s,
        u"\u0661"_s, QString(QChar(0xD800)),
        u"1:2:3"_s,  u"00:00:01,000"_s,
    };
    // The fixed seed 24 draws the same lines on every run, so a failure repeats.
    QRandomGenerator gerador(24);
    for (int n = 0; n < 20000; ++n) {
        QString linha;
        // One to eleven pieces, as bounded excludes its upper bound.
        const int tamanho = gerador.bounded(1, 12);
        for (int i = 0; i < tamanho; ++i) {
            linha += pecas[gerador.bounded(static_cast<int>(std::size(pecas)))];
        }
        SCOPED_TRACE(linha.toStdString());
        // ASSERT stops at the first disagreement, so the trace names that one line.
        ASSERT_EQ(analise::e_linha_tempo(linha), analise::referencia::e_linha_tempo(linha));
        ASSERT_EQ(analise::parece_linha_tempo(linha),
                  analise::referencia::parece_linha_tempo(linha));
    }
}

} // namespace
