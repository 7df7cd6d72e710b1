#include "rules/tabelas_embutidas.h"

#include "services/morvanti_scrambler.h"
#include "tabelas/pares_maiusculas_ocr.h"
#include "tabelas/regras_ao.h"
#include "tabelas/regras_ao_b.h"
#include "tabelas/regras_ao_c.h"
#include "tabelas/regras_avancadas.h"
#include "tabelas/regras_calao.h"
#include "tabelas/regras_confusao_com.h"
#include "tabelas/regras_const_frase.h"
#include "tabelas/regras_converter_sintaxe.h"
#include "tabelas/regras_erros_comuns.h"
#include "tabelas/regras_erros_comuns_b.h"
#include "tabelas/regras_erros_comuns_c.h"
#include "tabelas/regras_erros_comuns_d.h"
#include "tabelas/regras_erros_ocr.h"
#include "tabelas/regras_erros_ocr_b.h"
#include "tabelas/regras_erros_ocr_c.h"
#include "tabelas/regras_falta_acentuacao.h"
#include "tabelas/regras_falta_acentuacao_b.h"
#include "tabelas/regras_falta_acentuacao_c.h"
#include "tabelas/regras_falta_acentuacao_d.h"
#include "tabelas/regras_idioma_diferente.h"
#include "tabelas/regras_palavras_brasileiras.h"
#include "tabelas/regras_palavras_gerundio.h"
#include "tabelas/regras_pode_ser_br.h"
#include "tabelas/regras_tradu_auto.h"
#include "tabelas/regras_utilizacao_3pessoa.h"

#include <QHash>
#include <array>
#include <span>

namespace regras {

namespace {

std::span<const RegraCifrada> linhas(TabelaEmbutida tabela)
{
    switch (tabela) {
    case TabelaEmbutida::converter_sintaxe:
        return tabelas::regras_converter_sintaxe;
    case TabelaEmbutida::const_frase:
        return tabelas::regras_const_frase;
    case TabelaEmbutida::palavras_brasileiras:
        return tabelas::regras_palavras_brasileiras;
    case TabelaEmbutida::palavras_gerundio:
        return tabelas::regras_palavras_gerundio;
    case TabelaEmbutida::pode_ser_br:
        return tabelas::regras_pode_ser_br;
    case TabelaEmbutida::erros_ocr:
        return tabelas::regras_erros_ocr;
    case TabelaEmbutida::erros_ocr_b:
        return tabelas::regras_erros_ocr_b;
    case TabelaEmbutida::erros_ocr_c:
        return tabelas::regras_erros_ocr_c;
    case TabelaEmbutida::confusao_com:
        return tabelas::regras_confusao_com;
    case TabelaEmbutida::erros_comuns_b:
        return tabelas::regras_erros_comuns_b;
    case TabelaEmbutida::erros_comuns_c:
        return tabelas::regras_erros_comuns_c;
    case TabelaEmbutida::erros_comuns:
        return tabelas::regras_erros_comuns;
    case TabelaEmbutida::erros_comuns_d:
        return tabelas::regras_erros_comuns_d;
    case TabelaEmbutida::calao:
        return tabelas::regras_calao;
    case TabelaEmbutida::utilizacao_3pessoa:
        return tabelas::regras_utilizacao_3pessoa;
    case TabelaEmbutida::idioma_diferente:
        return tabelas::regras_idioma_diferente;
    case TabelaEmbutida::falta_acentuacao_b:
        return tabelas::regras_falta_acentuacao_b;
    case TabelaEmbutida::falta_acentuacao:
        return tabelas::regras_falta_acentuacao;
    case TabelaEmbutida::falta_acentuacao_c:
        return tabelas::regras_falta_acentuacao_c;
    case TabelaEmbutida::falta_acentuacao_d:
        return tabelas::regras_falta_acentuacao_d;
    case TabelaEmbutida::tradu_auto:
        return tabelas::regras_tradu_auto;
    case TabelaEmbutida::avancadas:
        return tabelas::regras_avancadas;
    case TabelaEmbutida::ao:
        return tabelas::regras_ao;
    case TabelaEmbutida::ao_b:
        return tabelas::regras_ao_b;
    case TabelaEmbutida::ao_c:
        return tabelas::regras_ao_c;
    }
    return {};
}

QString decifrar(const char16_t* cifra)
{
    return cifra[0] == u'\0' ? QString() : servicos::descodificar_literal(cifra);
}

} // namespace

void oferecer_tabela(TabelaEmbutida tabela, RegrasAvancadas avancadas, QList<TlstLegendas>& ofertas)
{
    // A table shares a few type texts among its rows: each is decoded once for this call.
    QHash<const char16_t*, QString> tipos;
    for (const RegraCifrada& r : linhas(tabela)) {
        if (r.modo == ModoRegra::so_avancado && avancadas == RegrasAvancadas::omitir) {
            continue;
        }
        auto tipo = tipos.constFind(r.tipo);
        if (tipo == tipos.constEnd()) {
            tipo = tipos.insert(r.tipo, servicos::descodificar_literal(r.tipo));
        }
        ofertas.append({decifrar(r.sugestao), tipo.value(), decifrar(r.erro)});
    }
}

void OfertasRegras::adicionar_tabela(TabelaEmbutida tabela, RegrasAvancadas avancadas)
{
    cifradas_.resize(static_cast<std::size_t>(lista_.size()), nullptr);
    for (const RegraCifrada& r : linhas(tabela)) {
        if (r.modo == ModoRegra::so_avancado && avancadas == RegrasAvancadas::omitir) {
            continue;
        }
        lista_.append({QString(), QString(), decifrar(r.erro)});
        cifradas_.push_back(&r);
    }
}

void OfertasRegras::completar(qsizetype indice, TlstLegendas& regra)
{
    const auto i = static_cast<std::size_t>(indice);
    const RegraCifrada* r = i < cifradas_.size() ? cifradas_[i] : nullptr;
    if (r == nullptr) {
        return;
    }
    auto tipo = tipos_.constFind(r->tipo);
    if (tipo == tipos_.constEnd()) {
        tipo = tipos_.insert(r->tipo, servicos::descodificar_literal(r->tipo));
    }
    regra.sugestao = decifrar(r->sugestao);
    regra.msg = tipo.value();
}

QList<TabelaEmbutida> todas_tabelas_embutidas()
{
    QList<TabelaEmbutida> todas;
    for (int i = 0; i <= static_cast<int>(TabelaEmbutida::ao_c); ++i) {
        todas.append(static_cast<TabelaEmbutida>(i));
    }
    return todas;
}

QList<ParMaiusculas> pares_maiusculas_ocr()
{
    QList<ParMaiusculas> pares;
    for (const ParCifrado& p : tabelas::pares_maiusculas_ocr) {
        pares.append({decifrar(p.erro), decifrar(p.sugestao)});
    }
    return pares;
}

} // namespace regras
