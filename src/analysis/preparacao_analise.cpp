/*
 * Builds the snapshot an analysis run reads, plus the errors met while loading. It records the
 * start time and copies the load request with its flags taken from the entry. It then loads either
 * the dictionary or the rule table, reads the ignored errors through the optional callback, and
 * copies the document text, options and earlier state. The detectors of constructions are switched
 * on from the ticked categories. Earlier rows and verdict carry over only when reanalysing;
 * earlier keys also carry over when the rule loader asks that they not be cleared.
 */
#include "analysis/preparacao_analise.h"

#include "analysis/modo_dicionario.h"
#include "services/codificacao_texto.h"

namespace analise {

Preparacao preparar_analise(const EntradaPreparacao& entrada)
{
    Preparacao p;
    InstantaneoAnalise& in = p.instantaneo;
    in.inicio_analise = tick_ms();

    // A local copy, because entrada is const and the flags below must be changed before loading.
    regras::EntradaCarga carga = entrada.carga;
    carga.opcoes.setFlag(regras::OpcaoCarga::aceitar_todas_regras, false);
    carga.opcoes.setFlag(regras::OpcaoCarga::reanalisar, entrada.reanalisar);
    carga.opcoes.setFlag(regras::OpcaoCarga::modo_silencioso, entrada.modo_silencioso);
    carga.opcoes.setFlag(regras::OpcaoCarga::modo_dicionario, entrada.opcoes.chkDicionario);

    // Keys are cleared by default. The dictionary branch never changes this, so there the earlier
    // keys carry over only when reanalysing.
    bool limpar_chaves = true;
    if (entrada.opcoes.chkDicionario) {
        regras::CargaDicionario dicionario =
            carregar_dicionario(entrada.documento, carga.pasta_programa, entrada.opcoes.cbBr);
        in.texto_resultado_dicionario = dicionario.texto_resultado;
        p.verificar_dicionario = verificacao_dicionario(std::move(dicionario.dicionario));
        p.erro_dicionario = std::move(dicionario.erro);
    }
    else {
        const regras::TextoDocumento texto{entrada.documento.texto_legenda,
                                           entrada.documento.texto_legenda_bruto};
        regras::ResultadoCarga carregadas = regras::carregar_regras(carga, texto);
        in.regras = std::move(carregadas.tabela);
        limpar_chaves = carregadas.limpar_chaves_erros;
        p.erro_db = std::move(carregadas.erro_db);
        // The table can come back empty, so the case pairs are read only when a table exists.
        if (in.regras) {
            in.pares_maiusculas = in.regras->pares_maiusculas();
        }
    }

    // The callback is optional; when it is empty, erros_ignorados keeps its default value.
    if (entrada.carregar_erros_ignorados)
        in.erros_ignorados = entrada.carregar_erros_ignorados();

    in.legendas_texto = textos_unidos(entrada.documento);
    in.total_legendas_txt = entrada.documento.total_legendas_txt;
    in.utf8 = entrada.documento.codificacao_legenda == servicos::Codificacao::utf8;
    in.opcoes = entrada.opcoes;
    // The detectors of constructions follow the categories of their rules; the quiet run loads
    // one table and runs none of them.
    const auto categoria = [&](regras::Categoria c) {
        // Every condition must hold. For example, with chkDicionario ticked all five flags are
        // false, so construcoes is false as well.
        return !entrada.modo_silencioso && !entrada.opcoes.chkDicionario &&
               carga.modo == regras::ModoCarga::exame && carga.categorias.testFlag(c);
    };
    in.opcoes.construcoes_gerundio = categoria(regras::Categoria::palavras_gerundio);
    in.opcoes.construcoes_frase = categoria(regras::Categoria::const_frase);
    in.opcoes.construcoes_erros_comuns = categoria(regras::Categoria::erros_comuns);
    in.opcoes.construcoes_acentos = categoria(regras::Categoria::falta_acentuacao);
    in.opcoes.construcoes_ocr = categoria(regras::Categoria::erros_ocr);
    in.opcoes.construcoes = in.opcoes.construcoes_gerundio || in.opcoes.construcoes_frase ||
                            in.opcoes.construcoes_erros_comuns || in.opcoes.construcoes_acentos ||
                            in.opcoes.construcoes_ocr;
    in.reanalisar = entrada.reanalisar;
    in.modo_silencioso = entrada.modo_silencioso;
    in.palavras_ignoradas = entrada.palavras_ignoradas;
    if (entrada.reanalisar) {
        in.linhas_anteriores = entrada.linhas_anteriores;
        in.veredicto_anterior = entrada.veredicto_anterior;
    }
    // Earlier keys survive a normal run when the loader returned limpar_chaves_erros false.
    if (entrada.reanalisar || !limpar_chaves)
        in.chaves_anteriores = entrada.chaves_anteriores;
    return p;
}

} // namespace analise
