// The editor presenter: correcting, the always-correct pairs and ignoring.
#include "analysis/editor_legendas.h"
#include "analysis/editor_legendas_interno.h"
#include "analysis/revisao_erros.h"
#include "services/funcoes_texto.h"
#include "services/morvanti_scrambler.h"
#include "textos/analise.h"

#include <algorithm>

namespace analise {

using servicos::descodificar_literal;

// ---- Correcting -----------------------------------------------------------------------------

void EditorLegendas::seleccionar_sugestao(qsizetype indice)
{
    painel_.sugestao = indice >= 0 && indice < painel_.sugestoes.size() ? indice : -1;
}

void EditorLegendas::corrigir()
{
    // Disabled: the highlighted offsets no longer belong to the text shown; nothing changes.
    if (!painel_.corrigir_activo || analise_a_decorrer_) {
        notificar(Mudanca::painel);
        return;
    }
    para_guardar_mgs();
    if (painel_.remover_espacos) {
        CorrigeEspacosEmBranco();
        painel_.sugestoes.clear();
        painel_.sugestao = -1;
    }
    else if (painel_.estado == EstadoSugestoes::activo && painel_.sugestao >= 0 &&
             painel_.sugestao < painel_.sugestoes.size()) {
        aplicar_sugestao(painel_.sugestoes.at(painel_.sugestao), corrigir_e_avancar_);
    }
    notificar(seleccoes_e_painel);
}

void EditorLegendas::corrigir_e_avancar()
{
    corrigir_e_avancar_ = true;
    corrigir();
    corrigir_e_avancar_ = false;
}

void EditorLegendas::aplicar_sugestao(const QString& sugestao, bool avancar)
{
    corrigir_e_avancar_ = false; // the step below opens errors that may correct again
    // Suggestions are written in the joined form the rules search: a "|" there is a line break.
    const QString por = servicos::minusculas_locale(sugestao) ==
                                servicos::minusculas_locale(sugestao_apagar_espacos_nr)
                            ? QString()
                            : QString(sugestao).replace(u'|', u'\n');
    if (texto_mostrado_) {
        // Offsets of the joined form hold in the text: a line break is one position in both.
        // A break inside the error stays a break: the subtitle keeps its lines.
        QString texto = texto_mostrado();
        const Substituicao s =
            substituicao_com_quebras(texto, inicio_erro_editor_, comprimento_erro_, por);
        texto.replace(s.inicio, s.comprimento, s.por);
        escrever_legenda(legenda_actual_, texto);
        vista_.substituir_erro(s.inicio, s.comprimento, s.por);
    }
    remover_palavra_dos_erros();
    painel_.corrigir_activo = false;
    painel_.sugestoes_activas = false;
    painel_.ignorar_activo = false;
    notificar(seleccoes_e_painel);
    if (opcoes_.avancar_apos_corrigir && avancar)
        passar_erro(Direccao::avancar);
}

void EditorLegendas::CorrigeEspacosEmBranco()
{
    if (texto_mostrado_) {
        escrever_legenda(legenda_actual_,
                         texto_linhas(remover_espacos_duplos(texto_crlf(texto_mostrado()))));
        vista_.mostrar_texto(texto_crlf(texto_mostrado()));
    }
    painel_.remover_espacos = false;
    remover_palavra_dos_erros();
    painel_.corrigir_activo = false;
    painel_.sugestoes_activas = false;
    painel_.ignorar_activo = false;
}

void EditorLegendas::remover_palavra_dos_erros()
{
    // The row of the error corrected, whichever row a click selected since it opened.
    const qsizetype i = linha_aberta_ ? erros_.indexOf(*linha_aberta_) : -1;
    if (linha_aberta_)
        erro_corrigido_ = {linha_aberta_->linha, linha_aberta_->posicao};
    linha_aberta_.reset();
    if (i < 0)
        return;
    erros_.removeAt(i);
    seleccao_erro_ = erros_.isEmpty() ? -1 : i - 1;
}

void EditorLegendas::adicionar_corrigir_sempre()
{
    if (painel_.estado != EstadoSugestoes::activo || painel_.sugestao < 0 ||
        painel_.sugestao >= painel_.sugestoes.size()) {
        avisos_.mostrar_mensagem(descodificar_literal(textos::txt_escolher_sugestao));
        return;
    }
    if (seleccao_erro_ >= 0 && seleccao_erro_ < erros_.size()) {
        corrigir_sempre_.erros.append(erros_.at(seleccao_erro_).palavra_erro);
        corrigir_sempre_.sugestoes.append(painel_.sugestoes.at(painel_.sugestao));
    }
}

// ---- Ignoring -------------------------------------------------------------------------------

void EditorLegendas::ignorar()
{
    if (seleccao_erro_ < 0 || analise_a_decorrer_)
        return;
    // The file keeps line and position as the list shows them.
    const GuardarErroIgnorado guardar = [this](int linha, int posicao, const QString& erro) {
        return guardar_erro_ignorado &&
               guardar_erro_ignorado(texto_linha(linha, documento_.total_legendas_txt),
                                     formatar_posicao(posicao), erro);
    };
    const auto r = ignorar_erro(erros_, seleccao_erro_, guardar);
    if (!r.ok()) {
        avisos_.mostrar_mensagem(descodificar_literal(textos::txt_erro_guardar_ignorado));
        return;
    }
    seleccao_erro_ = r.valor().value_or(-1);
    erro_corrigido_.reset();
    notificar(Mudanca::seleccao_erro);
    abrir_erro_seleccionado();
    fechar_erro_se_removido();
    notificar(Mudanca::painel);
}

void EditorLegendas::ignorar_palavra_em_todas()
{
    if (seleccao_erro_ < 0 || analise_a_decorrer_)
        return;
    seleccao_erro_ = ignorar_todos(erros_, seleccao_erro_, palavras_ignoradas_).value_or(-1);
    erro_corrigido_.reset();
    fechar_erro_se_removido();
    notificar(Mudanca::seleccao_erro | Mudanca::painel);
}

void EditorLegendas::remover_erros_palavra(const QString& palavra)
{
    const QString alvo = servicos::minusculas_acentos(palavra);
    qsizetype i = seleccao_erro_;
    for (qsizetype k = erros_.size() - 1; k >= 0; --k) {
        if (servicos::minusculas_acentos(erros_.at(k).palavra_erro) == alvo)
            erros_.removeAt(k);
    }
    // The selection moves as "Ignorar todos" moves it, then the next error opens.
    if (erros_.isEmpty() || i < 0)
        i = -1;
    else if (i > erros_.size() - 1)
        i = erros_.size() - 1;
    else
        i = i > 0 ? i - 1 : -1;
    seleccao_erro_ = i;
    erro_corrigido_.reset();
    notificar(Mudanca::seleccao_erro);
    passar_erro(Direccao::avancar);
}

void EditorLegendas::ignorar_palavra_sempre()
{
    if (seleccao_erro_ < 0 || analise_a_decorrer_)
        return;
    const auto r = ignorar_sempre(erros_, seleccao_erro_, palavras_ignoradas_, pasta_programa);
    if (!r.ok()) {
        avisos_.mostrar_mensagem(r.erro().mensagem);
        return;
    }
    seleccao_erro_ = r.valor().value_or(-1);
    erro_corrigido_.reset();
    notificar(Mudanca::seleccao_erro);
    passar_erro(Direccao::avancar);
    fechar_erro_se_removido();
    notificar(Mudanca::painel);
}

void EditorLegendas::ocultar_ignorar_sempre()
{
    painel_.ignorar_sempre_visivel = false;
    notificar(Mudanca::painel);
}

} // namespace analise
