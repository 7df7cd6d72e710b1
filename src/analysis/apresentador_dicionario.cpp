#include "analysis/apresentador_dicionario.h"

#include "services/funcoes_texto.h"
#include "services/morvanti_scrambler.h"
#include "services/normalizacao.h"
#include "textos/dicionario.h"

namespace analise {

namespace {

struct AccaoBotao {
    regras::TipoLista tipo;
    bool dobrar; ///< the word goes in small letters (general kinds); names go as listed
};

constexpr AccaoBotao accoes[n_botoes_dicionario] = {
    {regras::TipoLista::geral, true},     {regras::TipoLista::ext, true},
    {regras::TipoLista::br, true},        {regras::TipoLista::nome, false},
    {regras::TipoLista::nome_ext, false}, {regras::TipoLista::nome_br, false},
};

// The look-up address of a text: its UTF-8 bytes percent-encoded except the unreserved ones
// (RFC 3986).
QString endereco_pesquisa(const QString& texto)
{
    return servicos::descodificar_literal(textos::txt_pesquisa_inicio) +
           servicos::codificar_parametros_url(texto) +
           servicos::descodificar_literal(textos::txt_pesquisa_fim);
}

} // namespace

ApresentadorDicionario::ApresentadorDicionario(EditorLegendas& editor, VistaDicionario& vista)
    : editor_(editor), vista_(vista)
{
}

void ApresentadorDicionario::activar(BotaoDicionario botao, bool activo)
{
    vista_.activar_botao(botao, activo);
}

void ApresentadorDicionario::adicionar_palavra(BotaoDicionario botao)
{
    // The pressed button waits for the timer, which runs even when no row is selected, so no
    // press leaves a button disabled for good.
    activar(botao, false);
    vista_.iniciar_temporizador();
    const qsizetype i = editor_.erro_seleccionado_indice();
    if (i < 0 || i >= editor_.erros().size())
        return;
    const AccaoBotao& a = accoes[static_cast<std::size_t>(botao)];
    const QString palavra = editor_.erros().at(i).palavra_erro;
    gravar_palavra_lista(a.dobrar ? servicos::minusculas_acentos(palavra) : palavra, a.tipo,
                         ModoGravacao::remover);
}

void ApresentadorDicionario::gravar_palavra_lista(const QString& palavra, regras::TipoLista tipo,
                                                  ModoGravacao modo)
{
    if (palavra.isEmpty())
        return;
    const auto gravado = regras::gravar_palavra_ficheiro(pasta_programa, palavra, tipo);
    if (!gravado.ok()) {
        vista_.mostrar_mensagem(gravado.erro().mensagem);
        return;
    }
    if (*gravado == regras::Gravacao::gravada && modo == ModoGravacao::remover)
        editor_.remover_erros_palavra(palavra);
}

void ApresentadorDicionario::tmrAddTimer()
{
    vista_.parar_temporizador();
    for (std::size_t b = 0; b < n_botoes_dicionario; ++b)
        activar(static_cast<BotaoDicionario>(b), true);
}

void ApresentadorDicionario::btnDicAddMouseLeave()
{
    activar(BotaoDicionario::btnDicAdd, true);
}

void ApresentadorDicionario::pesquisar(const QString& texto_seleccionado)
{
    const QString texto = texto_seleccionado.trimmed();
    if (!texto.isEmpty())
        vista_.abrir_endereco(endereco_pesquisa(texto));
}

} // namespace analise
