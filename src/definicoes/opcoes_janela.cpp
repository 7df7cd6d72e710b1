#include "definicoes/opcoes_janela.h"

#include "analysis/editor_sugestoes.h"
#include "services/ficheiros.h"
#include "services/morvanti_scrambler.h"

#include <utility>

namespace ui {

analise::OpcoesAnalise opcoes_das_caixas(const EstadoCaixas& c, const Definicoes& definicoes,
                                         bool modo_profundo)
{
    analise::OpcoesAnalise o;
    o.chkEspacosDesnecessarios = c[Caixa::chkEspacosDesnecessarios];
    o.chkErrosOCR = c[Caixa::chkErrosOCR];
    o.chkTraduAuto = c[Caixa::chkTraduAuto];
    o.chkLineDetect = c[Caixa::chkLineDetect];
    o.chkRemoverEspacosEntreNr = c[Caixa::chkRemoverEspacosEntreNr];
    o.chkNrMisturadosLetras = c[Caixa::chkNrMisturadosLetras];
    o.chkAcentosErrados = c[Caixa::chkAcentosErrados];
    o.chkSubstituirPeliculas = c[Caixa::chkSubstituirPeliculas];
    o.cbErrosPercent = c[Caixa::cbErrosPercent];
    o.chkOutrosErros = c[Caixa::chkOutrosErros];
    o.modo_profundo = modo_profundo;
    o.chkDicionario = c[Caixa::chkDicionario];
    o.ignorar_chavetas = definicoes.ignorar_chavetas;
    o.ignorar_tags = definicoes.ignorar_tags;
    return o;
}

regras::Categorias categorias_das_caixas(const EstadoCaixas& c)
{
    using regras::Categoria;
    const std::pair<Caixa, Categoria> pares[] = {
        {Caixa::chkConverterSintaxe, Categoria::converter_sintaxe},
        {Caixa::chkConstFrase, Categoria::const_frase},
        {Caixa::chkPalavrasBrasileiras, Categoria::palavras_brasileiras},
        {Caixa::cbPalavrasGerundio, Categoria::palavras_gerundio},
        {Caixa::chkPodeSerBr, Categoria::pode_ser_br},
        {Caixa::chkErrosOCR, Categoria::erros_ocr},
        {Caixa::chkConfusaoCom, Categoria::confusao_com},
        {Caixa::chkErrosComuns, Categoria::erros_comuns},
        {Caixa::chkCalao, Categoria::calao},
        {Caixa::chkUtilizacao3Pessoa, Categoria::utilizacao_3pessoa},
        {Caixa::chkIdiomaDiferente, Categoria::idioma_diferente},
        {Caixa::chkFaltaAcentuacao, Categoria::falta_acentuacao},
        {Caixa::chkTraduAuto, Categoria::traducao_auto},
        {Caixa::chkDdExterna, Categoria::db_externa},
        {Caixa::chkAO, Categoria::acordo_ortografico},
    };
    regras::Categorias categorias;
    for (const auto& [caixa, categoria] : pares) {
        categorias.setFlag(categoria, c[caixa]);
    }
    return categorias;
}

analise::OpcoesSilenciosas opcoes_linha_comandos(const QString& caminho_programa)
{
    const servicos::EscopoDescodificacao chaves_do_ini;
    Definicoes d = ler_ini(caminho_definicoes(caminho_programa));
    // The first profile for this run only: the user's own profile and boxes stay in the file.
    aplicar_perfil(perfil_rapida, d.caixas);

    analise::OpcoesSilenciosas o;
    o.opcoes = opcoes_das_caixas(d.caixas, d, d.caixas[Caixa::chkProfundo]);
    o.categorias = categorias_das_caixas(d.caixas);
    o.pasta_programa = servicos::pasta_programa();
    o.modo_avancado = d.modo_avancado;
    if (d.modo_avancado)
        o.palavras_ignoradas = analise::carregar_lista_ignorar(o.pasta_programa);
    return o;
}

} // namespace ui
