// The editor presenter: set-up, the panel states, the document and the lists, opening an error.
#include "analysis/editor_legendas.h"

#include "analysis/editor_legendas_interno.h"
#include "services/codificacao_texto.h"
#include "services/funcoes_texto.h"
#include "services/morvanti_scrambler.h"
#include "textos/analise.h"
#include "textos/dicionario.h"

namespace analise {

using servicos::descodificar_literal;

EditorLegendas::EditorLegendas(Documento& documento, VistaEditor& vista, AvisosEditor& avisos)
    : documento_(documento), vista_(vista), avisos_(avisos),
      textos_unidos_(textos_unidos(documento))
{
}

void EditorLegendas::definir_analise(const OpcoesAnalise& opcoes, const ParesMaiusculas& pares,
                                     const QStringList& erros_ignorados)
{
    opcoes_analise_ = opcoes;
    pares_maiusculas_ = pares;
    erros_ignorados_ = erros_ignorados;
}

void EditorLegendas::carregar_listas(const QString& pasta)
{
    pasta_programa = pasta;
    corrigir_sempre_ = carregar_corrigir_sempre(pasta);
    if (opcoes_.modo_avancado)
        palavras_ignoradas_.append(carregar_lista_ignorar(pasta));
}

// ---- Panel states -------------------------------------------------------------------------------

void EditorLegendas::limpar_sugestoes()
{
    painel_.sugestoes.clear();
    painel_.sugestao = -1;
    painel_.dica_sugestoes.clear();
    painel_.corrigir_activo = false;
    painel_.ignorar_activo = false;
    painel_.estado = EstadoSugestoes::limpo;
}

void EditorLegendas::sem_sugestoes()
{
    painel_.sugestoes = {descodificar_literal(textos::txt_sem_sugestao)};
    painel_.sugestao = 0;
    painel_.sugestoes_activas = false;
    painel_.corrigir_activo = false;
    painel_.ignorar_activo = true;
    painel_.autocorrigir_activo = false;
    painel_.estado = EstadoSugestoes::sem_sugestao;
}

void EditorLegendas::activar_sugestoes()
{
    painel_.sugestoes_activas = true;
    painel_.corrigir_activo = true;
    painel_.ignorar_activo = true;
    painel_.autocorrigir_activo = true;
    painel_.estado = EstadoSugestoes::activo;
}

void EditorLegendas::desactivar_botoes_corrigir()
{
    painel_.corrigir_activo = false;
    painel_.sugestoes_activas = false;
    painel_.ignorar_activo = false;
    painel_.autocorrigir_activo = false;
}

void EditorLegendas::activar_passos()
{
    painel_.passos_activos = true;
    painel_.autocorrigir_activo = true;
    notificar(Mudanca::painel);
}

void EditorLegendas::hide_btn_remove_space()
{
    painel_.remover_espacos = false;
    painel_.sugestao = painel_.sugestoes.isEmpty() ? -1 : 0;
}

bool EditorLegendas::guardar_activo() const
{
    return total_legendas(documento_) > 0 && !documento_.ficheiro_legenda.isEmpty();
}

QString EditorLegendas::legenda_guardar() const
{
    return documento_.alterado ? descodificar_literal(textos::txt_guardar_pendente)
                               : descodificar_literal(textos::txt_guardar_guardado);
}

void EditorLegendas::para_guardar_mgs()
{
    documento_.alterado = true;
}

void EditorLegendas::guardado_mgs()
{
    documento_.alterado = false;
}

// ---- Document and lists ---------------------------------------------------------------------

std::optional<TrocaLinhas> troca_linhas(const QList<Ocorrencia>& antes,
                                        const QList<Ocorrencia>& depois)
{
    if (antes == depois)
        return std::nullopt;
    qsizetype inicio = 0;
    const qsizetype comum = std::min(antes.size(), depois.size());
    while (inicio < comum && antes.at(inicio) == depois.at(inicio))
        ++inicio;
    qsizetype fim = 0; // rows equal at the tail, never overlapping the head
    while (fim < comum - inicio &&
           antes.at(antes.size() - 1 - fim) == depois.at(depois.size() - 1 - fim))
        ++fim;
    return TrocaLinhas{inicio, antes.size() - inicio - fim, depois.size() - inicio - fim};
}

void EditorLegendas::notificar(Mudancas mudancas)
{
    if (mudancas.testFlag(Mudanca::erros)) {
        erros_vistos_ = erros_;
    }
    else if (const std::optional<TrocaLinhas> troca = troca_linhas(erros_vistos_, erros_)) {
        erros_vistos_ = erros_;
        vista_.erros_trocados(*troca);
    }
    vista_.actualizar(mudancas);
}

void EditorLegendas::documento_carregado()
{
    textos_unidos_ = textos_unidos(documento_);
    guardado_mgs();
    erros_.clear();
    seleccao_erro_ = -1;
    erro_corrigido_.reset();
    erro_seleccionado_ = {};
    limpar_sugestoes();
    limpar_editor();
    painel_.remover_espacos = false;
    linha_aberta_.reset();
    seleccao_legenda_ = total_legendas(documento_) > 0 ? 0 : -1;
    legenda_actual_ = static_cast<int>(seleccao_legenda_) + 1;
    painel_.passos_activos = false;
    linha_ir_para(); // what is typed there belongs to subtitle 1
    notificar(tudo);
}

void EditorLegendas::limpar()
{
    limpar_sugestoes();
    limpar_editor();
    painel_.remover_espacos = false;
    seleccao_legenda_ = -1;
    painel_.passos_activos = false;
    painel_.autocorrigir_activo = false;
    notificar(Mudanca::painel);
}

void EditorLegendas::definir_erros(QList<Ocorrencia> linhas)
{
    erros_ = std::move(linhas);
    seleccao_erro_ = erros_.isEmpty() ? -1 : 0;
    erro_corrigido_.reset();
    if (linha_aberta_) {
        // The earlier run's error is closed: its highlight and its buttons go.
        linha_aberta_.reset();
        erro_seleccionado_ = {};
        limpar_sugestoes();
        painel_.remover_espacos = false;
        if (texto_mostrado_)
            vista_.mostrar_texto(texto_crlf(texto_mostrado()));
    }
    notificar(Mudanca::erros | Mudanca::seleccao_erro | Mudanca::painel);
}

void EditorLegendas::iniciar_analise()
{
    analise_a_decorrer_ = true;
    desactivar_botoes_corrigir();
    painel_.passos_activos = false;
    notificar(Mudanca::painel);
}

void EditorLegendas::terminar_analise()
{
    analise_a_decorrer_ = false;
    notificar(Mudanca::painel);
}

void EditorLegendas::fechar_erro_se_removido()
{
    if (!linha_aberta_ || erros_.contains(*linha_aberta_))
        return;
    linha_aberta_.reset();
    painel_.corrigir_activo = false;
    painel_.sugestoes_activas = false;
    painel_.autocorrigir_activo = false;
}

void EditorLegendas::seleccionar_erro(qsizetype indice)
{
    seleccao_erro_ = indice >= 0 && indice < erros_.size() ? indice : -1;
    erro_corrigido_.reset(); // the user chose where the next step starts
}

void EditorLegendas::limpar_editor()
{
    vista_.mostrar_texto({});
    texto_mostrado_ = false;
    texto_aberto_.clear();
}

QString EditorLegendas::texto_mostrado() const
{
    if (!texto_mostrado_ || legenda_actual_ < 1 || legenda_actual_ > total_legendas(documento_))
        return QString();
    return documento_.legendas.at(legenda_actual_ - 1).texto;
}

void EditorLegendas::escrever_legenda(int linha, const QString& texto)
{
    if (linha < 1 || linha > total_legendas(documento_) ||
        documento_.legendas.at(linha - 1).texto == texto)
        return;
    documento_.legendas[linha - 1].texto = texto;
    textos_unidos_[linha - 1] = texto_unido(texto);
    para_guardar_mgs();
    vista_.legendas_trocadas({linha - 1, 1, 1});
    notificar(Mudanca::painel);
}

void EditorLegendas::texto_editado(const QString& texto_editor)
{
    if (texto_mostrado_)
        escrever_legenda(legenda_actual_, texto_linhas(texto_editor));
}

// ---- Opening an error -----------------------------------------------------------------------

void EditorLegendas::ler_erros_linha(qsizetype i)
{
    const Ocorrencia& r = erros_.at(i);
    erro_seleccionado_ = {r.linha, r.posicao, r.mensagem_erro, {}, {}};
    if (r.mensagem_erro == msg_mais_de_2_linhas || r.mensagem_erro.isEmpty())
        return;
    erro_seleccionado_.palavra_erro = r.palavra_erro;
    erro_seleccionado_.sugestao = r.sugestao;
}

void EditorLegendas::informacoes_erro(qsizetype i)
{
    ler_erros_linha(i);
    painel_.sugestoes =
        cortar_sugestoes(erro_seleccionado_.sugestao, erro_seleccionado_.palavra_erro);
    if (!erro_seleccionado_.sugestao.isEmpty()) {
        if (modo_remover_espacos(erro_seleccionado_.palavra_erro, painel_.sugestoes))
            painel_.remover_espacos = true;
        else
            hide_btn_remove_space();
    }
    painel_.dica_sugestoes = erro_seleccionado_.mensagem_erro;
    if (painel_.sugestoes.isEmpty())
        sem_sugestoes();
    else
        activar_sugestoes();
}

void EditorLegendas::abrir_erro_seleccionado()
{
    if (seleccao_erro_ < 0 || analise_a_decorrer_)
        return;
    indice_erro_editor_ = seleccao_erro_;
    // An always-correct error is corrected and the next one opened, in a bounded loop.
    const qsizetype limite = erros_.size() * passos_por_erro + 1;
    for (qsizetype n = 0; n < limite; ++n) {
        if (ir_para_erro_anterior_ou_proximo() != Abertura::auto_corrigida)
            break;
        passo(Direccao::avancar);
        if (seleccao_erro_ < 0)
            break;
        indice_erro_editor_ = seleccao_erro_;
    }
    notificar(seleccoes_e_painel);
}

EditorLegendas::Abertura EditorLegendas::ir_para_erro_anterior_ou_proximo()
{
    erro_corrigido_.reset();
    if (erros_.isEmpty())
        return Abertura::nada;
    hide_btn_remove_space();
    seleccao_erro_ =
        indice_erro_editor_ >= 0 && indice_erro_editor_ < erros_.size() ? indice_erro_editor_ : 0;
    painel_.dica_sugestoes.clear();
    informacoes_erro(seleccao_erro_);
    linha_aberta_ = erros_.at(seleccao_erro_);

    const int l = erro_seleccionado_.linha;
    if (l < 1 || l > total_legendas(documento_)) {
        // A row that points past the last subtitle has nothing to show.
        limpar_editor();
        limpar_sugestoes();
        return Abertura::nada;
    }
    const Legenda& legenda = documento_.legendas.at(l - 1);
    const QString texto = texto_unido(legenda);
    seleccao_legenda_ = l - 1;
    legenda_actual_ = l;
    vista_.mostrar_texto(texto_crlf(legenda.texto));
    texto_mostrado_ = true;
    texto_aberto_ = legenda.texto;

    const qsizetype posicao = erro_seleccionado_.posicao;
    const PosicaoEditor p = posicao_no_editor(texto, posicao);
    inicio_erro_texto_ = p.inicio_erro_texto;
    inicio_erro_editor_ = p.inicio_erro_editor;
    comprimento_erro_ = erro_seleccionado_.palavra_erro.size();
    vista_.destacar_erro(inicio_erro_editor_, comprimento_erro_);

    const QString e = texto_crlf(legenda.texto).mid(inicio_erro_texto_, comprimento_erro_);
    if (opcoes_.modo_avancado && opcoes_.chkDicionario) {
        if (!opcoes_.programa_palavra.isEmpty())
            avisos_.executar_programa(opcoes_.programa_palavra, {argumento_programa_palavra(e)});
        const QString ficheiro =
            pasta_programa + descodificar_literal(textos::txt_ficheiro_palavra_actual);
        if (!servicos::guardar_texto_ansi(ficheiro,
                                          texto_uma_linha(erro_seleccionado_.palavra_erro)))
            avisos_.mostrar_mensagem(descodificar_literal(textos::txt_dic_erro_gravar) + ficheiro);
    }

    ContextoSugestoes c;
    c.erro = e;
    c.posicao = posicao;
    c.texto = texto;
    c.mensagem_erro = erro_seleccionado_.mensagem_erro;
    c.sugestao = erro_seleccionado_.sugestao;
    c.inicio_erro_texto = inicio_erro_texto_;
    if (l > 1)
        c.anterior = texto_unido(documento_.legendas.at(l - 2));
    inicio_erro_texto_ = ajustar_sugestoes(painel_.sugestoes, c);
    notificar(seleccoes_e_painel);
    return auto_corrigir(e) ? Abertura::auto_corrigida : Abertura::feita;
}

bool EditorLegendas::auto_corrigir(const QString& palavra)
{
    if (!opcoes_.correccao_automatica || painel_.estado != EstadoSugestoes::activo)
        return false;
    const QString p = servicos::minusculas_locale(palavra);
    for (qsizetype i = 0; i < corrigir_sempre_.erros.size(); ++i) {
        if (corrigir_sempre_.erros.at(i) != p)
            continue;
        const QString alvo = servicos::minusculas_locale(corrigir_sempre_.sugestoes.value(i));
        for (qsizetype j = 0; j < painel_.sugestoes.size(); ++j) {
            if (servicos::minusculas_locale(painel_.sugestoes.at(j)) == alvo) {
                painel_.sugestao = j;
                corrigir();
                return true;
            }
        }
    }
    return false;
}

} // namespace analise
