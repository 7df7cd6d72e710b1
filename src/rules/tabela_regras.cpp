#include "rules/tabela_regras.h"

#include "rules/filtro_gramas.h"
#include "services/funcoes_texto.h"

#include <QSet>
#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

namespace regras {

namespace {

QString chave_regra(const QString& erro, const QString& sugestao)
{
    return erro + QChar(u'\0') + sugestao;
}

// The units texto_legenda holds where it differs from texto_legenda_bruto, when the two are
// aligned (as the reader builds them: the first is the second with punctuation blanked in
// place); nullopt when they are not. An error with none of these units that occurs whole in the
// first occurs at the same place in the second, so the substring test alone decides for it.
std::optional<std::vector<QChar>> unidades_alteradas(const TextoDocumento& documento)
{
    const QString& palavras = documento.texto_legenda;
    const QString& bruto = documento.texto_legenda_bruto;
    if (palavras.size() != bruto.size()) {
        return std::nullopt;
    }
    // A handful at most (the blank): a list, each new one looked for in it.
    std::vector<QChar> alteradas;
    for (qsizetype i = 0; i < palavras.size(); ++i) {
        if (palavras[i] != bruto[i] &&
            std::find(alteradas.begin(), alteradas.end(), palavras[i]) == alteradas.end()) {
            alteradas.push_back(palavras[i]);
        }
    }
    return alteradas;
}

// Relevance of every offer, by one search for all the offers over each document text.
std::vector<bool> relevancia_indexada(const TextoDocumento& documento,
                                      const QList<TlstLegendas>& ofertas)
{
    const std::optional<std::vector<QChar>> alteradas = unidades_alteradas(documento);
    const auto pede_palavra = [&alteradas](const QString& erro) {
        return !alteradas || std::any_of(erro.begin(), erro.end(), [&alteradas](QChar c) {
            return std::find(alteradas->begin(), alteradas->end(), c) != alteradas->end();
        });
    };
    // Per offer: " e " (whole word; empty when the substring test decides) and e (substring).
    std::vector<QString> palavras;
    std::vector<QString> substrings;
    palavras.reserve(static_cast<std::size_t>(ofertas.size()));
    substrings.reserve(static_cast<std::size_t>(ofertas.size()));
    for (const TlstLegendas& oferta : ofertas) {
        const QString minusculas =
            oferta.erro.isEmpty() ? QString() : servicos::minusculas_locale(oferta.erro);
        palavras.push_back(minusculas.isEmpty() || !pede_palavra(minusculas)
                               ? QString()
                               : u' ' + minusculas + u' ');
        substrings.push_back(minusculas);
    }
    // Most errors hold no blanked unit: then the word form needs no pass of its own.
    const bool ha_palavras = std::any_of(palavras.begin(), palavras.end(),
                                         [](const QString& p) { return !p.isEmpty(); });
    const std::vector<bool> em_palavras = ha_palavras
                                              ? textos_presentes(palavras, documento.texto_legenda)
                                              : std::vector<bool>(palavras.size(), false);
    const std::vector<bool> em_bruto = textos_presentes(substrings, documento.texto_legenda_bruto);
    std::vector<bool> relevante(static_cast<std::size_t>(ofertas.size()), false);
    for (std::size_t i = 0; i < relevante.size(); ++i) {
        relevante[i] =
            !substrings[i].isEmpty() && ((!palavras[i].isEmpty() && em_palavras[i]) || em_bruto[i]);
    }
    return relevante;
}

} // namespace

bool regra_relevante(const TextoDocumento& documento, const QString& erro)
{
    const QString minusculas = servicos::minusculas_locale(erro);
    return documento.texto_legenda.contains(u' ' + minusculas + u' ') ||
           documento.texto_legenda_bruto.contains(minusculas);
}

TabelaRegras::TabelaRegras(TextoDocumento documento, OpcoesTabela opcoes)
    : documento_(std::move(documento)), opcoes_(opcoes)
{
}

bool TabelaRegras::testar_duplicados() const
{
    return !opcoes_.testFlag(OpcaoTabela::modo_dicionario) &&
           opcoes_.testFlag(OpcaoTabela::modo_avancado);
}

void TabelaRegras::adicionar_na_db(const QString& erro, const QString& tipo_de_erro,
                                   const QString& sugestao)
{
    if (erro.isEmpty()) {
        return;
    }
    ++contador_adicionar_db_;
    const bool relevante =
        regra_relevante(documento_, erro) || opcoes_.testFlag(OpcaoTabela::aceitar_todas_regras);
    if (!relevante) {
        return;
    }
    if (testar_duplicados() && regra_existente(erro, sugestao)) {
        return;
    }
    regras_.append({sugestao, tipo_de_erro, erro});
}

void TabelaRegras::adicionar_lote(const QList<TlstLegendas>& ofertas,
                                  const CompletarOferta& completar)
{
    const bool todas = opcoes_.testFlag(OpcaoTabela::aceitar_todas_regras);
    const std::vector<bool> relevante =
        todas ? std::vector<bool>() : relevancia_indexada(documento_, ofertas);
    // The duplicate test by a set of the rules held, equal to regra_existente's scan.
    const bool duplicados = testar_duplicados();
    QSet<QString> existentes;
    if (duplicados) {
        for (const TlstLegendas& r : std::as_const(regras_)) {
            existentes.insert(chave_regra(r.erro, r.sugestao));
        }
    }
    for (qsizetype i = 0; i < ofertas.size(); ++i) {
        if (ofertas[i].erro.isEmpty()) {
            continue;
        }
        ++contador_adicionar_db_;
        if (!todas && !relevante[static_cast<std::size_t>(i)]) {
            continue;
        }
        TlstLegendas regra = ofertas[i];
        if (completar) {
            completar(i, regra);
        }
        if (duplicados) {
            const QString chave = chave_regra(regra.erro, regra.sugestao);
            if (existentes.contains(chave)) {
                continue;
            }
            existentes.insert(chave);
        }
        regras_.append(std::move(regra));
    }
}

bool TabelaRegras::regra_existente(const QString& erro, const QString& sugestao) const
{
    if (!opcoes_.testFlag(OpcaoTabela::modo_avancado)) {
        return false;
    }
    for (const TlstLegendas& r : regras_) {
        if (r.erro == erro && r.sugestao == sugestao) {
            return true;
        }
    }
    return false;
}

void TabelaRegras::limpar_db()
{
    regras_.clear();
    contador_adicionar_db_ = 0;
}

void TabelaRegras::adicionar_par_maiusculas(const QString& erro, const QString& sugestao)
{
    if (documento_.texto_legenda_bruto.contains(servicos::minusculas_locale(erro)) ||
        opcoes_.testFlag(OpcaoTabela::aceitar_todas_regras)) {
        pares_maiusculas_.erros.append(erro);
        pares_maiusculas_.sugestoes.append(sugestao);
    }
}

void TabelaRegras::adicionar_pares_maiusculas(const ParesMaiusculas& pares)
{
    std::vector<QString> minusculas;
    minusculas.reserve(static_cast<std::size_t>(pares.erros.size()));
    for (const QString& erro : pares.erros) {
        minusculas.push_back(servicos::minusculas_locale(erro));
    }
    const bool todas = opcoes_.testFlag(OpcaoTabela::aceitar_todas_regras);
    const std::vector<bool> presentes =
        todas ? std::vector<bool>() : textos_presentes(minusculas, documento_.texto_legenda_bruto);
    for (qsizetype i = 0; i < pares.erros.size(); ++i) {
        if (todas || presentes[static_cast<std::size_t>(i)]) {
            pares_maiusculas_.erros.append(pares.erros[i]);
            pares_maiusculas_.sugestoes.append(pares.sugestoes[i]);
        }
    }
}

void TabelaRegras::limpar_pares_maiusculas()
{
    pares_maiusculas_ = {};
}

} // namespace regras
