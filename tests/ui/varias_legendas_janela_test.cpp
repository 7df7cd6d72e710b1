// The several-files window, offscreen, over a folder of dropped files. The quiet runs go to a
// stand-in program (a shell script) that answers as the real one does: a result file in its own
// folder and exit 0, or no result file and a non-zero exit.
#include "controlos/largador_ficheiros.h"
#include "janelas/janela_varias_legendas.h"
#include "services/codificacao_texto.h"
#include "services/ficheiros.h"
#include "services/morvanti_scrambler.h"
#include "services/tranca_ficheiro.h"
#include "textos/analise.h"
#include "textos/varias.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

using servicos::descodificar_literal;
using ui::JanelaVariasLegendas;

constexpr int espera_ms = 30000;

QString srt(const QString& texto)
{
    return u"1\r\n00:00:01,000 --> 00:00:02,000\r\n"_s + texto + u"\r\n\r\n"_s;
}

class JanelaVarias : public testing::Test {
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(programa.isValid());
        ASSERT_TRUE(largados.isValid());
        servicos::definir_pasta_programa(programa.path() + u'/');
        const QString rotulo = u"Resultado: "_s;
        ASSERT_TRUE(servicos::guardar_texto_ansi(
            programa.filePath(u"veredicto_br"_s),
            rotulo + descodificar_literal(textos::txt_veredicto_brasileiro) + u"\r\n"_s));
        ASSERT_TRUE(servicos::guardar_texto_ansi(
            programa.filePath(u"veredicto_pt"_s),
            rotulo + descodificar_literal(textos::txt_veredicto_sem_ocorrencias) + u"\r\n"_s));
        const QString resultado = descodificar_literal(textos::txt_ficheiro_resultado);
        const QString guiao =
            u"#!/bin/sh\n"
            "d=$(dirname \"$0\")\n"
            "[ \"$#\" = 2 ] && [ \"$2\" = -q ] || exit 9\n"
            // The window hands its lock over to every run.
            "[ -n \"$VENDROLIX_TRANCA_FD\" ] && [ -e \"/proc/self/fd/$VENDROLIX_TRANCA_FD\" ] || "
            "exit 7\n"
            "[ -r \"$1\" ] || { echo 'cannot read' >&2; exit 2; }\n"
            "if grep -q LENTO \"$1\"; then touch \"$d/comecou\"; exec sleep 30; fi\n"
            "sleep 0.2\n"
            "if grep -q FALHA_SILENCIOSA \"$1\"; then cp \"$d/veredicto_br\" \"$d/"_s +
            resultado +
            u"\"; exit 4; fi\n"
            "if grep -q VEREDICTO_BR \"$1\"; then cp \"$d/veredicto_br\" \"$d/"_s +
            resultado +
            u"\"; exit 0; fi\n"
            "if grep -q VEREDICTO_PT \"$1\"; then cp \"$d/veredicto_pt\" \"$d/"_s +
            resultado +
            u"\"; exit 0; fi\n"
            "echo 'not a subtitle' >&2; exit 2\n"_s;
        ASSERT_TRUE(servicos::guardar_ficheiro(substituto(), guiao.toUtf8()).ok());
        QFile::setPermissions(substituto(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    void TearDown() override { servicos::definir_pasta_programa({}); }

    [[nodiscard]] QString substituto() const { return programa.filePath(u"vendrolix"_s); }

    [[nodiscard]] QString resultado() const
    {
        return programa.filePath(descodificar_literal(textos::txt_ficheiro_resultado));
    }

    QString escrever(const QString& nome, const QString& conteudo) const
    {
        const QString f = largados.filePath(nome);
        QDir().mkpath(QFileInfo(f).path());
        EXPECT_TRUE(servicos::guardar_texto_ansi(f, conteudo));
        return f;
    }

    [[nodiscard]] bool existe(const QString& relativo) const
    {
        return QFileInfo::exists(largados.filePath(relativo));
    }

    QTemporaryDir programa;
    QTemporaryDir largados;
};

// While another run holds the program folder's lock, the window waits for it without freezing and
// leaves that run's result alone; then it runs and sorts.
TEST_F(JanelaVarias, EsperaPelaTrancaSemParar)
{
    const QString quieto_br = escrever(u"quieto_br.srt"_s, srt(u"Oi. VEREDICTO_BR"_s));
    auto tranca =
        servicos::TrancaFicheiro::esperar(servicos::ficheiro_tranca(programa.path() + u'/'));
    ASSERT_TRUE(tranca.ok());
    const QString alheio = u"resultado de outra execução"_s;
    ASSERT_TRUE(servicos::guardar_texto_ansi(resultado(), alheio));

    JanelaVariasLegendas janela(substituto());
    janela.show();
    janela.FileDropper1AddFile(quieto_br);
    janela.chkAnaliseRapida->setChecked(true);
    QSignalSpy fim(&janela, &JanelaVariasLegendas::lote_terminado);
    janela.SpeedButton1Click();
    // The event loop turns (a blocking wait would hold it here for good) and nothing runs.
    EXPECT_FALSE(fim.wait(1000));
    EXPECT_TRUE(janela.lote_em_curso());
    EXPECT_EQ(servicos::ler_texto_ansi(resultado()).trimmed(), alheio);
    EXPECT_TRUE(existe(u"quieto_br.srt"_s));

    {
        [[maybe_unused]] const auto solta = std::move(tranca).valor();
    }
    ASSERT_TRUE(fim.wait(espera_ms));
    EXPECT_TRUE(existe(u"br/quieto_br.srt"_s));
    EXPECT_FALSE(QFileInfo::exists(resultado()));
    // The lock is free again.
    const auto depois =
        servicos::TrancaFicheiro::tentar(servicos::ficheiro_tranca(programa.path() + u'/'));
    ASSERT_TRUE(depois.ok());
    EXPECT_TRUE(depois.valor().has_value());
}

TEST_F(JanelaVarias, OrdenaCadaFicheiroSemPerderNada)
{
    const QString br = escrever(u"br_assinado.srt"_s, srt(u"Legendas em PT-BR"_s));
    const QString pt = escrever(u"pt_assinado.srt"_s, srt(u"Tradução e legendagem: canal"_s));
    const QString quieto_br = escrever(u"quieto_br.srt"_s, srt(u"Oi. VEREDICTO_BR"_s));
    const QString quieto_pt = escrever(u"quieto_pt.srt"_s, srt(u"Olá. VEREDICTO_PT"_s));
    const QString cc = escrever(u"cc.srt"_s, srt(u"[risos] VEREDICTO_PT"_s));
    const QString falha = escrever(u"falha.srt"_s, srt(u"FALHA_SILENCIOSA"_s));
    const QString existente = escrever(u"existente.srt"_s, srt(u"Legendagem: canal"_s));
    const QString ja_la = escrever(u"pt/existente.srt"_s, srt(u"o que já lá estava"_s));
    const QString zip = largados.filePath(u"legendas.zip"_s);
    ASSERT_TRUE(QFile::copy(
        QStringLiteral(VX_FONTE "/tests/fixtures/analysis/varias/primeira_srt_europeia.zip"), zip));
    const QString ilegivel = largados.filePath(u"ilegivel.srt"_s);
    ASSERT_TRUE(servicos::guardar_ficheiro(ilegivel, QByteArray("\x00\x01\xFF\xFE", 4)).ok());
    QFile::setPermissions(ilegivel, {});
    const QString maiusculas = escrever(u"maiusculas.SRT"_s, srt(u"pt-br"_s));
    const QString microdvd = escrever(u"filme.sub"_s, u"{1}{2}pt-br\r\n"_s);

    JanelaVariasLegendas janela(substituto());
    janela.show();
    janela.FileDropper1->tratar_largada(
        {br, pt, maiusculas, quieto_br, quieto_pt, cc, microdvd, zip, ilegivel, falha, existente});
    ASSERT_EQ(janela.ListBox1->count(), 9); // ".SRT" and ".sub" are not taken
    janela.chkAnaliseRapida->setChecked(true);

    // The event loop keeps turning while the quiet runs go on.
    int voltas = 0;
    bool botoes_bloqueados = true;
    QTimer relogio;
    QObject::connect(&relogio, &QTimer::timeout, [&] {
        ++voltas;
        if (janela.lote_em_curso()) {
            botoes_bloqueados = botoes_bloqueados && !janela.SpeedButton1->isEnabled() &&
                                !janela.SpeedButton2->isEnabled();
            janela.SpeedButton2Click(); // "Limpar" does nothing meanwhile
            janela.SpeedButton1Click(); // nor a second "Analisar"
        }
    });
    relogio.start(20);
    QSignalSpy fim(&janela, &JanelaVariasLegendas::lote_terminado);
    QTest::mouseClick(janela.SpeedButton1, Qt::LeftButton);
    EXPECT_TRUE(janela.lote_em_curso());
    ASSERT_TRUE(fim.wait(espera_ms));
    relogio.stop();

    EXPECT_GE(voltas, 10);
    EXPECT_TRUE(botoes_bloqueados);
    EXPECT_EQ(janela.ListBox1->count(), 9);
    EXPECT_TRUE(janela.SpeedButton1->isEnabled());

    for (const QString& f :
         {u"br/br_assinado.srt"_s, u"pt/pt_assinado.srt"_s, u"br/quieto_br.srt"_s,
          u"pt/quieto_pt.srt"_s, u"pt_cc/cc.srt"_s, u"pt/legendas.zip"_s, u"ilegivel.srt"_s,
          u"falha.srt"_s, u"existente.srt"_s, u"maiusculas.SRT"_s, u"filme.sub"_s}) {
        EXPECT_TRUE(existe(f)) << f.toStdString();
    }
    EXPECT_EQ(servicos::ler_texto_ansi(ja_la), srt(u"o que já lá estava"_s));
    EXPECT_EQ(servicos::ler_texto_ansi(existente), srt(u"Legendagem: canal"_s));
    EXPECT_FALSE(QFileInfo::exists(resultado()));
    EXPECT_FALSE(QFileInfo::exists(servicos::pasta_temporaria() +
                                   descodificar_literal(textos::txt_temp_varias)));

    const QString assinatura = descodificar_literal(textos::txt_varias_assinatura);
    const QString desconhecido = descodificar_literal(textos::txt_varias_desconhecido);
    EXPECT_EQ(
        janela.Memo1->toPlainText().split(u'\n'),
        (QStringList{assinatura + u"br br_assinado.srt"_s, assinatura + u"pt pt_assinado.srt"_s,
                     u"br quieto_br.srt"_s, u"pt quieto_pt.srt"_s, u"pt_cc cc.srt"_s,
                     assinatura + u"pt legendas.zip"_s, desconhecido + u"ilegivel.srt"_s,
                     desconhecido + u"falha.srt"_s, assinatura + u"pt existente.srt"_s,
                     descodificar_literal(textos::txt_varias_ja_existe) + u"pt/existente.srt"_s}));

    // A second run skips what was moved and finds the rest as it was.
    janela.SpeedButton1Click();
    ASSERT_TRUE(fim.wait(espera_ms));
    EXPECT_TRUE(existe(u"falha.srt"_s));
    EXPECT_TRUE(existe(u"pt/quieto_pt.srt"_s));

    janela.SpeedButton2Click();
    EXPECT_EQ(janela.ListBox1->count(), 0);
    EXPECT_TRUE(janela.Memo1->toPlainText().isEmpty());
}

TEST_F(JanelaVarias, FecharParaOLoteLimpo)
{
    const QString lento = escrever(u"lento.srt"_s, srt(u"LENTO"_s));
    const QString seguinte = escrever(u"seguinte.srt"_s, srt(u"pt-br"_s));
    JanelaVariasLegendas janela(substituto());
    janela.show();
    janela.FileDropper1->tratar_largada({lento, seguinte});
    janela.chkAnaliseRapida->setChecked(true);
    janela.SpeedButton1Click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFileInfo::exists(programa.filePath(u"comecou"_s)); },
                                espera_ms));

    janela.close();
    EXPECT_FALSE(janela.isVisible());
    EXPECT_FALSE(janela.lote_em_curso());
    EXPECT_TRUE(QFileInfo::exists(lento));
    EXPECT_TRUE(QFileInfo::exists(seguinte)); // the batch stopped: nothing after it moved
    EXPECT_FALSE(QFileInfo::exists(resultado()));
    EXPECT_TRUE(janela.Memo1->toPlainText().isEmpty());
}

TEST_F(JanelaVarias, ProgramaQueNaoArrancaNaoParaOLote)
{
    const QString a = escrever(u"a.srt"_s, srt(u"Olá."_s));
    const QString b = escrever(u"b.srt"_s, srt(u"Adeus."_s));
    JanelaVariasLegendas janela(programa.filePath(u"nao_existe"_s));
    janela.FileDropper1->tratar_largada({a, b});
    janela.chkAnaliseRapida->setChecked(true);
    QSignalSpy fim(&janela, &JanelaVariasLegendas::lote_terminado);
    janela.SpeedButton1Click();
    ASSERT_TRUE(fim.wait(espera_ms));
    const QString desconhecido = descodificar_literal(textos::txt_varias_desconhecido);
    EXPECT_EQ(janela.Memo1->toPlainText().split(u'\n'),
              (QStringList{desconhecido + u"a.srt"_s, desconhecido + u"b.srt"_s}));
    EXPECT_TRUE(QFileInfo::exists(a));
    EXPECT_TRUE(QFileInfo::exists(b));
}

} // namespace
