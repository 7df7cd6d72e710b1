#include "analysis/editor_legendas.h"

#include "analysis/editor_legendas_interno.h"
#include "analysis/revisao_erros.h"
#include "services/codificacao_texto.h"
#include "services/funcoes_texto.h"
#include "services/morvanti_scrambler.h"
#include "textos/analise.h"
#include "textos/dicionario.h"

using namespace Qt::Literals::StringLiterals;

namespace analise {

using servicos::descodificar_literal;

qsizetype deslocar_erros_apagada(QList<Tlinhas_erro>& linhas, int numero, qsizetype seleccionada)
{
    qsizetype nova = -1;
    QList<Tlinhas_erro> resultado;
    resultado.reserve(linhas.size());
    for (qsizetype i = 0; i < linhas.size(); ++i) {
        Tlinhas_erro l = linhas.at(i);
        if (l.linha == numero)
            continue;
        if (l.linha > numero)
            --l.linha;
        if (i == seleccionada)
            nova = resultado.size();
        resultado.append(l);
    }
    linhas = resultado;
    return nova;
}

EditorLegendas::EditorLegendas(Documento& documento, VistaEditor& vista, AvisosEditor& avisos)
    : documento_(documento), vista_(vista), avisos_(avisos)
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
    sugestoes_.clear();
    sugestao_ = -1;
    dica_sugestoes_.clear();
    corrigir_activo_ = false;
    ignorar_activo_ = false;
    estado_ = EstadoSugestoes::limpo;
}

void EditorLegendas::sem_sugestoes()
{
    sugestoes_ = {descodificar_literal(textos::txt_sem_sugestao)};
    sugestao_ = 0;
    sugestoes_activas_ = false;
    corrigir_activo_ = false;
    ignorar_activo_ = true;
    autocorrigir_activo_ = false;
    estado_ = EstadoSugestoes::sem_sugestao;
}

void EditorLegendas::activar_sugestoes()
{
    sugestoes_activas_ = true;
    corrigir_activo_ = true;
    ignorar_activo_ = true;
    autocorrigir_activo_ = true;
    estado_ = EstadoSugestoes::activo;
}

void EditorLegendas::Botoes_de_Corrigir_Desactivados()
{
    corrigir_activo_ = false;
    sugestoes_activas_ = false;
    ignorar_activo_ = false;
    autocorrigir_activo_ = false;
}

void EditorLegendas::activar_passos(bool activo)
{
    passos_activos_ = activo;
    autocorrigir_activo_ = activo;
    vista_.actualizar(Mudanca::painel);
}

void EditorLegendas::hide_btn_remove_space()
{
    remover_espacos_ = false;
    sugestao_ = sugestoes_.isEmpty() ? -1 : 0;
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

void EditorLegendas::documento_carregado()
{
    guardado_mgs();
    erros_.clear();
    seleccao_erro_ = -1;
    erro_seleccionado_ = {};
    limpar_sugestoes();
    limpar_editor();
    remover_espacos_ = false;
    linha_aberta_.reset();
    seleccao_legenda_ = total_legendas(documento_) > 0 ? 0 : -1;
    legenda_actual_ = static_cast<int>(seleccao_legenda_) + 1;
    passos_activos_ = false;
    linha_ir_para(0); // what is typed there belongs to subtitle 1
    vista_.actualizar(tudo);
}

void EditorLegendas::limpar()
{
    limpar_sugestoes();
    limpar_editor();
    remover_espacos_ = false;
    seleccao_legenda_ = -1;
    passos_activos_ = false;
    autocorrigir_activo_ = false;
    vista_.actualizar(Mudanca::painel);
}

void EditorLegendas::definir_erros(QList<Tlinhas_erro> linhas)
{
    erros_ = std::move(linhas);
    seleccao_erro_ = erros_.isEmpty() ? -1 : 0;
    if (linha_aberta_) {
        // The earlier run's error is closed: its highlight and its buttons go.
        linha_aberta_.reset();
        erro_seleccionado_ = {};
        limpar_sugestoes();
        remover_espacos_ = false;
        if (texto_mostrado_ && !editor_alterado())
            vista_.mostrar_texto(texto_crlf(texto_aberto_));
    }
    vista_.actualizar(Mudanca::erros | Mudanca::seleccao_erro | Mudanca::painel);
}

void EditorLegendas::iniciar_analise()
{
    escrever_se_alterado();
    analise_a_decorrer_ = true;
    Botoes_de_Corrigir_Desactivados();
    passos_activos_ = false;
    vista_.actualizar(Mudanca::legendas | Mudanca::painel);
}

void EditorLegendas::terminar_analise()
{
    analise_a_decorrer_ = false;
    vista_.actualizar(Mudanca::painel);
}

void EditorLegendas::fechar_erro_se_removido()
{
    if (!linha_aberta_ || erros_.contains(*linha_aberta_))
        return;
    linha_aberta_.reset();
    corrigir_activo_ = false;
    sugestoes_activas_ = false;
    autocorrigir_activo_ = false;
}

void EditorLegendas::seleccionar_erro(qsizetype indice)
{
    seleccao_erro_ = indice >= 0 && indice < erros_.size() ? indice : -1;
}

void EditorLegendas::limpar_editor()
{
    vista_.mostrar_texto({});
    texto_mostrado_ = false;
    texto_aberto_.clear();
}

bool EditorLegendas::editor_alterado() const
{
    if (!texto_mostrado_ || legenda_actual_ < 1 || legenda_actual_ > total_legendas(documento_))
        return false;
    return texto_barras(vista_.texto_editor()) != documento_.legendas_texto.at(legenda_actual_ - 1);
}

bool EditorLegendas::escrever_se_alterado()
{
    if (!editor_alterado())
        return false;
    guardar_alteracoes2(legenda_actual_);
    para_guardar_mgs();
    return true;
}

void EditorLegendas::guardar_alteracoes2(int linha)
{
    if (linha < 1 || linha > total_legendas(documento_))
        return;
    documento_.legendas_texto[linha - 1] = texto_barras(vista_.texto_editor());
    vista_.actualizar(Mudanca::legendas | Mudanca::painel);
}

// ---- Opening an error -----------------------------------------------------------------------

void EditorLegendas::ler_erros_linha(qsizetype i)
{
    const Tlinhas_erro& r = erros_.at(i);
    erro_seleccionado_ = {r.linha, r.posicao, r.mensagem_erro, {}, {}};
    if (r.mensagem_erro == msg_mais_de_2_linhas || r.mensagem_erro.isEmpty())
        return;
    erro_seleccionado_.palavra_erro = r.palavra_erro;
    erro_seleccionado_.sugestao = r.sugestao;
}

void EditorLegendas::informacoes_erro(qsizetype i)
{
    ler_erros_linha(i);
    sugestoes_ = cortar_sugestoes(erro_seleccionado_.sugestao, erro_seleccionado_.palavra_erro);
    if (!erro_seleccionado_.sugestao.isEmpty()) {
        if (modo_remover_espacos(erro_seleccionado_.palavra_erro, sugestoes_))
            remover_espacos_ = true;
        else
            hide_btn_remove_space();
    }
    dica_sugestoes_ = erro_seleccionado_.mensagem_erro;
    if (sugestoes_.isEmpty())
        sem_sugestoes();
    else
        activar_sugestoes();
}

void EditorLegendas::ListaErros()
{
    if (seleccao_erro_ < 0 || analise_a_decorrer_)
        return;
    indice_erro_editor_ = seleccao_erro_;
    // An always-correct error is corrected and the next one opened, in a bounded loop.
    const qsizetype limite = erros_.size() * passos_por_erro + 1;
    for (qsizetype n = 0; n < limite; ++n) {
        if (ir_para_erro_anterior_ou_proximo() != Abertura::auto_corrigida)
            break;
        passo(1);
        if (seleccao_erro_ < 0)
            break;
        indice_erro_editor_ = seleccao_erro_;
    }
    vista_.actualizar(tudo);
}

EditorLegendas::Abertura EditorLegendas::ir_para_erro_anterior_ou_proximo()
{
    if (erros_.isEmpty())
        return Abertura::nada;
    // Whatever the road to another subtitle, an edited text is kept first.
    escrever_se_alterado();
    hide_btn_remove_space();
    seleccao_erro_ =
        indice_erro_editor_ >= 0 && indice_erro_editor_ < erros_.size() ? indice_erro_editor_ : 0;
    dica_sugestoes_.clear();
    informacoes_erro(seleccao_erro_);
    linha_aberta_ = erros_.at(seleccao_erro_);

    const int l = erro_seleccionado_.linha;
    if (l < 1 || l > total_legendas(documento_)) {
        // A row that points past the last subtitle has nothing to show.
        limpar_editor();
        limpar_sugestoes();
        return Abertura::nada;
    }
    const QString texto = documento_.legendas_texto.at(l - 1);
    seleccao_legenda_ = l - 1;
    legenda_actual_ = l;
    vista_.mostrar_texto(texto_crlf(texto));
    texto_mostrado_ = true;
    texto_aberto_ = texto;

    const qsizetype posicao = erro_seleccionado_.posicao;
    const PosicaoEditor p = posicao_no_editor(texto, posicao);
    inicio_erro_texto_ = p.inicio_erro_texto;
    inicio_erro_editor_ = p.inicio_erro_editor;
    comprimento_erro_ = erro_seleccionado_.palavra_erro.size();
    vista_.destacar_erro(inicio_erro_editor_, comprimento_erro_);

    const QString e = vista_.texto_editor().mid(inicio_erro_texto_, comprimento_erro_);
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
    c.indice = l - 1;
    c.posicao = posicao;
    c.texto = texto;
    c.mensagem_erro = erro_seleccionado_.mensagem_erro;
    c.sugestao = erro_seleccionado_.sugestao;
    c.inicio_erro_texto = inicio_erro_texto_;
    c.legendas = &documento_.legendas_texto;
    inicio_erro_texto_ = ajustar_sugestoes(sugestoes_, c);
    vista_.actualizar(tudo);
    return auto_corrigir(e) ? Abertura::auto_corrigida : Abertura::feita;
}

bool EditorLegendas::auto_corrigir(const QString& palavra)
{
    if (!opcoes_.correccao_automatica || estado_ != EstadoSugestoes::activo)
        return false;
    const QString p = servicos::minusculas_locale(palavra);
    for (qsizetype i = 0; i < corrigir_sempre_.erros.size(); ++i) {
        if (corrigir_sempre_.erros.at(i) != p)
            continue;
        const QString alvo = servicos::minusculas_locale(corrigir_sempre_.sugestoes.value(i));
        for (qsizetype j = 0; j < sugestoes_.size(); ++j) {
            if (servicos::minusculas_locale(sugestoes_.at(j)) == alvo) {
                sugestao_ = j;
                btnCorrigirClick();
                return true;
            }
        }
    }
    return false;
}

// ---- Correcting -----------------------------------------------------------------------------

void EditorLegendas::seleccionar_sugestao(qsizetype indice)
{
    sugestao_ = indice >= 0 && indice < sugestoes_.size() ? indice : -1;
}

void EditorLegendas::btnCorrigirClick()
{
    // Disabled: the highlighted offsets no longer belong to the text shown; nothing changes.
    if (!corrigir_activo_ || analise_a_decorrer_) {
        vista_.actualizar(Mudanca::painel);
        return;
    }
    para_guardar_mgs();
    if (remover_espacos_) {
        CorrigeEspacosEmBranco();
        sugestoes_.clear();
        sugestao_ = -1;
    }
    else if (estado_ == EstadoSugestoes::activo && sugestao_ >= 0 &&
             sugestao_ < sugestoes_.size()) {
        aplicar_sugestao(sugestoes_.at(sugestao_), corrigir_e_avancar_);
    }
    vista_.actualizar(tudo);
}

void EditorLegendas::lstsugestoesDblClick()
{
    corrigir_e_avancar_ = true;
    btnCorrigirClick();
    corrigir_e_avancar_ = false;
}

void EditorLegendas::aplicar_sugestao(const QString& sugestao, bool avancar)
{
    corrigir_e_avancar_ = false; // the step below opens errors that may correct again
    const QString por = servicos::minusculas_locale(sugestao) ==
                                servicos::minusculas_locale(sugestao_apagar_espacos_nr)
                            ? QString()
                            : sugestao;
    if (texto_mostrado_)
        vista_.substituir_erro(inicio_erro_editor_, comprimento_erro_, por);
    remover_palavra_dos_erros();
    corrigir_activo_ = false;
    sugestoes_activas_ = false;
    ignorar_activo_ = false;
    vista_.actualizar(tudo);
    if (opcoes_.avancar_apos_corrigir && avancar)
        Avanca_Recua(1);
}

void EditorLegendas::CorrigeEspacosEmBranco()
{
    if (texto_mostrado_)
        vista_.mostrar_texto(remover_espacos_duplos(vista_.texto_editor()));
    remover_espacos_ = false;
    remover_palavra_dos_erros();
    corrigir_activo_ = false;
    sugestoes_activas_ = false;
    ignorar_activo_ = false;
}

void EditorLegendas::remover_palavra_dos_erros()
{
    // The row of the error corrected, whichever row a click selected since it opened.
    const qsizetype i = linha_aberta_ ? erros_.indexOf(*linha_aberta_) : -1;
    linha_aberta_.reset();
    if (i < 0)
        return;
    erros_.removeAt(i);
    seleccao_erro_ = erros_.isEmpty() ? -1 : i - 1;
}

void EditorLegendas::Corrigesempreesteerronalegenda1Click()
{
    if (estado_ != EstadoSugestoes::activo || sugestao_ < 0 || sugestao_ >= sugestoes_.size()) {
        avisos_.mostrar_mensagem(descodificar_literal(textos::txt_escolher_sugestao));
        return;
    }
    if (seleccao_erro_ >= 0 && seleccao_erro_ < erros_.size()) {
        corrigir_sempre_.erros.append(erros_.at(seleccao_erro_).palavra_erro);
        corrigir_sempre_.sugestoes.append(sugestoes_.at(sugestao_));
    }
}

// ---- Ignoring -------------------------------------------------------------------------------

void EditorLegendas::btnIgnorarClick()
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
    vista_.actualizar(Mudanca::erros | Mudanca::seleccao_erro);
    ListaErros();
    fechar_erro_se_removido();
    vista_.actualizar(Mudanca::painel);
}

void EditorLegendas::Ignorartodos1Click()
{
    if (seleccao_erro_ < 0 || analise_a_decorrer_)
        return;
    seleccao_erro_ = ignorar_todos(erros_, seleccao_erro_, palavras_ignoradas_).value_or(-1);
    fechar_erro_se_removido();
    vista_.actualizar(Mudanca::erros | Mudanca::seleccao_erro | Mudanca::painel);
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
    vista_.actualizar(Mudanca::erros | Mudanca::seleccao_erro);
    cmbErro_proximoClick();
}

void EditorLegendas::btnIgnorarSempreClick()
{
    if (seleccao_erro_ < 0 || analise_a_decorrer_)
        return;
    const auto r = ignorar_sempre(erros_, seleccao_erro_, palavras_ignoradas_, pasta_programa);
    if (!r.ok()) {
        avisos_.mostrar_mensagem(r.erro().mensagem);
        return;
    }
    seleccao_erro_ = r.valor().value_or(-1);
    vista_.actualizar(Mudanca::erros | Mudanca::seleccao_erro);
    cmbErro_proximoClick();
    fechar_erro_se_removido();
    vista_.actualizar(Mudanca::painel);
}

void EditorLegendas::Ocultar1Click()
{
    ignorar_sempre_visivel_ = false;
    vista_.actualizar(Mudanca::painel);
}

} // namespace analise
