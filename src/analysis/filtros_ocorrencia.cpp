/*
 * Decides whether a finding is shown, using two ordered tables of predicates read by two entry
 * points. filtrar_achado_regra walks the rule-hit table and returns the effect of the first
 * predicate that matches, or nullopt when the hit is to be reported. filtrar_achado_lista walks
 * the list table and drops the finding on the first match. Both finding structs hold references,
 * so the strings and sets they name must outlive each call.
 */
#include "analysis/filtros_ocorrencia.h"

#include "rules/erros_ignorados.h"
#include "rules/excepcao_contexto.h"
#include "services/funcoes_texto.h"
#include "services/normalizacao.h"

namespace analise {

namespace {

// Order decides the effect. A hit that is both a case variant and a context exception meets a
// dropping filter first, so it is still counted.
constexpr FiltroRegra tabela_regras[] = {
    {"difere so na maiuscula inicial", EfeitoFiltro::largar,
     [](const AchadoRegra& a) { return difere_so_maiuscula(a.encontrado, a.sugestao); }},
    {"variante de maiusculas", EfeitoFiltro::largar,
     [](const AchadoRegra& a) {
         return servicos::e_variante_maiusculas(a.encontrado, a.sugestao);
     }},
    {"par excluido", EfeitoFiltro::largar,
     [](const AchadoRegra& a) { return servicos::par_excluido(a.encontrado, a.sugestao); }},
    {"palavra isenta", EfeitoFiltro::largar,
     [](const AchadoRegra& a) { return regras::palavra_isenta(a.encontrado); }},
    {"excepcao de contexto", EfeitoFiltro::desculpar,
     [](const AchadoRegra& a) {
         return regras::excepcao_contexto(a.encontrado, a.sem_marcas, a.posicao);
     }},
};

constexpr FiltroLista tabela_lista[] = {
    {"palavra ignorada",
     [](const AchadoLista& a) {
         return !a.palavras_ignoradas.isEmpty() && a.palavras_ignoradas.contains(a.erro);
     }},
    {"erro ignorado",
     [](const AchadoLista& a) {
         return regras::erro_ignorado(a.erros_ignorados, a.linha, a.posicao, a.erro);
     }},
    // A word in capitals is not reported for a suggestion that differs only in case.
    {"maiusculas com a mesma sugestao",
     [](const AchadoLista& a) {
         return servicos::e_maiusculas(a.encontrado) &&
                servicos::minusculas_ascii(a.encontrado) == servicos::minusculas_ascii(a.sugestao);
     }},
    {"igual a sugestao", [](const AchadoLista& a) { return a.encontrado == a.sugestao; }},
};

} // namespace

// Example: "Casa" against "casa" passes every test. "casa" against "Casa" fails at the
// first-letter check, as only the suggestion may hold the small letter.
bool difere_so_maiuscula(const QString& ocorrencia, const QString& sugestao)
{
    // The cheap tests first; lower-casing keeps the length.
    if (ocorrencia.isEmpty() || ocorrencia.size() != sugestao.size() ||
        ocorrencia.front() == sugestao.front())
        return false;
    if (servicos::minusculas_ascii(ocorrencia) != servicos::minusculas_ascii(sugestao))
        return false;
    if (servicos::minusculas_ascii(ocorrencia.first(1)) != sugestao.first(1))
        return false;
    // The rest must match exactly, so "CAsa" against "casa" fails here though both lower-case
    // alike.
    return QStringView(ocorrencia).mid(1) == QStringView(sugestao).mid(1);
}

std::optional<EfeitoFiltro> filtrar_achado_regra(const AchadoRegra& achado)
{
    for (const FiltroRegra& f : tabela_regras) {
        if (f.aplica(achado))
            return f.efeito;
    }
    return std::nullopt;
}

bool filtrar_achado_lista(const AchadoLista& achado)
{
    for (const FiltroLista& f : tabela_lista) {
        if (f.aplica(achado))
            return true;
    }
    return false;
}

} // namespace analise
