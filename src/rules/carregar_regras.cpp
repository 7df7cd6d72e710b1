#include "rules/carregar_regras.h"

#include "rules/db_externa.h"
#include "rules/filtro_gramas.h"
#include "rules/tabelas_embutidas.h"
#include "services/codificacao_texto.h"
#include "services/ficheiros.h"
#include "services/funcoes_texto.h"
#include "services/morvanti_scrambler.h"
#include "textos/regras.h"

#include <initializer_list>

namespace regras {

namespace {

using T = TabelaEmbutida;

struct PassoCategoria {
    Categoria categoria;
    std::initializer_list<TabelaEmbutida> tabelas;
};

// Each ticked category's tables, in this order. The OCR pairs and the automatic-translation
// files are added beside their categories.
const PassoCategoria passos[] = {
    {Categoria::converter_sintaxe, {T::converter_sintaxe}},
    {Categoria::const_frase, {T::const_frase}},
    {Categoria::palavras_brasileiras, {T::palavras_brasileiras}},
    {Categoria::palavras_gerundio, {T::palavras_gerundio}},
    {Categoria::pode_ser_br, {T::pode_ser_br}},
    {Categoria::erros_ocr, {T::erros_ocr, T::erros_ocr_b, T::erros_ocr_c}},
    {Categoria::confusao_com, {T::confusao_com}},
    {Categoria::erros_comuns,
     {T::erros_comuns_b, T::erros_comuns_c, T::erros_comuns, T::erros_comuns_d}},
    {Categoria::calao, {T::calao}},
    {Categoria::utilizacao_3pessoa, {T::utilizacao_3pessoa}},
    {Categoria::idioma_diferente, {T::idioma_diferente}},
    {Categoria::falta_acentuacao,
     {T::falta_acentuacao_b, T::falta_acentuacao, T::falta_acentuacao_c, T::falta_acentuacao_d}},
};

OpcoesTabela opcoes_tabela(OpcoesCarga opcoes)
{
    OpcoesTabela resultado;
    resultado.setFlag(OpcaoTabela::aceitar_todas_regras,
                      opcoes.testFlag(OpcaoCarga::aceitar_todas_regras));
    resultado.setFlag(OpcaoTabela::modo_dicionario, opcoes.testFlag(OpcaoCarga::modo_dicionario));
    resultado.setFlag(OpcaoTabela::modo_avancado, opcoes.testFlag(OpcaoCarga::modo_avancado));
    return resultado;
}

void regras_tradu_auto(const EntradaCarga& entrada, RegrasAvancadas avancadas,
                       OfertasRegras& ofertas)
{
    const QString tipo = servicos::descodificar_literal(textos::txt_tipo_traducao_automatica);
    for (const char16_t* nome :
         {textos::txt_ficheiro_traducao_1, textos::txt_ficheiro_traducao_2}) {
        carregar_ficheiro_regras(entrada.pasta_programa + servicos::descodificar_literal(nome),
                                 tipo, ofertas.lista());
    }
    ofertas.adicionar_tabela(T::tradu_auto, avancadas);
}

} // namespace

Categorias categorias_por_omissao()
{
    return Categoria::converter_sintaxe | Categoria::const_frase | Categoria::palavras_brasileiras |
           Categoria::palavras_gerundio | Categoria::pode_ser_br | Categoria::erros_ocr |
           Categoria::confusao_com | Categoria::erros_comuns | Categoria::idioma_diferente |
           Categoria::falta_acentuacao | Categoria::db_externa;
}

void carregar_ficheiro_regras(const QString& ficheiro, const QString& tipo,
                              QList<TlstLegendas>& ofertas)
{
    if (servicos::tamanho_ficheiro(ficheiro) < 0) {
        return;
    }
    for (const QString& linha : servicos::dividir_linhas(servicos::ler_texto_ansi(ficheiro))) {
        ofertas.append({QString(), tipo, linha});
    }
}

ResultadoCarga carregar_regras_em(TabelaRegras& tabela, const EntradaCarga& entrada)
{
    ResultadoCarga resultado;
    tabela.limpar_db();
    tabela.definir_opcoes(opcoes_tabela(entrada.opcoes));

    if (entrada.opcoes.testFlag(OpcaoCarga::reanalisar)) {
        tabela.adicionar_lote(entrada.lista_palavras_add);
        resultado.limpar_chaves_erros = false;
        return resultado;
    }

    const bool avancado = entrada.opcoes.testFlag(OpcaoCarga::modo_avancado);
    const RegrasAvancadas avancadas = avancado ? RegrasAvancadas::incluir : RegrasAvancadas::omitir;
    std::optional<FiltroGramas> filtro;
    if (!entrada.opcoes.testFlag(OpcaoCarga::aceitar_todas_regras)) {
        filtro.emplace(tabela.documento());
    }
    OfertasRegras ofertas(filtro ? &*filtro : nullptr);
    const auto admitir = [&tabela, &ofertas] {
        tabela.contar_ofertas_recusadas(ofertas.recusadas());
        tabela.adicionar_lote(ofertas.lista(), [&ofertas](qsizetype i, TlstLegendas& regra) {
            ofertas.completar(i, regra);
        });
    };
    if (entrada.opcoes.testFlag(OpcaoCarga::modo_silencioso)) {
        ofertas.adicionar_tabela(T::palavras_brasileiras, avancadas);
        admitir();
        return resultado;
    }

    if (entrada.modo != ModoCarga::so_db_externa) {
        for (const PassoCategoria& passo : passos) {
            if (!entrada.categorias.testFlag(passo.categoria)) {
                continue;
            }
            for (const TabelaEmbutida t : passo.tabelas) {
                ofertas.adicionar_tabela(t, avancadas);
            }
            if (passo.categoria == Categoria::erros_ocr) {
                tabela.limpar_pares_maiusculas();
                ParesMaiusculas ocr;
                for (const ParMaiusculas& par : pares_maiusculas_ocr()) {
                    ocr.erros.append(par.erro);
                    ocr.sugestoes.append(par.sugestao);
                }
                tabela.adicionar_pares_maiusculas(ocr);
            }
        }
        if (entrada.categorias.testFlag(Categoria::traducao_auto)) {
            regras_tradu_auto(entrada, avancadas, ofertas);
            if (avancado) {
                carregar_ficheiro_regras(
                    entrada.pasta_programa +
                        servicos::descodificar_literal(textos::txt_ficheiro_traducao_avancado),
                    servicos::descodificar_literal(textos::txt_tipo_traducao_avancado),
                    ofertas.lista());
            }
        }
    }
    if (entrada.categorias.testFlag(Categoria::db_externa) ||
        entrada.modo == ModoCarga::so_db_externa) {
        if (auto db = ler_db_externa(entrada.pasta_programa)) {
            ofertas.lista() += *db;
        }
        else {
            resultado.erro_db = db.erro();
        }
    }
    if (avancado) {
        ofertas.adicionar_tabela(T::avancadas, avancadas);
    }
    if (entrada.categorias.testFlag(Categoria::acordo_ortografico)) {
        for (const TabelaEmbutida t : {T::ao, T::ao_b, T::ao_c}) {
            ofertas.adicionar_tabela(t, avancadas);
        }
    }
    admitir();
    return resultado;
}

ResultadoCarga carregar_regras(const EntradaCarga& entrada, const TextoDocumento& documento)
{
    auto tabela = std::make_shared<TabelaRegras>(documento, OpcoesTabela());
    ResultadoCarga resultado = carregar_regras_em(*tabela, entrada);
    resultado.tabela = std::move(tabela);
    return resultado;
}

} // namespace regras
