/*
 * Builds the addresses of requests to the program's service and interprets their answers. Each
 * request reads a PedidoServico, and controlo pairs its limits with the optional cancellation flag
 * passed to the HTTP calls. The update check fetches one page and classifies its body. The speech
 * path cleans the editor text, encodes it into the address, and downloads the audio to the given
 * file.
 */
#include "analysis/servico_online.h"

#include "services/ficheiros.h"
#include "services/funcoes_texto.h"
#include "services/morvanti_scrambler.h"
#include "services/normalizacao.h"
#include "textos/servico.h"

using namespace Qt::Literals::StringLiterals;

namespace analise {

namespace {

using servicos::descodificar_literal;

servicos::ControloPedido controlo(const PedidoServico& pedido, const std::atomic<bool>* cancelar)
{
    return {pedido.limites, cancelar};
}

} // namespace

QString endereco_servico(const QString& definido)
{
    // Whitespace-only counts as empty, and a set value is returned trimmed.
    return definido.trimmed().isEmpty() ? descodificar_literal(textos::txt_endereco_servidor)
                                        : definido.trimmed();
}

QString url_actualizacao(const PedidoServico& pedido, bool modo_avancado)
{
    QString url = pedido.endereco + servicos::codificar_parametros_url(pedido.versao);
    if (modo_avancado) {
        url += descodificar_literal(textos::txt_sufixo_avancado);
    }
    return url;
}

RespostaActualizacao classificar_resposta(const QByteArray& corpo)
{
    // Outside text: invalid UTF-8 becomes U+FFFD, control characters blanks, and the length
    // is capped before it reaches a label.
    QString texto = QString::fromUtf8(corpo).trimmed();
    for (QChar& c : texto) {
        // Control characters are replaced in place, so the length stays the same.
        if (c.category() == QChar::Other_Control) {
            c = u' ';
        }
    }
    // For example, a 250-character answer becomes its first 200 characters plus '…', 201 in all.
    // Classification uses the capped text, so a long answer ends up as outra.
    if (texto.size() > resposta_max_caracteres) {
        texto = texto.left(resposta_max_caracteres) + u'…';
    }
    RespostaActualizacao r;
    r.texto = texto;
    // Comparisons are exact and case-sensitive after trimming.
    if (texto.isEmpty() || texto == descodificar_literal(textos::txt_erro_ligacao)) {
        r.situacao = SituacaoActualizacao::erro;
    }
    else if (texto == u"ok"_s) {
        r.situacao = SituacaoActualizacao::actual;
    }
    else if (texto == descodificar_literal(textos::txt_versao_nova)) {
        r.situacao = SituacaoActualizacao::nova;
    }
    else {
        r.situacao = SituacaoActualizacao::outra;
    }
    return r;
}

RespostaActualizacao verifica_updates(const PedidoServico& pedido, bool modo_avancado,
                                      const std::atomic<bool>* cancelar)
{
    const auto corpo =
        servicos::obter_pagina(url_actualizacao(pedido, modo_avancado), controlo(pedido, cancelar));
    // A failed fetch reports erro with the connection-error text and the HTTP layer's message as
    // the reason.
    if (!corpo.ok()) {
        return {SituacaoActualizacao::erro, descodificar_literal(textos::txt_erro_ligacao),
                corpo.erro().mensagem};
    }
    return classificar_resposta(corpo.valor());
}

QString texto_para_voz(QStringView texto_editor)
{
    QString t = texto_editor.toString();
    // \r\n is replaced first, so a Windows line break becomes one space rather than two.
    t.replace(u"\r\n"_s, u" "_s).replace(u'\n', u' ').replace(u'\r', u' ');
    // Brace spans are removed before angle-bracket spans.
    t = servicos::remover_entre_marcas(t, u"{", u"}", servicos::ModoMarcas::remover);
    return servicos::remover_entre_marcas(t, u"<", u">", servicos::ModoMarcas::remover);
}

QString url_voz(const PedidoServico& pedido, QStringView texto)
{
    return pedido.endereco + servicos::codificar_parametros_url(pedido.versao) +
           descodificar_literal(textos::txt_parametro_texto) +
           servicos::codificar_parametros_url(texto);
}

QString ficheiro_audio_voz()
{
    return servicos::pasta_temporaria() + descodificar_literal(textos::txt_ficheiro_audio);
}

bool descarregar_voz(const PedidoServico& pedido, QStringView texto, const QString& ficheiro,
                     const std::atomic<bool>* cancelar)
{
    const auto r = servicos::descarregar_ficheiro(url_voz(pedido, texto), ficheiro,
                                                  controlo(pedido, cancelar));
    // A zero value from the download counts as failure as well as an error.
    return r.ok() && r.valor() > 0;
}

} // namespace analise
