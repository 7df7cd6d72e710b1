#include "rules/tabelas_embutidas.h"

#include "services/morvanti_scrambler.h"
#include "tabelas/pares_maiusculas_ocr.h"
#include "tabelas/registo_tabelas.h"

#include <QHash>
#include <span>

namespace regras {

namespace {

std::span<const RegraCifrada> linhas(TabelaEmbutida tabela)
{
    return tabelas::registo_tabelas[static_cast<std::size_t>(tabela)];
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
    for (int i = 0; i < total_tabelas_embutidas; ++i) {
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
