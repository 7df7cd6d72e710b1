#include "services/ficheiros.h"
#include "services/pedidos_http.h"
#include "servico_referencia.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <curl/curl.h>
#include <gtest/gtest.h>
#include <memory>

using namespace Qt::Literals::StringLiterals;
using namespace std::chrono_literals;

namespace {

using servicos::ErroHttp;

using PedidosHttp = testes::ComServicoReferencia;

TEST_F(PedidosHttp, SoRespostas2xxContamELimitesTerminamOPedido)
{
    servicos::LimitesHttp curto;
    curto.total = 1s;
    servicos::LimitesHttp pequeno;
    pequeno.corpo_max_bytes = 1024;

    const struct {
        const char* nome;
        QString url;
        servicos::LimitesHttp limites;
        int erro; ///< 0: answered
        QString contem;
    } casos[] = {
        {"mesma versao", servico->url(u"/servico?versao=1.0%20Beta%2044"_s), {}, 0, u"ok"_s},
        {"versao nova", servico->url(u"/servico?actual=2&versao=1"_s), {}, 0, u"nova"_s},
        {"404", servico->url(u"/teste/404"_s), {}, static_cast<int>(ErroHttp::estado), u"404"_s},
        {"500", servico->url(u"/teste/500"_s), {}, static_cast<int>(ErroHttp::estado), u"500"_s},
        {"ciclo de redireccoes",
         servico->url(u"/teste/ciclo"_s),
         {},
         static_cast<int>(ErroHttp::redireccoes),
         {}},
        {"lento",
         servico->url(u"/teste/lento?segundos=5"_s),
         curto,
         static_cast<int>(ErroHttp::tempo),
         {}},
        {"corpo acima do limite",
         servico->url(u"/teste/grande?bytes=1025"_s),
         pequeno,
         static_cast<int>(ErroHttp::demasiado_grande),
         {}},
        {"corpo no limite", servico->url(u"/teste/grande?bytes=1024"_s), pequeno, 0, u"aaa"_s},
        {"nome reservado",
         u"http://servico.exemplo.invalid/x"_s,
         {},
         static_cast<int>(ErroHttp::ligacao),
         {}},
        {"outro esquema", u"ftp://127.0.0.1/x"_s, {}, static_cast<int>(ErroHttp::endereco), {}},
        {"porta fechada", u"http://127.0.0.1:1/x"_s, {}, static_cast<int>(ErroHttp::ligacao), {}},
    };

    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        const auto r = servicos::obter_pagina(c.url, {c.limites, nullptr});
        if (c.erro == 0 && !r.ok()) {
            ADD_FAILURE() << "refused: " << qPrintable(r.erro().mensagem);
        }
        else if (c.erro == 0) {
            EXPECT_TRUE(QString::fromUtf8(r.valor()).contains(c.contem));
        }
        else if (r.ok()) {
            ADD_FAILURE() << "answered: " << r.valor().left(80).toStdString();
        }
        else {
            EXPECT_EQ(r.erro().codigo, c.erro) << qPrintable(r.erro().mensagem);
            EXPECT_FALSE(r.erro().mensagem.isEmpty());
            EXPECT_TRUE(r.erro().mensagem.contains(c.contem));
        }
    }
}

TEST_F(PedidosHttp, PedidoCanceladoTerminaSemEsperarPeloServidor)
{
    const std::atomic<bool> cancelar{true};
    const auto r =
        servicos::obter_pagina(servico->url(u"/teste/lento?segundos=30"_s), {{}, &cancelar});
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.erro().codigo, static_cast<int>(ErroHttp::interrompido));
}

TEST_F(PedidosHttp, DescargaFalhadaNaoDeixaOFicheiroAnterior)
{
    QTemporaryDir pasta;
    const QString ficheiro = pasta.filePath(u"voz.wav"_s);
    ASSERT_TRUE(servicos::guardar_ficheiro(ficheiro, "anterior").ok());

    const auto falhada = servicos::descarregar_ficheiro(servico->url(u"/teste/404"_s), ficheiro);
    EXPECT_FALSE(falhada.ok());
    EXPECT_FALSE(QFile::exists(ficheiro));

    const auto certa =
        servicos::descarregar_ficheiro(servico->url(u"/teste/grande?bytes=3000"_s), ficheiro);
    ASSERT_TRUE(certa.ok());
    EXPECT_EQ(certa.valor(), 3000);
    EXPECT_EQ(servicos::tamanho_ficheiro(ficheiro), 3000);
    EXPECT_EQ(QDir(pasta.path()).entryList(QDir::Files).size(), 1); // no temporary left behind
}

TEST(ErrosTransferencia, NenhumTextoDaBibliotecaChegaAoUtilizador)
{
    const struct {
        CURLcode curl;
        ErroHttp esperado;
    } casos[] = {
        {CURLE_COULDNT_RESOLVE_HOST, ErroHttp::ligacao},
        {CURLE_COULDNT_CONNECT, ErroHttp::ligacao},
        {CURLE_OPERATION_TIMEDOUT, ErroHttp::tempo},
        {CURLE_FILESIZE_EXCEEDED, ErroHttp::demasiado_grande},
        {CURLE_ABORTED_BY_CALLBACK, ErroHttp::interrompido},
        {CURLE_TOO_MANY_REDIRECTS, ErroHttp::redireccoes},
        {CURLE_URL_MALFORMAT, ErroHttp::endereco},
        {CURLE_PEER_FAILED_VERIFICATION, ErroHttp::ligacao},
        {CURLE_GOT_NOTHING, ErroHttp::ligacao},
    };

    for (const auto& c : casos) {
        SCOPED_TRACE(curl_easy_strerror(c.curl));
        EXPECT_EQ(servicos::erro_transferencia(c.curl).codigo, static_cast<int>(c.esperado));
    }

    // Every code libcurl knows: a message of ours, never libcurl's English one.
    for (int codigo = CURLE_OK + 1; codigo < CURL_LAST; ++codigo) {
        const QString deles = QString::fromUtf8(curl_easy_strerror(static_cast<CURLcode>(codigo)));
        SCOPED_TRACE(deles.toStdString());
        const servicos::Erro e = servicos::erro_transferencia(codigo);
        EXPECT_FALSE(e.mensagem.isEmpty());
        EXPECT_FALSE(e.mensagem.contains(deles, Qt::CaseInsensitive));
        EXPECT_GE(e.codigo, static_cast<int>(ErroHttp::ligacao));
        EXPECT_LE(e.codigo, static_cast<int>(ErroHttp::endereco));
    }
}

TEST(ErrosTransferencia, PortaFechadaDizOQueFalhouEmPortugues)
{
    const auto r = servicos::obter_pagina(u"http://127.0.0.1:1/x"_s);
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.erro(), servicos::erro_transferencia(CURLE_COULDNT_CONNECT));
    EXPECT_FALSE(r.erro().mensagem.contains(u"Couldn't"_s, Qt::CaseInsensitive));
}

} // namespace
