// Translator signatures: the search's edge cases, the panel verdict, and the built-in tables on
// the evaluation set.
#include "rules/assinaturas.h"
#include "services/ansi.h"
#include "services/morvanti_scrambler.h"
#include "textos/assinaturas.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

using regras::analisa_tradutores_db;
using regras::CorTradutor;
using servicos::descodificar_literal;

// Wraps the text as one SRT cue, numbered 1 with a fixed timing, using CR LF breaks and a blank
// line at the end, so several blocks can be concatenated into a file with many cues.
QString bloco_srt(const QString& texto)
{
    return u"1\r\n00:00:01,000 --> 00:00:02,000\r\n"_s + texto + u"\r\n\r\n"_s;
}

// One file case: the bytes are written to disk as they are, so the test chooses the encoding,
// UTF-8 or Windows-1252; "*" stands for regras::tag_terceiro(), which is resolved in the loop.
struct CasoFicheiro {
    const char* nome;
    QByteArray bytes;
    QString esperado; ///< "br", "pt", "*" for the third kind, "" for none
};

TEST(Assinaturas, FicheirosPelasTabelasEmbutidas)
{
    // A non-breaking space is the single byte A0 in Windows-1252 and the two bytes C2 A0 in UTF-8;
    // the signature must match through either form.
    const QByteArray nbsp_ansi("\xA0", 1);
    const QByteArray nbsp_utf8("\xC2\xA0", 2);
    // Judging by the mixed cases, when several kinds are present, "br" wins over "pt", which wins
    // over the third kind; a signature split across two lines, or written in accented capitals,
    // matches nothing.
    const CasoFicheiro casos[] = {
        {"capitais A-Z", bloco_srt(u"Legendas em PT-BR"_s).toUtf8(), u"br"_s},
        {"capitais acentuadas", bloco_srt(u"TRADUÇÃO E LEGENDAGEM"_s).toUtf8(), u""_s},
        {"minúsculas em UTF-8", bloco_srt(u"Tradução e legendagem: canal"_s).toUtf8(), u"pt"_s},
        {"Windows-1252", servicos::para_ansi(bloco_srt(u"Tradução e legendagem: canal"_s)),
         u"pt"_s},
        {"espaço inseparável em Windows-1252",
         "1\r\n00:00:01,000 --> 00:00:02,000\r\nEquipa" + nbsp_ansi + "de legendagem\r\n", u"pt"_s},
        {"espaço inseparável em UTF-8",
         "1\r\n00:00:01,000 --> 00:00:02,000\r\nEquipe" + nbsp_utf8 + "de legendagem\r\n", u"br"_s},
        {"assinatura partida em duas linhas", bloco_srt(u"Equipa de\r\nlegendagem"_s).toUtf8(),
         u""_s},
        {"terceiro tipo", bloco_srt(u"Legendas traduzidas automaticamente."_s).toUtf8(), u"*"_s},
        {"os três tipos",
         (bloco_srt(u"Legendas traduzidas automaticamente"_s) + bloco_srt(u"pt-pt"_s) +
          bloco_srt(u"Sincronia: canal"_s))
             .toUtf8(),
         u"br"_s},
        {"europeu e terceiro",
         (bloco_srt(u"Legendas traduzidas automaticamente"_s) + bloco_srt(u"Legendagem: canal"_s))
             .toUtf8(),
         u"pt"_s},
        {"sem assinatura", bloco_srt(u"Não percebo nada disto."_s).toUtf8(), u""_s},
        {"ficheiro vazio", QByteArray(), u""_s},
    };
    // Every case rewrites the same caso.srt; Truncate keeps a shorter case from inheriting the
    // tail of a longer one.
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    for (const CasoFicheiro& c : casos) {
        SCOPED_TRACE(c.nome);
        const QString ficheiro = pasta.filePath(u"caso.srt"_s);
        QFile f(ficheiro);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(c.bytes);
        f.close();
        // The third kind's tag is not a literal, so "*" is mapped to it here before comparing.
        const QString esperado = c.esperado == u"*"_s ? regras::tag_terceiro() : c.esperado;
        EXPECT_EQ(analisa_tradutores_db(ficheiro), esperado);
    }
    // A missing file gives an empty result, the same as a file with no signature.
    SCOPED_TRACE("ficheiro inexistente");
    EXPECT_EQ(analisa_tradutores_db(pasta.filePath(u"nao_existe.srt"_s)), QString());
}

TEST(Assinaturas, QuebraDeLinhaSoQuandoAEntradaATem)
{
    // The file's lines are joined by CR LF, whatever breaks the file had.
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    const QString ficheiro = pasta.filePath(u"lf.srt"_s);
    QFile f(ficheiro);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("1\n00:00:01,000 --> 00:00:02,000\nTraducao\nLegendagem\n");
    f.close();
    // The file written above uses bare LF, yet the text read back holds CR LF between its lines.
    const QString texto = regras::ler_texto_para_procura(ficheiro);
    // The pattern sits in the middle of the three lists, the one whose match answers "pt"; a
    // pattern joined by a space finds nothing, so a line break is not turned into a space.
    EXPECT_EQ(regras::procurar_assinatura(texto, {{}, {u"traducao\r\nlegendagem"_s}, {}}), u"pt"_s);
    EXPECT_EQ(regras::procurar_assinatura(texto, {{}, {u"traducao legendagem"_s}, {}}), QString());
}

TEST(Assinaturas, VeredictoDoPainel)
{
    // The "br" and "pt" verdicts put this title before their text; the third kind's verdict has no
    // title; an empty tag gives empty text in black.
    const QString titulo = descodificar_literal(textos::txt_tradutor_titulo);

    struct Caso {
        QString tag;
        regras::VeredictoTradutor esperado;
    };

    const Caso casos[] = {
        {u"br"_s, {titulo + descodificar_literal(textos::txt_tradutor_br), CorTradutor::vermelho}},
        {u"pt"_s, {titulo + descodificar_literal(textos::txt_tradutor_pt), CorTradutor::azul}},
        {regras::tag_terceiro(),
         {descodificar_literal(textos::txt_tradutor_terceiro), CorTradutor::vermelho_escuro}},
        {QString(), {QString(), CorTradutor::preto}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tag.toStdString());
        EXPECT_EQ(regras::veredicto_tradutor(c.tag), c.esperado);
    }
}

} // namespace
