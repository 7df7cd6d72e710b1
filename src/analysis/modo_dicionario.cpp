#include "analysis/modo_dicionario.h"

#include "analysis/lista_erros.h"
#include "analysis/listas_detectores.h"
#include "rules/tabelas_embutidas.h"
#include "services/morvanti_scrambler.h"
#include "textos/dicionario.h"

#include <QSet>

namespace analise {

QList<regras::TlstLegendas> regras_dicionario(bool br)
{
    using regras::TabelaEmbutida;
    QList<regras::TlstLegendas> ofertas;
    if (br)
        regras::oferecer_tabela(TabelaEmbutida::palavras_brasileiras,
                                regras::RegrasAvancadas::incluir, ofertas);
    regras::oferecer_tabela(TabelaEmbutida::ao, regras::RegrasAvancadas::incluir, ofertas);
    regras::oferecer_tabela(TabelaEmbutida::palavras_gerundio, regras::RegrasAvancadas::incluir,
                            ofertas);
    QStringList palavras = lista_excepcoes_maiusculas();
    whitelist_acentos(palavras);
    whitelist_acentosA(palavras);
    for (const QString& p : palavras)
        ofertas.append({{}, {}, p});
    return ofertas;
}

regras::CargaDicionario carregar_dicionario(const Documento& documento,
                                            const QString& pasta_programa, bool br)
{
    return regras::Dicionario::carrega_dic(
        {pasta_programa, documento.texto_legenda, regras_dicionario(br), br});
}

VerificarDicionario verificacao_dicionario(std::shared_ptr<const regras::Dicionario> dicionario)
{
    if (!dicionario)
        return {};
    auto palavras_desconhecidas = std::make_shared<QSet<QString>>();
    return [dicionario, palavras_desconhecidas](int nr_linha, const QString& forma_b,
                                                const QString& texto, RelatorErros& relator) {
        const QString tipo = servicos::descodificar_literal(textos::txt_tipo_palavra_desconhecida);
        for (const regras::PalavraDesconhecida& p :
             dicionario->verificar_dicionario_linha(forma_b, texto, *palavras_desconhecidas))
            relator.adicionar_erro(nr_linha, static_cast<int>(p.posicao), tipo, p.palavra, {});
    };
}

} // namespace analise
