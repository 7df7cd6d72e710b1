#pragma once
// The two HTTP routines of the online features: an answer as text and a download into a file.
// Both are synchronous: call them on a worker, never on the window's thread.

#include "services/resultado.h"

#include <QByteArray>
#include <QString>
#include <atomic>
#include <chrono>

namespace servicos {

enum class ErroHttp : int {
    ligacao = 401,          ///< no connection, name not found, a broken transfer
    tempo = 402,            ///< the connect or total time limit passed
    estado = 403,           ///< an answer outside 2xx
    redireccoes = 404,      ///< too many redirects, or one to a scheme other than http/https
    demasiado_grande = 405, ///< the body passed its cap
    interrompido = 406,     ///< cancelled by the caller
    escrever = 407,         ///< the downloaded file could not be written
    endereco = 408,         ///< not an http or https address
};

struct LimitesHttp {
    std::chrono::milliseconds ligacao{5000};
    std::chrono::milliseconds total{30000};
    qint64 corpo_max_bytes = qint64{16} * 1024 * 1024;
    long redireccoes_max = 5;
};

/// A request that `cancelar` stops as soon as it is seen (at the latest about once a second).
struct ControloPedido {
    LimitesHttp limites;
    const std::atomic<bool>* cancelar = nullptr;
};

/// The failure of a transfer (a libcurl CURLcode other than CURLE_OK) in the program's own words:
/// libcurl's own texts are English.
[[nodiscard]] Erro erro_transferencia(int codigo_curl);

/// GET: the body of a 2xx answer; any other outcome an Erro with an ErroHttp code and a message
/// for the user.
[[nodiscard]] Resultado<QByteArray> obter_pagina(const QString& url,
                                                 const ControloPedido& controlo = {});

/// GET into `ficheiro`: any file of that name is deleted first, and the body of a 2xx answer is
/// written atomically, so a failure never leaves an earlier download in its place. The size.
[[nodiscard]] Resultado<qint64> descarregar_ficheiro(const QString& url, const QString& ficheiro,
                                                     const ControloPedido& controlo = {});

} // namespace servicos
