#pragma once
// The requests to the program's service: the update check and the speech of a subtitle. Pure
// functions of their input; the caller runs them on a worker (servicos::TrabalhadorRede).

#include "services/pedidos_http.h"

#include <QString>
#include <atomic>

namespace analise {

/// The service address as the settings give it; the built-in address when the setting is empty.
[[nodiscard]] QString endereco_servico(const QString& definido);

/// Everything one request reads, copied on the window's thread.
struct PedidoServico {
    QString endereco; ///< up to where the encoded version follows
    QString versao;
    servicos::LimitesHttp limites;
};

enum class SituacaoActualizacao {
    erro,   ///< no answer: txt_erro_ligacao, or an empty answer
    actual, ///< "ok": this is the latest version
    nova,   ///< txt_versao_nova: a newer version exists
    outra,  ///< any other answer, shown as it came
};

struct RespostaActualizacao {
    SituacaoActualizacao situacao = SituacaoActualizacao::erro;
    QString texto;  ///< the answer trimmed, as plain text of at most resposta_max_caracteres
    QString motivo; ///< why the check failed, for the user; empty when answered

    bool operator==(const RespostaActualizacao&) const = default;
};

inline constexpr qsizetype resposta_max_caracteres = 200;

/// The update address: endereco + the encoded version (+ txt_sufixo_avancado in the advanced mode).
[[nodiscard]] QString url_actualizacao(const PedidoServico& pedido, bool modo_avancado);

/// What an answer body means and how it is shown (trimmed, control characters blanked, capped).
[[nodiscard]] RespostaActualizacao classificar_resposta(const QByteArray& corpo);

/// The update check (verifica_updates): blocks until answered, failed or cancelled.
[[nodiscard]] RespostaActualizacao verifica_updates(const PedidoServico& pedido, bool modo_avancado,
                                                    const std::atomic<bool>* cancelar = nullptr);

/// The editor's text as it is spoken: line breaks become spaces, {...} and then <...> spans go.
[[nodiscard]] QString texto_para_voz(QStringView texto_editor);

/// The speech address: endereco + encoded version + txt_parametro_texto + encoded text.
[[nodiscard]] QString url_voz(const PedidoServico& pedido, QStringView texto);

/// The speech audio file in the private temp folder.
[[nodiscard]] QString ficheiro_audio_voz();

/// Downloads the speech of `texto` to `ficheiro`; true when a non-empty file was written.
[[nodiscard]] bool descarregar_voz(const PedidoServico& pedido, QStringView texto,
                                   const QString& ficheiro,
                                   const std::atomic<bool>* cancelar = nullptr);

} // namespace analise
