// The editor presenter: stepping through the errors, the subtitle list and the wheel.
#include "analysis/editor_legendas.h"
#include "analysis/editor_legendas_interno.h"
#include "analysis/revisao_erros.h"
#include "services/morvanti_scrambler.h"
#include "textos/analise.h"

using namespace Qt::Literals::StringLiterals;

namespace analise {

using servicos::descodificar_literal;

// ---- Stepping -------------------------------------------------------------------------------

void EditorLegendas::erros_check_pos()
{
    if (legenda_actual_ < 1 || legenda_actual_ > total_legendas(documento_))
        return;
    analise::ListaErros lista;
    lista.definir_documento(textos_unidos_, documento_.total_legendas_txt);
    lista.definir_palavras_ignoradas(palavras_ignoradas_);
    lista.definir_erros_ignorados(erros_ignorados_);
    lista.substituir_linhas(erros_);
    for (const Ocorrencia& r : std::as_const(erros_)) {
        if (r.linha == legenda_actual_)
            erro_seleccionado_.linha = legenda_actual_; // the re-check reads its rows last
    }
    std::optional<Ocorrencia> seleccionada;
    if (seleccao_erro_ >= 0 && seleccao_erro_ < erros_.size())
        seleccionada = erros_.at(seleccao_erro_);
    const QString texto_actual = documento_.legendas.at(legenda_actual_ - 1).texto;
    std::optional<QString> anterior;
    if (texto_mostrado_)
        anterior = texto_unido(texto_aberto_);
    const EntradaRevisao entrada{legenda_actual_,   textos_unidos_, opcoes_analise_,
                                 pares_maiusculas_, anterior,       origem_texto(documento_)};
    analise::erros_check_pos(lista, entrada);
    erros_ = lista.linhas();
    texto_aberto_ = texto_actual;
    seleccao_erro_ = seleccionada ? erros_.indexOf(*seleccionada) : -1;
}

void EditorLegendas::MarcarFocusAvancar(int linha, int posicao)
{
    for (qsizetype i = 0; i < erros_.size(); ++i) {
        const int d = erros_.at(i).linha;
        const int e = erros_.at(i).posicao;
        if (d > linha || (d == linha && e > posicao)) {
            seleccao_erro_ = i;
            break;
        }
    }
    if (seleccao_erro_ < 0 && !erros_.isEmpty() && linha >= erros_.size())
        seleccao_erro_ = erros_.size() - 1;
}

void EditorLegendas::MarcarFocusRecuar(int linha, int posicao)
{
    for (qsizetype i = erros_.size() - 1; i >= 0; --i) {
        const int d = erros_.at(i).linha;
        const int e = erros_.at(i).posicao;
        if (d < linha || (d == linha && e < posicao)) {
            seleccao_erro_ = i;
            break;
        }
    }
    if (seleccao_erro_ < 0 && !erros_.isEmpty())
        seleccao_erro_ = 0;
}

void EditorLegendas::passo(Direccao direccao)
{
    // After a correction the row before it is selected; the step starts at the corrected
    // error itself, so the rows after it in its subtitle are all reached.
    const std::optional<std::pair<int, int>> corrigido = std::exchange(erro_corrigido_, {});
    int p = seleccao_erro_ >= 0 && seleccao_erro_ < erros_.size()
                ? erros_.at(seleccao_erro_).posicao
                : 0;
    if (corrigido)
        p = corrigido->second;
    erros_check_pos();
    const int l = corrigido ? corrigido->first : erro_seleccionado_.linha;
    if (direccao == Direccao::avancar)
        MarcarFocusAvancar(l, p);
    else
        MarcarFocusRecuar(l, p);
    notificar(Mudanca::seleccao_erro);
}

void EditorLegendas::passar_erro(Direccao direccao)
{
    if (analise_a_decorrer_)
        return;
    passo(direccao);
    abrir_erro_seleccionado();
}

void EditorLegendas::autocorrigir_todos()
{
    if (analise_a_decorrer_)
        return;
    const QString sem_a = descodificar_literal(textos::txt_tipo_sem_auto_a);
    const QString sem_b = descodificar_literal(textos::txt_tipo_sem_auto_b);
    // Every row from the first, whichever is open; the subtitle in the editor is re-checked
    // first, as a step does, since its rows may stand where its text no longer has them.
    erros_check_pos();
    seleccao_erro_ = erros_.isEmpty() ? -1 : 0;
    notificar(Mudanca::seleccao_erro);
    abrir_erro_seleccionado();
    // Each pass corrects one row or moves on; the bound only guards against a list that
    // neither shrinks nor advances.
    const qsizetype limite = erros_.size() * passos_por_erro + 2;
    for (qsizetype n = 0; n < limite; ++n) {
        if (seleccao_erro_ < 0 || seleccao_erro_ >= erros_.size())
            break;
        const Ocorrencia r = erros_.at(seleccao_erro_);
        const bool x = r.mensagem_erro.contains(sem_a) || r.mensagem_erro.contains(sem_b);
        if (!x && painel_.sugestoes_activas && painel_.sugestoes.size() == 1)
            corrigir();
        passar_erro(Direccao::avancar);
        if (seleccao_erro_ < 0 || seleccao_erro_ >= erros_.size())
            break;
        // A step that found no later row leaves the selection where it was or before it.
        const Ocorrencia& s = erros_.at(seleccao_erro_);
        if (s.linha < r.linha || (s.linha == r.linha && s.posicao <= r.posicao))
            break;
    }
}

// ---- The subtitle list and the wheel ---------------------------------------------------------

void EditorLegendas::linha_ir_para(std::optional<Direccao> direccao)
{
    const qsizetype n = total_legendas(documento_);
    if (seleccao_legenda_ < 0 || seleccao_legenda_ >= n)
        return;
    if (direccao == Direccao::recuar && seleccao_legenda_ > 0)
        --seleccao_legenda_;
    else if (direccao == Direccao::avancar && seleccao_legenda_ + 1 < n)
        ++seleccao_legenda_;
    legenda_actual_ = static_cast<int>(seleccao_legenda_) + 1;
    const QString texto = documento_.legendas.at(seleccao_legenda_).texto;
    vista_.mostrar_texto(texto_crlf(texto));
    texto_mostrado_ = true;
    texto_aberto_ = texto;
    if (legenda_actual_ != erro_seleccionado_.linha)
        desactivar_botoes_corrigir(); // the open error's offsets belong to another text
    notificar(Mudanca::seleccao_legenda | Mudanca::painel);
}

void EditorLegendas::mostrar_legenda(qsizetype linha)
{
    if (linha < 0 || linha >= total_legendas(documento_))
        return;
    seleccao_legenda_ = linha;
    linha_ir_para();
}

void EditorLegendas::rato_meter(Direccao direccao)
{
    limpar_sugestoes();
    linha_ir_para(direccao);
    notificar(seleccoes_e_painel);
}

void EditorLegendas::passar_legenda(Direccao direccao)
{
    desactivar_botoes_corrigir();
    const qsizetype n = total_legendas(documento_);
    if (direccao == Direccao::avancar) {
        if (seleccao_legenda_ >= 0 && seleccao_legenda_ + 1 < n)
            rato_meter(Direccao::avancar);
    }
    else if (n > 0 && seleccao_legenda_ > 0) {
        rato_meter(Direccao::recuar);
    }
    notificar(Mudanca::painel);
}

void EditorLegendas::texto_escrito()
{
    if (!painel_.corrigir_activo)
        return;
    sem_sugestoes();
    painel_.ignorar_activo = false;
    notificar(Mudanca::painel);
}

} // namespace analise
