#include "analysis/adicionar_palavra.h"

#include "rules/db_externa.h"
#include "rules/editor_db.h"
#include "services/funcoes_texto.h"
#include "services/morvanti_scrambler.h"
#include "textos/base_dados.h"
#include "textos/regras.h"

using namespace Qt::Literals::StringLiterals;

namespace analise {

QStringList tipos_adicionar()
{
    // The rule loop appends the space again, so the verdict sees its own type text.
    return {servicos::descodificar_literal(textos::txt_tipo_palavra_brasileira).trimmed(),
            u"Palavra no gerúndio:"_s,
            u"Pode ser Br:"_s,
            u"Palavra mal escrita:"_s,
            u"Letra solta:"_s,
            u"Legendas parecem estar em espanhol:"_s,
            u"Legendas parecem estar em inglês:"_s,
            u"Palavra com erros. Mudar para:"_s,
            u"Falta acentuação:"_s,
            u"Palavra em Espanhol:"_s};
}

AdicionarPalavra::AdicionarPalavra(QString pasta_programa, SessaoPalavras& sessao,
                                   DialogosAdicionar& dialogos, const QString& palavra_inicial)
    : palavra(palavra_inicial.trimmed()), pasta_programa_(std::move(pasta_programa)),
      sessao_(sessao), dialogos_(dialogos)
{
}

void AdicionarPalavra::escolher_tipo(qsizetype i)
{
    tipo_ = i >= 0 && i < tipos_.size() ? i : -1;
}

void AdicionarPalavra::acrescentar_tipo()
{
    const auto novo =
        dialogos_.pedir_texto(servicos::descodificar_literal(textos::txt_titulo_nova_mensagem),
                              servicos::descodificar_literal(textos::txt_pedir_nova_mensagem));
    if (!novo || novo->isEmpty()) {
        return;
    }
    if (const auto recusa = regras::recusa_valor_db(*novo, regras::ValorDb::texto)) {
        dialogos_.mostrar_mensagem(*recusa);
        return;
    }
    tipos_.append(*novo);
    tipo_ = tipos_.size() - 1;
}

FimAdicao AdicionarPalavra::adicionar()
{
    entrada_efectuada_ = false; // the label speaks of this word, never of the one before
    palavra = servicos::minusculas_locale(palavra);
    sugestao = servicos::minusculas_locale(sugestao);
    const auto recusar = [this](const QString& mensagem) {
        dialogos_.mostrar_mensagem(mensagem);
        return FimAdicao::recusada;
    };
    if (tipo_ < 0) {
        return recusar(u"Seleccione mensagem"_s);
    }
    if (palavra.isEmpty()) {
        return recusar(u"Tem de escrever palavra."_s);
    }
    const regras::TabelaRegras vazia;
    if (regras::procurar_duplicados(sessao_.tabela ? *sessao_.tabela : vazia, palavra, sugestao)) {
        return recusar(u"A palavra já se encontra na base de dados."_s);
    }
    if (!regras::palavra_boa(palavra)) {
        return recusar(u"Palavra com erro."_s);
    }
    // The file takes one line a value: a break, or a value of blanks alone, is refused.
    for (const QString* valor : {&palavra, &sugestao}) {
        if (const auto recusa = regras::recusa_valor_db(*valor, regras::ValorDb::texto)) {
            return recusar(*recusa);
        }
    }

    const regras::TlstLegendas regra{sugestao, tipos_[tipo_], palavra};
    auto nova = regras::adicionar_db_externa(pasta_programa_, regra, sessao_.lista_palavras_add,
                                             sessao_.tabela);
    if (!nova) {
        return recusar(nova.erro().mensagem);
    }
    sessao_.tabela = *nova;
    entrada_efectuada_ = true;
    if (!sessao_.adicionar_pelo_editor) {
        return FimAdicao::adicionada;
    }
    if (dialogos_.perguntar_mais_dados()) {
        palavra.clear();
        sugestao.clear();
        return FimAdicao::mais_dados;
    }
    sessao_.reanalisar = true;
    return FimAdicao::reanalisar;
}

} // namespace analise
