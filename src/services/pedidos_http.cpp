#include "services/pedidos_http.h"

#include "services/ficheiros.h"

#include <QUrl>
#include <curl/curl.h>
#include <memory>
#include <mutex>

using namespace Qt::Literals::StringLiterals;

namespace servicos {

namespace {

struct Transferencia {
    QByteArray corpo;
    qint64 limite = 0;
    bool excedido = false;
    const std::atomic<bool>* cancelar = nullptr;
};

size_t receber(char* dados, size_t tamanho, size_t n, void* utilizador)
{
    auto* t = static_cast<Transferencia*>(utilizador);
    const auto bytes = static_cast<qint64>(tamanho * n);
    if (t->corpo.size() + bytes > t->limite) {
        t->excedido = true;
        return 0; // a short count makes libcurl stop with CURLE_WRITE_ERROR
    }
    t->corpo.append(dados, bytes);
    return tamanho * n;
}

int progresso(void* utilizador, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    const auto* t = static_cast<const Transferencia*>(utilizador);
    return t->cancelar != nullptr && t->cancelar->load() ? 1 : 0;
}

Erro erro_http(ErroHttp e, const QString& mensagem)
{
    return Erro{static_cast<int>(e), mensagem};
}

void iniciar_curl()
{
    // curl_global_init is not thread-safe: once, before any handle.
    static std::once_flag feito;
    std::call_once(feito, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

} // namespace

Erro erro_transferencia(int codigo_curl)
{
    switch (static_cast<CURLcode>(codigo_curl)) {
    case CURLE_ABORTED_BY_CALLBACK:
        return erro_http(ErroHttp::interrompido, u"Pedido cancelado."_s);
    case CURLE_OPERATION_TIMEDOUT:
        return erro_http(ErroHttp::tempo, u"O serviço não respondeu a tempo."_s);
    case CURLE_TOO_MANY_REDIRECTS:
    case CURLE_UNSUPPORTED_PROTOCOL:
        return erro_http(ErroHttp::redireccoes,
                         u"O serviço reencaminhou o pedido demasiadas vezes ou para um endereço "
                         u"não permitido."_s);
    case CURLE_FILESIZE_EXCEEDED:
        return erro_http(ErroHttp::demasiado_grande,
                         u"A resposta do serviço excede o tamanho permitido."_s);
    case CURLE_URL_MALFORMAT:
        return erro_http(ErroHttp::endereco, u"Endereço do serviço inválido."_s);
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
        return erro_http(ErroHttp::ligacao, u"Não foi possível encontrar o servidor do serviço: "
                                            u"verifique a ligação à Internet e o endereço."_s);
    case CURLE_COULDNT_CONNECT:
        return erro_http(ErroHttp::ligacao, u"Não foi possível ligar ao servidor do serviço: "
                                            u"o servidor recusou a ligação ou não está "
                                            u"acessível."_s);
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_CRL_BADFILE:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
    case CURLE_SSL_INVALIDCERTSTATUS:
    case CURLE_SSL_ENGINE_NOTFOUND:
    case CURLE_SSL_ENGINE_SETFAILED:
    case CURLE_SSL_ENGINE_INITFAILED:
    case CURLE_SSL_SHUTDOWN_FAILED:
    case CURLE_USE_SSL_FAILED:
        return erro_http(ErroHttp::ligacao, u"A ligação segura ao serviço falhou: o certificado "
                                            u"do servidor não foi aceite."_s);
    case CURLE_GOT_NOTHING:
        return erro_http(ErroHttp::ligacao,
                         u"O servidor do serviço fechou a ligação sem responder."_s);
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
    case CURLE_PARTIAL_FILE:
    case CURLE_HTTP2_STREAM:
        return erro_http(ErroHttp::ligacao, u"A ligação ao serviço foi interrompida."_s);
    case CURLE_WEIRD_SERVER_REPLY:
    case CURLE_HTTP2:
    case CURLE_BAD_CONTENT_ENCODING:
        return erro_http(ErroHttp::ligacao, u"O servidor do serviço deu uma resposta inválida."_s);
    case CURLE_OUT_OF_MEMORY:
        return erro_http(ErroHttp::ligacao, u"Não há memória suficiente para o pedido."_s);
    case CURLE_WRITE_ERROR:
        return erro_http(ErroHttp::ligacao, u"Não foi possível guardar a resposta do serviço."_s);
    default:
        break;
    }
    // Only the number: libcurl's own text would be English.
    return erro_http(ErroHttp::ligacao,
                     u"Falha na ligação ao serviço (erro %1 da transferência)."_s.arg(codigo_curl));
}

Resultado<QByteArray> obter_pagina(const QString& url, const ControloPedido& controlo)
{
    const QUrl endereco_url(url, QUrl::StrictMode);
    const QString esquema = endereco_url.scheme().toLower();
    if (!endereco_url.isValid() || (esquema != u"http"_s && esquema != u"https"_s)) {
        return erro_http(ErroHttp::endereco, u"Endereço do serviço inválido: "_s + url);
    }
    if (endereco_url.host().endsWith(u".invalid"_s, Qt::CaseInsensitive)) {
        // A reserved name that never resolves (the built-in address): no need to ask the network.
        return erro_http(ErroHttp::ligacao, u"O serviço não está configurado."_s);
    }
    iniciar_curl();
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> pedido(curl_easy_init(),
                                                                     curl_easy_cleanup);
    if (!pedido) {
        return erro_http(ErroHttp::ligacao, u"Não foi possível preparar o pedido HTTP."_s);
    }
    const LimitesHttp& l = controlo.limites;
    Transferencia t;
    t.limite = l.corpo_max_bytes;
    t.cancelar = controlo.cancelar;
    const QByteArray endereco = url.toUtf8();
    CURL* c = pedido.get();
    curl_easy_setopt(c, CURLOPT_URL, endereco.constData());
    curl_easy_setopt(c, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(c, CURLOPT_MAXREDIRS, l.redireccoes_max);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(l.ligacao.count()));
    curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, static_cast<long>(l.total.count()));
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L); // worker threads: no SIGALRM
    curl_easy_setopt(c, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(l.corpo_max_bytes));
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, receber);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &t);
    curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, progresso);
    curl_easy_setopt(c, CURLOPT_XFERINFODATA, &t);

    const CURLcode r = curl_easy_perform(c);
    if (t.excedido || r == CURLE_FILESIZE_EXCEEDED) {
        return erro_http(ErroHttp::demasiado_grande,
                         u"A resposta do serviço excede o tamanho permitido."_s);
    }
    if (r != CURLE_OK) {
        return erro_transferencia(r);
    }
    long estado = 0;
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &estado);
    if (estado < 200 || estado > 299) {
        return erro_http(ErroHttp::estado, u"O serviço respondeu com o código HTTP "_s +
                                               QString::number(estado) + u'.');
    }
    return std::move(t.corpo);
}

Resultado<qint64> descarregar_ficheiro(const QString& url, const QString& ficheiro,
                                       const ControloPedido& controlo)
{
    apagar_ficheiro(ficheiro); // a failed download must never leave the previous one behind
    auto corpo = obter_pagina(url, controlo);
    if (!corpo.ok()) {
        return corpo.erro();
    }
    const auto gravado = guardar_ficheiro(ficheiro, corpo.valor());
    if (!gravado.ok()) {
        return erro_http(ErroHttp::escrever, gravado.erro().mensagem);
    }
    return gravado.valor();
}

} // namespace servicos
