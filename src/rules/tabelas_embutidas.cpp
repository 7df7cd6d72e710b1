/*
 * Turns the built-in enciphered rule tables into rule offers. oferecer_tabela deciphers whole rows
 * at once. OfertasRegras deciphers only the error of each row that passes the mode test and the
 * gram filter, and only counts the rows the filter rejects. It keeps each offer's table and row so
 * that completar can decipher the suggestion and type later. The type texts are decoded through a
 * cache held by the caller. The file also lists every table and decodes the OCR capital-letter
 * pairs.
 */
#include "rules/tabelas_embutidas.h"

#include "rules/filtro_gramas.h"
#include "services/morvanti_scrambler.h"
#include "tabelas/pares_maiusculas_ocr.h"
#include "tabelas/registo_tabelas.h"

namespace regras {

namespace {

const TabelaCifrada& tabela_cifrada(TabelaEmbutida tabela)
{
    // The enum value is used directly as the table's index in the registry.
    return tabelas::registo_tabelas[static_cast<std::size_t>(tabela)];
}

QString decifrar(std::u16string_view cifra)
{
    // An empty run, such as a row without a suggestion, gives an empty string without calling the
    // decoder.
    return cifra.empty() ? QString() : servicos::descodificar_literal(QStringView(cifra));
}

QString decifrar(std::string_view cifra)
{
    return cifra.empty()
               ? QString()
               : servicos::descodificar_literal(QLatin1StringView(cifra.data(), cifra.size()));
}

// Rows marked so_avancado pass only when the caller includes advanced rules.
bool oferecida(const RegraCifrada& r, RegrasAvancadas avancadas)
{
    return r.modo == ModoRegra::sempre || avancadas == RegrasAvancadas::incluir;
}

// A row's type text, decoded once per call of the caller that holds `tipos`.
const QString& tipo_regra(const RegraCifrada& r, QHash<int, QString>& tipos)
{
    auto tipo = tipos.find(r.tipo);
    if (tipo == tipos.end()) {
        tipo = tipos.insert(r.tipo, servicos::descodificar_literal(tabelas::tipos_regras[r.tipo]));
    }
    return tipo.value();
}

} // namespace

void oferecer_tabela(TabelaEmbutida tabela, RegrasAvancadas avancadas, QList<TlstLegendas>& ofertas)
{
    const TabelaCifrada& t = tabela_cifrada(tabela);
    QHash<int, QString> tipos;
    for (const RegraCifrada& r : t.linhas) {
        if (oferecida(r, avancadas)) {
            ofertas.append(
                {decifrar(t.texto(r.sugestao)), tipo_regra(r, tipos), decifrar(t.texto(r.erro))});
        }
    }
}

void OfertasRegras::adicionar_tabela(TabelaEmbutida tabela, RegrasAvancadas avancadas)
{
    const TabelaCifrada& t = tabela_cifrada(tabela);
    // Rows appended to lista_ directly since the last call get null origins. This keeps the
    // indices of origens_ aligned with those of lista_.
    origens_.resize(static_cast<std::size_t>(lista_.size()), Origem{nullptr, nullptr});
    for (const RegraCifrada& r : t.linhas) {
        if (!oferecida(r, avancadas)) {
            continue;
        }
        if (filtro_ != nullptr && !filtro_->pode_conter(r.chaves)) {
            ++recusadas_;
            continue;
        }
        // Suggestion and type stay empty until completar fills them for admitted offers.
        lista_.append({QString(), QString(), decifrar(t.texto(r.erro))});
        origens_.push_back({&t, &r});
    }
}

void OfertasRegras::completar(qsizetype indice, TlstLegendas& regra)
{
    const auto i = static_cast<std::size_t>(indice);
    // Offers past the end of origens_ (appended after the last table) or with a null origin were
    // given whole and are left as they are.
    if (i >= origens_.size() || origens_[i].tabela == nullptr) {
        return;
    }
    const auto [tabela, r] = origens_[i];
    regra.sugestao = decifrar(tabela->texto(r->sugestao));
    regra.msg = tipo_regra(*r, tipos_);
}

QList<TabelaEmbutida> todas_tabelas_embutidas()
{
    QList<TabelaEmbutida> todas;
    // Counts from 0 up to total_tabelas_embutidas, casting each value to the enum.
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
