/*
 * Checks the online service helpers: the spoken text and its URL, the chosen service address and
 * how a reply is classified. Against a local reference server it also checks the update check and
 * the speech download. Replies are judged by their trimmed text. In the server cases a reason is
 * expected exactly when the check ends in erro.
 */
#include "analysis/servico_online.h"
#include "servico_referencia.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>
#include <memory>

using namespace Qt::Literals::StringLiterals;
using namespace std::chrono_literals;

namespace {

using analise::SituacaoActualizacao;

// Sent in each request; its spaces become %20 in the URL.
const QString versao = u"1.0 Beta 44"_s;

TEST(ServicoOnline, TextoFaladoJuntaLinhasETiraMarcas)
{
    // The CRLF becomes one space, and both the italic tags and "{\an8}" are removed.
    const QString t = analise::texto_para_voz(u"<i>Olá</i>\r\n{\\an8}sim"_s);
    EXPECT_EQ(t, u"Olá sim"_s);
    const analise::PedidoServico pedido{u"http://s/x?versao="_s, versao, {}};
    // The version and the text are appended percent-encoded, with "á" as its UTF-8 bytes %C3%A1.
    EXPECT_EQ(analise::url_voz(pedido, t),
              u"http://s/x?versao=1.0%20Beta%2044&ouvir_texto=Ol%C3%A1%20sim"_s);
}

TEST(ServicoOnline, EnderecoVazioUsaOEmbutidoQueNuncaResolve)
{
    // A blank address falls back to a built-in one under .invalid, a top-level domain reserved
    // never to resolve; an address that is given is only trimmed.
    EXPECT_TRUE(analise::endereco_servico(u"  "_s).contains(u".invalid/"_s));
    EXPECT_EQ(analise::endereco_servico(u" http://127.0.0.1:8/s?v= "_s),
              u"http://127.0.0.1:8/s?v="_s);
    // A check against the built-in address therefore ends in erro with a reason rather than
    // reaching a server.
    const auto r = analise::verifica_updates({analise::endereco_servico({}), versao, {}}, false);
    EXPECT_EQ(r.situacao, SituacaoActualizacao::erro);
    EXPECT_FALSE(r.motivo.isEmpty());
}

TEST(ServicoOnline, RespostasSaoTextoSimplesAparadoELimitado)
{
    EXPECT_EQ(analise::classificar_resposta(" ok\r\n").situacao, SituacaoActualizacao::actual);
    EXPECT_EQ(analise::classificar_resposta("nova").situacao, SituacaoActualizacao::nova);
    EXPECT_EQ(analise::classificar_resposta("erro").situacao, SituacaoActualizacao::erro);
    EXPECT_EQ(analise::classificar_resposta(" \n").situacao, SituacaoActualizacao::erro);
    // Any other reply is clipped to resposta_max_caracteres + 1 characters, and the 0x01 control
    // byte shows as a space.
    const auto outra = analise::classificar_resposta("<b>a\x01" + QByteArray(500, 'x'));
    EXPECT_EQ(outra.situacao, SituacaoActualizacao::outra);
    EXPECT_EQ(outra.texto.size(), analise::resposta_max_caracteres + 1);
    EXPECT_TRUE(outra.texto.startsWith(u"<b>a x"_s));
}

using ServicoReferencia = testes::ComServicoReferencia;

TEST_F(ServicoReferencia, VerificacaoDaVersaoDaARespostaOuUmMotivoClaro)
{
    // curto caps the whole request at 1 s, below the 5 s the slow path waits. pequeno caps the
    // body at 4096 bytes, below the 5000 sent.
    servicos::LimitesHttp curto;
    curto.total = 1s;
    servicos::LimitesHttp pequeno;
    pequeno.corpo_max_bytes = 4096;

    const struct {
        const char* nome;
        QString caminho;
        servicos::LimitesHttp limites;
        SituacaoActualizacao situacao;
    } casos[] = {
        {"mesma versao", u"/servico?versao="_s, {}, SituacaoActualizacao::actual},
        {"versao nova",
         u"/servico?actual=1.0%20Beta%2045&versao="_s,
         {},
         SituacaoActualizacao::nova},
        {"resposta malformada", u"/teste/malformado?versao="_s, {}, SituacaoActualizacao::outra},
        {"404", u"/teste/404?versao="_s, {}, SituacaoActualizacao::erro},
        {"500", u"/teste/500?versao="_s, {}, SituacaoActualizacao::erro},
        {"ciclo de redireccoes", u"/teste/ciclo?versao="_s, {}, SituacaoActualizacao::erro},
        {"servidor lento", u"/teste/lento?segundos=5&versao="_s, curto, SituacaoActualizacao::erro},
        {"corpo acima do limite", u"/teste/grande?bytes=5000&versao="_s, pequeno,
         SituacaoActualizacao::erro},
    };

    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // servico->url builds an address on the local reference server from each case's path.
        const auto r =
            analise::verifica_updates({servico->url(c.caminho), versao, c.limites}, false);
        EXPECT_EQ(r.situacao, c.situacao);
        EXPECT_LE(r.texto.size(), analise::resposta_max_caracteres + 1);
        EXPECT_EQ(r.motivo.isEmpty(), c.situacao != SituacaoActualizacao::erro);
    }
}

TEST_F(ServicoReferencia, VozPortuguesaChegaComoWavCompleto)
{
    QTemporaryDir pasta;
    const QString ficheiro = pasta.filePath(u"voz.wav"_s);
    const analise::PedidoServico pedido{servico->url(u"/servico?versao="_s), versao, {}};
    ASSERT_TRUE(analise::descarregar_voz(pedido, u"Bom dia, como está?", ficheiro));
    QFile f(ficheiro);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray wav = f.readAll();
    ASSERT_GT(wav.size(), 10000); // about half a second of speech at least
    EXPECT_TRUE(wav.startsWith("RIFF"));
    EXPECT_EQ(wav.mid(8, 4), "WAVE");
    // Bytes 4 to 7 hold the little-endian RIFF chunk size. For a complete file this equals the
    // file size minus the 8 bytes before it.
    const auto tamanho_riff = qFromLittleEndian<quint32>(wav.constData() + 4);
    EXPECT_EQ(tamanho_riff, static_cast<quint32>(wav.size() - 8));

    // A failed request leaves no file: the earlier speech is never played again.
    const analise::PedidoServico errado{servico->url(u"/teste/500?versao="_s), versao, {}};
    // The 500 reply makes the download fail, and the earlier file at the same path is removed.
    EXPECT_FALSE(analise::descarregar_voz(errado, u"Outra frase", ficheiro));
    EXPECT_FALSE(QFile::exists(ficheiro));
}

} // namespace
