#include "colunas_documento.h"
#include "legendas/abrir_legenda.h"
#include "legendas/conversor.h"
#include "legendas/conversor_documento.h"
#include "legendas/leitores_legenda.h"
#include "legendas/sami.h"
#include "services/morvanti_scrambler.h"
#include "textos/legendas.h"

#include <QFile>
#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

using analise::Conversao;
using analise::FormatoDestino;

constexpr double filme_ntsc = 24000.0 / 1001.0;
constexpr double video_ntsc = 30000.0 / 1001.0;

TEST(Conversor, TaxasDaLista)
{
    const struct {
        QString texto;
        double esperado;
    } casos[] = {
        {u"15"_s, 15.0},          {u"23,976"_s, filme_ntsc}, {u"23,978"_s, 23.978}, {u"25"_s, 25.0},
        {u"29,97"_s, video_ntsc}, {u"29.97"_s, video_ntsc},  {u",5"_s, 0.0},        {u""_s, 0.0},
    };

    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto.toStdString());
        EXPECT_DOUBLE_EQ(analise::frame_s(c.texto), c.esperado);
    }
    for (const QString& taxa : analise::taxas_fotogramas()) {
        EXPECT_GT(analise::frame_s(taxa), 0.0) << taxa.toStdString();
    }
    EXPECT_EQ(analise::taxas_fotogramas().at(analise::taxa_fotogramas_inicial), u"25"_s);
}

TEST(Conversor, QuadrosETempos)
{
    const struct {
        const char* nome;
        double fps;
        QString tempo;
        QString quadro;
    } tempo_para_quadro[] = {
        {"um segundo a 25", 25.0, u"00:00:01,000"_s, u"25"_s},
        {"meio quadro arredonda para o par", 25.0, u"00:00:02,500"_s, u"62"_s},
        {"24", 24.0, u"01:00:00,000"_s, u"86400"_s},
        {"30", 30.0, u"00:00:10,050"_s, u"302"_s},
        {"23,976 exacto", filme_ntsc, u"00:00:01,001"_s, u"24"_s},
        {"29,97 exacto", video_ntsc, u"00:01:00,000"_s, u"1798"_s},
        {"milissegundos ilegiveis contam zero", 25.0, u"00:00:01,x0y"_s, u"25"_s},
        {"horas com tres algarismos", 25.0, u"100:00:00,000"_s, u"9000000"_s},
        {"tempo ilegivel", 25.0, u"ab:cd:ef,000"_s, u""_s},
    };

    for (const auto& c : tempo_para_quadro) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(analise::Time2FrameNo(c.tempo, c.fps), c.quadro);
    }

    const struct {
        const char* nome;
        double fps;
        QString quadro;
        QString tempo;
    } quadro_para_tempo[] = {
        {"62 a 25", 25.0, u"62"_s, u"00:00:02,480"_s},
        {"1 a 23,976", filme_ntsc, u"1"_s, u"00:00:00,042"_s},
        {"1000 ms passam ao segundo seguinte", filme_ntsc, u"1990"_s, u"00:01:23,000"_s},
        {"1000 ms a 29,97", video_ntsc, u"989"_s, u"00:00:33,000"_s},
        {"24", 24.0, u"36"_s, u"00:00:01,500"_s},
        {"30", 30.0, u"108000"_s, u"01:00:00,000"_s},
        {"zero", 25.0, u"0"_s, u"00:00:00,000"_s},
        {"negativo", 25.0, u"-5"_s, u""_s},
        {"nao inteiro", 25.0, u"1.5"_s, u""_s},
        {"vazio", 25.0, u""_s, u""_s},
        {"taxa nula", 0.0, u"10"_s, u""_s},
    };

    for (const auto& c : quadro_para_tempo) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(analise::FrameNo2Time(c.quadro, c.fps), c.tempo);
    }
}

TEST(Conversor, LinhasSoltas)
{
    EXPECT_EQ(analise::ConvertSRT2MicroDVD(u"00:00:01,000 --> 00:00:02,500"_s, 25.0),
              u"{25}{62}"_s);
    EXPECT_EQ(analise::ConvertSRT2MicroDVD(u"0:00:01,000 --> 00:00:02,500"_s, 25.0),
              u"0:00:01,000 --> 00:00:02,500"_s);
    EXPECT_EQ(analise::ConvertSRT2MicroDVD(u"Olá"_s, 25.0), u"Olá"_s);

    EXPECT_EQ(analise::ConvertMicroDVD2SRT(u"{25}{50}Olá|Adeus"_s, 25.0),
              u"00:00:01,000 --> 00:00:02,000\r\nOlá\r\nAdeus"_s);
    EXPECT_EQ(analise::ConvertMicroDVD2SRT(u"{25}{50}{y:i}Olá"_s, 25.0),
              u"00:00:01,000 --> 00:00:02,000\r\n<i>Olá</i>"_s);
    EXPECT_EQ(analise::ConvertMicroDVD2SRT(u"{25}Olá"_s, 25.0), u""_s);
    EXPECT_EQ(analise::ConvertMicroDVD2SRT(u"{}{50}Olá"_s, 25.0), u""_s);
}

TEST(Conversor, SubRipParaMicroDvdEntradaAEntrada)
{
    const struct {
        const char* nome;
        QStringList entrada;
        Conversao esperado;
    } casos[] = {
        {"entradas simples e numeros largados",
         {u"1"_s, u"00:00:01,000 --> 00:00:02,000"_s, u"Olá."_s, u"Tudo bem?"_s, u""_s, u"2"_s,
          u"00:00:03,000 --> 00:00:04,000"_s, u"Sim."_s},
         {{u"{25}{50}Olá.|Tudo bem?"_s, u"{75}{100}Sim."_s}, {}}},
        {"texto depois de uma linha em branco interior fica",
         {u"1"_s, u"00:00:01,000 --> 00:00:02,000"_s, u"Primeira."_s, u""_s, u"Segunda."_s, u""_s,
          u"2"_s, u"00:00:03,000 --> 00:00:04,000"_s, u"Fim."_s},
         {{u"{25}{50}Primeira.|Segunda."_s, u"{75}{100}Fim."_s}, {}}},
        {"um numero dito no dialogo nao e o numero da entrada",
         {u"1"_s, u"00:00:01,000 --> 00:00:02,000"_s, u"Quantos?"_s, u"42"_s, u""_s, u"2"_s,
          u"00:00:03,000 --> 00:00:04,000"_s, u"Bom."_s},
         {{u"{25}{50}Quantos?|42"_s, u"{75}{100}Bom."_s}, {}}},
        {"linha de tempo colada ao texto abre outra entrada",
         {u"1"_s, u"00:00:01,000 --> 00:00:02,000"_s, u"Um."_s, u"00:00:03,000 --> 00:00:04,000"_s,
          u"Dois."_s},
         {{u"{25}{50}Um."_s, u"{75}{100}Dois."_s}, {}}},
        {"linha de tempo ilegivel e avisada e a entrada fica de fora",
         {u"1"_s, u"00:00:01,000 --> 00:00:02,000"_s, u"Um."_s, u""_s, u"2"_s,
          u"00:00:0x,000 --> 00:00:04,000"_s, u"Dois."_s, u""_s, u"3"_s,
          u"00:00:05,000 --> 00:00:06,000"_s, u"Três."_s},
         {{u"{25}{50}Um."_s, u"{125}{150}Três."_s}, {6}}},
        {"seta dentro do dialogo e texto",
         {u"1"_s, u"00:00:01,000 --> 00:00:02,000"_s, u"Vai --> por ali."_s},
         {{u"{25}{50}Vai --> por ali."_s}, {}}},
        {"texto antes de qualquer entrada e avisado",
         {u"Legendas por alguém"_s, u"1"_s, u"00:00:01,000 --> 00:00:02,000"_s, u"Um."_s},
         {{u"{25}{50}Um."_s}, {1}}},
        {"italico",
         {u"1"_s, u"00:00:01,000 --> 00:00:02,000"_s, u"<i>Longe daqui.</i>"_s},
         {{u"{25}{50}{y:i}Longe daqui."_s}, {}}},
    };

    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(analise::ConvertToMicroDVD(c.entrada, 25.0), c.esperado);
    }
}

TEST(Conversor, MicroDvdParaSubRipNuncaEscreveNumeroSemTempo)
{
    const struct {
        const char* nome;
        QStringList entrada;
        Conversao esperado;
    } casos[] = {
        {"linhas curtas ficam",
         {u"{1}{2}Oi"_s, u"{25}{50}Sim.|Não."_s},
         {{u"1"_s, u"00:00:00,040 --> 00:00:00,080"_s, u"Oi"_s, u""_s, u"2"_s,
           u"00:00:01,000 --> 00:00:02,000"_s, u"Sim."_s, u"Não."_s},
          {}}},
        {"linha sem dois quadros e avisada e nao numerada",
         {u"{25}{50}Um."_s, u"{75}Dois."_s, u""_s, u"texto solto"_s, u"{125}{150}Três."_s},
         {{u"1"_s, u"00:00:01,000 --> 00:00:02,000"_s, u"Um."_s, u""_s, u"2"_s,
           u"00:00:05,000 --> 00:00:06,000"_s, u"Três."_s},
          {2, 4}}},
        {"entrada sem texto", {u"{25}{50}"_s}, {{u"1"_s, u"00:00:01,000 --> 00:00:02,000"_s}, {}}},
    };

    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(analise::ConvertToSRT(c.entrada, 25.0), c.esperado);
    }
}

// SubRip -> MicroDVD -> SubRip keeps every text, and every time within one frame.
TEST(Conversor, IdaEVoltaGuardaTextosETempos)
{
    QStringList srt;
    for (int i = 0; i < 40; ++i) {
        const qint64 inicio = 1000 + i * 2917;
        const qint64 fim = inicio + 1234 + (i % 7) * 101;
        srt << QString::number(i + 1)
            << analise::MSecs2Time(inicio) + u" --> "_s + analise::MSecs2Time(fim)
            << u"Fala número %1."_s.arg(i);
        if (i % 3 == 0) {
            srt << u"- E a resposta, %1!"_s.arg(i);
        }
        srt << u""_s;
    }
    analise::Documento original;
    ASSERT_EQ(analise::analisar_srt(srt, original, {}).estado,
              analise::LeituraLegendas::Estado::lida);

    // One case; a failed step ends that case only.
    const auto converter_a_taxa = [&](const QString& taxa) {
        const double fps = analise::frame_s(taxa);
        const Conversao sub = analise::ConvertToMicroDVD(srt, fps);
        ASSERT_TRUE(sub.linhas_ignoradas.isEmpty());
        const Conversao volta = analise::ConvertToSRT(sub.linhas, fps);
        ASSERT_TRUE(volta.linhas_ignoradas.isEmpty());
        analise::Documento convertido;
        ASSERT_EQ(analise::analisar_srt(volta.linhas, convertido, {}).estado,
                  analise::LeituraLegendas::Estado::lida);
        ASSERT_EQ(colunas::texto(convertido), colunas::texto(original));
        const double um_quadro_ms = 1000.0 / fps;
        const auto ms = [](const QString& tempo) {
            return static_cast<double>(analise::ler_tempo(tempo.left(8)).value_or(-1'000'000)) +
                   tempo.mid(9).toDouble();
        };
        for (qsizetype i = 0; i < colunas::inicio(original).size(); ++i) {
            EXPECT_LE(
                std::abs(ms(colunas::inicio(original)[i]) - ms(colunas::inicio(convertido)[i])),
                um_quadro_ms)
                << i;
            EXPECT_LE(
                std::abs(ms(colunas::final_(original)[i]) - ms(colunas::final_(convertido)[i])),
                um_quadro_ms)
                << i;
        }
    };
    for (const QString& taxa : {u"23,976"_s, u"24"_s, u"25"_s, u"29,97"_s, u"30"_s}) {
        SCOPED_TRACE(taxa.toStdString());
        converter_a_taxa(taxa);
    }
}

TEST(Sami, RotinasDeBloco)
{
    EXPECT_EQ(analise::preencher_zeros(7, 3), u"007"_s);
    EXPECT_EQ(analise::preencher_zeros(12345, 3), u"123"_s);
    EXPECT_EQ(analise::MSecs2Time(3'723'004), u"01:02:03,004"_s);
    EXPECT_EQ(analise::MSecs2Time(0), u"00:00:00,000"_s);

    EXPECT_EQ(analise::GetSamiSyncStart(u"<SYNC Start=1500><P>Olá"_s), u"00:00:01,500"_s);
    EXPECT_EQ(analise::GetSamiSyncStart(u"<P>sem marca"_s), u""_s);
    EXPECT_EQ(analise::GetSamiSyncStart(u"<sync start=>"_s), u""_s);

    EXPECT_EQ(analise::SamiLine2Srt(3, u"<SYNC Start=1500><P class=x>Olá<br>mundo&nbsp;!"_s,
                                    u"<SYNC Start=4000><P>&nbsp;"_s),
              u"3\r\n00:00:01,500 --> 00:00:04,000\r\nOlá\r\nmundo !\r\n"_s);
    EXPECT_EQ(analise::SamiLine2Srt(4, u"<SYNC Start=4000><P>&nbsp;"_s, u"<SYNC Start=5000>"_s),
              u""_s);
}

analise::Documento documento_sub(const QString& ficheiro)
{
    analise::Documento doc;
    doc.formato_legenda = u"sub"_s;
    doc.formato = analise::formato_da_extensao(doc.formato_legenda);
    doc.ficheiro_legenda = ficheiro;
    for (int i = 0; i < 6; ++i) {
        doc.legendas.append(colunas::legenda(doc.formato, u"{%1}"_s.arg(25 * (2 * i + 1)),
                                             u"{%1}"_s.arg(25 * (2 * i + 2)),
                                             u"Linha %1 de ação\ne mais uma"_s.arg(i)));
    }
    return doc;
}

TEST(ApresentadorConversor, ConverteOAbertoParaUmFicheiroNovoQueVoltaAAbrir)
{
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    const QString aberto = pasta.filePath(u"filme.sub"_s);
    analise::ApresentadorConversor apresentador(documento_sub(aberto));

    EXPECT_TRUE(apresentador.pode_converter_para(FormatoDestino::srt));
    EXPECT_FALSE(apresentador.pode_converter_para(FormatoDestino::sub));
    EXPECT_EQ(apresentador.destino_sugerido(FormatoDestino::srt), pasta.filePath(u"filme.srt"_s));
    EXPECT_TRUE(apresentador.e_ficheiro_aberto(aberto));
    EXPECT_FALSE(apresentador.e_ficheiro_aberto(pasta.filePath(u"filme.srt"_s)));

    const analise::ConversaoDocumento conversao = apresentador.converter(FormatoDestino::srt);
    EXPECT_EQ(conversao.recusa, std::nullopt);
    ASSERT_TRUE(apresentador.gravar(conversao, pasta.filePath(u"filme.srt"_s)));
    const auto reaberto = analise::AbrirFicheiroLegenda(pasta.filePath(u"filme.srt"_s), {});
    ASSERT_TRUE(reaberto) << reaberto.erro().mensagem.toStdString();
    EXPECT_EQ(colunas::texto(*reaberto), colunas::texto(documento_sub(aberto)));
    EXPECT_EQ(colunas::inicio(*reaberto).first(), u"00:00:01,000"_s);
}

TEST(ApresentadorConversor, SemDocumentoNadaSeConverte)
{
    const analise::ApresentadorConversor apresentador{analise::Documento{}};
    EXPECT_FALSE(apresentador.pode_converter_para(FormatoDestino::srt));
    EXPECT_FALSE(apresentador.pode_converter_para(FormatoDestino::sub));
    EXPECT_EQ(apresentador.converter(FormatoDestino::sub), analise::ConversaoDocumento{});
}

analise::Documento abrir_fixture(const char* nome)
{
    const QString ficheiro = QStringLiteral(VX_FIXTURES "/") + QString::fromUtf8(nome);
    const auto doc = analise::AbrirFicheiroLegenda(ficheiro, {.modo_avancado = true});
    EXPECT_TRUE(doc.ok()) << nome << ": "
                          << (doc ? std::string() : doc.erro().mensagem.toStdString());
    return doc ? *doc : analise::Documento{};
}

// The open document converted, written, opened again and converted back: the texts the editor
// showed come back, and what cannot come across is named.
TEST(ApresentadorConversor, IdaEVoltaGuardaOsTextosOuDizOQueMuda)
{
    const struct {
        const char* nome;
        const char* fixture;
        QList<qsizetype> barras;
        QList<qsizetype> alteradas_na_volta;
        bool textos_iguais;
    } casos[] = {
        // The "|" is a line break in MicroDVD; back in SubRip its second line loses the blank
        // it starts with.
        {"barra escrita", "conversor_barra_digitada_utf8.srt", {3}, {3}, false},
        {"brancos finais", "conversor_brancos_finais_utf8.srt", {}, {}, true},
        {"linha vazia no texto", "conversor_linha_vazia_no_texto_utf8.srt", {}, {}, true},
        {"linha de tempo danificada no texto", "conversor_seta_danificada_utf8.srt", {}, {}, true},
        {"linha vazia num texto MicroDVD", "conversor_linha_vazia_no_texto_utf8.sub", {}, {}, true},
    };

    // One case; a failed step ends that case only.
    const auto ida_e_volta = [&](const auto& caso) {
        QTemporaryDir pasta;
        ASSERT_TRUE(pasta.isValid());
        const analise::Documento original = abrir_fixture(caso.fixture);
        ASSERT_GE(analise::total_legendas(original), analise::minimo_entradas);
        const bool de_srt = original.formato == analise::FormatoLegenda::srt;
        const FormatoDestino ida = de_srt ? FormatoDestino::sub : FormatoDestino::srt;
        const FormatoDestino volta = de_srt ? FormatoDestino::srt : FormatoDestino::sub;

        const analise::ApresentadorConversor a(original);
        const analise::ConversaoDocumento c = a.converter(ida);
        EXPECT_EQ(c.recusa, std::nullopt);
        EXPECT_TRUE(c.sem_tempo.isEmpty());
        EXPECT_EQ(c.barras, caso.barras);
        EXPECT_TRUE(c.alteradas.isEmpty());
        const QString convertido = pasta.filePath(de_srt ? u"c.sub"_s : u"c.srt"_s);
        ASSERT_TRUE(a.gravar(c, convertido).ok());
        analise::Documento intermedio = *analise::AbrirFicheiroLegenda(convertido, {});
        EXPECT_EQ(analise::total_legendas(intermedio), analise::total_legendas(original));

        intermedio.ficheiro_legenda = convertido;
        const analise::ApresentadorConversor b(intermedio);
        const analise::ConversaoDocumento d = b.converter(volta);
        EXPECT_EQ(d.recusa, std::nullopt);
        EXPECT_TRUE(d.sem_tempo.isEmpty() && d.barras.isEmpty());
        EXPECT_EQ(d.alteradas, caso.alteradas_na_volta);
        const QString de_volta = pasta.filePath(de_srt ? u"v.srt"_s : u"v.sub"_s);
        ASSERT_TRUE(b.gravar(d, de_volta).ok());
        const auto final_ = analise::AbrirFicheiroLegenda(de_volta, {});
        ASSERT_TRUE(final_.ok());
        EXPECT_EQ(colunas::texto(*final_) == colunas::texto(original), caso.textos_iguais);
        EXPECT_EQ(colunas::inicio(*final_), colunas::inicio(original));
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        ida_e_volta(caso);
    }
}

// An entry whose time cannot be read is left out and named; when the file without it would
// not open (too few entries), nothing is written.
TEST(ApresentadorConversor, TempoIlegivelNomeadoENadaQueNaoAbra)
{
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    const analise::Documento original = abrir_fixture("conversor_tempo_ilegivel_cp1252.srt");
    ASSERT_EQ(analise::total_legendas(original), 5);
    const analise::ApresentadorConversor a(original);
    const analise::ConversaoDocumento c = a.converter(FormatoDestino::sub);
    EXPECT_EQ(c.sem_tempo, QList<qsizetype>{1});
    ASSERT_TRUE(c.recusa.has_value());
    EXPECT_EQ(c.recusa->codigo, servicos::codigo(analise::ErroAbertura::poucas_entradas));
    const QString destino = pasta.filePath(u"c.sub"_s);
    EXPECT_FALSE(a.gravar(c, destino).ok());
    EXPECT_FALSE(QFile::exists(destino));

    // With five readable entries left, the others are written and the unreadable one named.
    analise::Documento seis = original;
    seis.legendas.append(
        colunas::legenda(seis.formato, u"00:00:11,000"_s, u"00:00:12,000"_s, u"Seis."_s));
    const analise::ConversaoDocumento d =
        analise::ApresentadorConversor(seis).converter(FormatoDestino::sub);
    EXPECT_EQ(d.sem_tempo, QList<qsizetype>{1});
    EXPECT_EQ(d.barras, QList<qsizetype>{3}); // its typed "|" becomes a line break
    EXPECT_EQ(d.recusa, std::nullopt);
    ASSERT_TRUE(analise::ApresentadorConversor(seis).gravar(d, destino).ok());
    const auto reaberto = analise::AbrirFicheiroLegenda(destino, {});
    ASSERT_TRUE(reaberto.ok());
    QStringList esperados = colunas::texto(seis).mid(1);
    esperados[1].replace(analise::barra_unida, u'|');
    EXPECT_EQ(colunas::texto(*reaberto), esperados);
}

// A Windows-1252 MicroDVD file whose converted bytes would open as UTF-8 (its "Ã©" is the
// UTF-8 of "é"): every character fits, so the refusal says the bytes would read as other text,
// and UTF-8 is offered; converted in UTF-8, the file opens with the editor's texts.
TEST(ApresentadorConversor, AnsiQueAbririaComoUtf8OfereceUtf8)
{
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    const analise::Documento original = abrir_fixture("conversor_ansi_lida_como_utf8_cp1252.sub");
    ASSERT_EQ(original.codificacao_legenda, servicos::Codificacao::ansi);
    ASSERT_TRUE(colunas::texto(original).contains(u"CafÃ©"_s));
    const analise::ApresentadorConversor a(original);

    const analise::ConversaoDocumento c = a.converter(FormatoDestino::srt);
    ASSERT_TRUE(c.recusa.has_value());
    EXPECT_EQ(c.recusa->codigo, servicos::codigo(analise::ErroGravacao::perdas_ansi));
    EXPECT_EQ(c.recusa->mensagem, servicos::descodificar_literal(textos::txt_msg_ansi_relida));
    EXPECT_TRUE(analise::ApresentadorConversor::oferecer_utf8(c));
    const QString destino = pasta.filePath(u"c.srt"_s);
    EXPECT_FALSE(a.gravar(c, destino).ok());
    EXPECT_FALSE(QFile::exists(destino));

    const analise::ConversaoDocumento u =
        a.converter(FormatoDestino::srt, servicos::Codificacao::utf8);
    EXPECT_EQ(u.recusa, std::nullopt);
    EXPECT_FALSE(analise::ApresentadorConversor::oferecer_utf8(u));
    ASSERT_TRUE(a.gravar(u, destino).ok());
    const auto reaberto = analise::AbrirFicheiroLegenda(destino, {});
    ASSERT_TRUE(reaberto.ok());
    EXPECT_EQ(reaberto->codificacao_legenda, servicos::Codificacao::utf8);
    EXPECT_EQ(colunas::texto(*reaberto), colunas::texto(original));

    // A character Windows-1252 has no byte for keeps its own reason.
    analise::Documento grego = original;
    grego.legendas[1].texto = u"Ω"_s;
    const analise::ConversaoDocumento g =
        analise::ApresentadorConversor(grego).converter(FormatoDestino::srt);
    ASSERT_TRUE(g.recusa.has_value());
    EXPECT_EQ(g.recusa->mensagem, servicos::descodificar_literal(textos::txt_msg_perda_ansi));
    EXPECT_TRUE(analise::ApresentadorConversor::oferecer_utf8(g));
}

} // namespace
