#pragma once
// The rule record and the in-memory rule table with its admission filter: only the rules whose
// error the loaded document can hold are admitted.

#include "rules/pares_maiusculas.h"
#include "rules/texto_documento.h"

#include <QFlags>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <functional>

namespace regras {

/// One rule.
struct TlstLegendas {
    QString sugestao; ///< replacement text; several joined by ", "; may be empty
    QString msg;      ///< error type text
    QString erro;     ///< word or phrase searched as a whole word, stored as given

    bool operator==(const TlstLegendas&) const = default;
};

enum class OpcaoTabela {
    aceitar_todas_regras = 0x1, ///< admit every rule whatever the document holds
    modo_dicionario = 0x2,      ///< dictionary-mode run: no duplicate test
    modo_avancado = 0x4,        ///< advanced mode: duplicate test on
};
Q_DECLARE_FLAGS(OpcoesTabela, OpcaoTabela)
Q_DECLARE_OPERATORS_FOR_FLAGS(OpcoesTabela)

class TabelaRegras {
  public:
    TabelaRegras() = default;
    TabelaRegras(TextoDocumento documento, OpcoesTabela opcoes);

    /// Offers one rule. An empty error is ignored; others are counted, and admitted when the
    /// document can hold them (or every rule is accepted) and the duplicate test lets them in.
    void adicionar_na_db(const QString& erro, const QString& tipo_de_erro, const QString& sugestao);

    /// Fills in the rest of offer `indice` once the filter has admitted it (the filter reads
    /// the error alone, so the rest of a rejected offer is never needed).
    using CompletarOferta = std::function<void(qsizetype indice, TlstLegendas& regra)>;

    /// The same as offering each rule in order, with one pass over the document for all.
    void adicionar_lote(const QList<TlstLegendas>& ofertas, const CompletarOferta& completar = {});

    /// Counts offers that a filter ahead of the table refused (their errors cannot occur in the
    /// document), as if each had been offered and not admitted.
    void contar_ofertas_recusadas(int recusadas) { contador_adicionar_db_ += recusadas; }

    /// In the advanced mode: a rule with exactly this error and suggestion is in the table.
    [[nodiscard]] bool regra_existente(const QString& erro, const QString& sugestao) const;

    /// Empties the rules and zeroes the offer count.
    void limpar_db();

    /// Keeps a capital-letter pair when the document can hold its error.
    void adicionar_par_maiusculas(const QString& erro, const QString& sugestao);

    /// The same as adicionar_par_maiusculas for each pair in order, with one search of the
    /// document for all.
    void adicionar_pares_maiusculas(const ParesMaiusculas& pares);
    void limpar_pares_maiusculas();

    [[nodiscard]] const QList<TlstLegendas>& regras() const { return regras_; }

    [[nodiscard]] qsizetype nr_regras() const { return regras_.size(); }

    [[nodiscard]] int contador_adicionar_db() const { return contador_adicionar_db_; }

    [[nodiscard]] const ParesMaiusculas& pares_maiusculas() const { return pares_maiusculas_; }

    [[nodiscard]] const TextoDocumento& documento() const { return documento_; }

    [[nodiscard]] OpcoesTabela opcoes() const { return opcoes_; }

    void definir_opcoes(OpcoesTabela opcoes) { opcoes_ = opcoes; }

  private:
    [[nodiscard]] bool testar_duplicados() const;

    TextoDocumento documento_;
    OpcoesTabela opcoes_;
    QList<TlstLegendas> regras_;
    int contador_adicionar_db_ = 0;
    ParesMaiusculas pares_maiusculas_;
};

/// The admission filter's relevance test, by plain search (the reference the indexed filter
/// must equal): " erro " in texto_legenda, or erro anywhere in texto_legenda_bruto, both with
/// erro in locale lower case.
[[nodiscard]] bool regra_relevante(const TextoDocumento& documento, const QString& erro);

} // namespace regras
