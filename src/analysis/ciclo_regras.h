#pragma once
// The rule loop of one subtitle: every occurrence of every rule in the three search forms.

#include "analysis/veredicto.h"
#include "rules/tabela_regras.h"
#include "services/automato_textos.h"
#include "services/normalizacao.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace analise {

class RelatorErros;

/// One occurrence of a rule: its index in the table and its 1-based position in the subtitle.
struct OcorrenciaRegra {
    int regra = 0;
    qsizetype posicao = 0;

    bool operator==(const OcorrenciaRegra&) const = default;
};

/// The occurrences in the loop's order, by plain search: each rule in table order, its working
/// form the first of A, B and C that holds " erro ", its occurrences there in order. A Brazilian
/// word of one word is also searched as the first and as the last part of a hyphenated compound
/// ("caminhão-cisterna"), after the whole-word occurrences, each part in its own first form;
/// never before a pronoun joined to a verb ("registrar-se") nor after a prefix that makes an
/// adjective of a participle ("recém-").
[[nodiscard]] std::vector<OcorrenciaRegra>
ocorrencias_literais(std::span<const regras::TlstLegendas> regras,
                     const servicos::FormasPesquisa& formas);

/// The same occurrences through one automaton over the rules' search texts.
class IndiceRegras {
  public:
    explicit IndiceRegras(std::span<const regras::TlstLegendas> regras);

    [[nodiscard]] std::vector<OcorrenciaRegra>
    ocorrencias(const servicos::FormasPesquisa& formas) const;

  private:
    /// The distinct search texts, in text order; fills the maps.
    std::vector<QString> textos_unicos(std::span<const regras::TlstLegendas> regras);

    /// The search indexes of a search text, ascending.
    [[nodiscard]] std::span<const int> procuras_do_texto(int id) const;

    // The maps come first: the automaton's initialiser fills them. A search is one rule's whole
    // word or one of its compound parts; searches are numbered rule after rule.
    std::vector<int> regra_da_procura_;   ///< search index -> rule index
    std::vector<int> texto_da_procura_;   ///< search index -> search text id
    std::vector<int> procuras_por_texto_; ///< search indexes grouped by text id, ascending
    std::vector<int> inicio_do_texto_;    ///< text id -> its group's start, and the end at the back
    std::vector<std::uint8_t> parte_do_texto_; ///< text id -> whole word or which compound part
    std::vector<int> comprimento_do_texto_;    ///< text id -> its length
    servicos::AutomatoTextos automato_;
};

/// The type text of a rule as reported: a space appended unless it already ends in ": ".
[[nodiscard]] QString tipo_reportado(const QString& msg);

/// What the loop of one subtitle reads and where its results go.
struct SubtituloRegras {
    int nr_linha;              ///< 1-based subtitle number
    QString texto_linha;       ///< nr_linha as shown, for the result lines
    const QString& guardada;   ///< the subtitle as stored
    const QString& sem_marcas; ///< with the marked spans blanked
    const servicos::FormasPesquisa& formas;
};

/// Run-wide state of the rule loop: counts for the verdict and, in quiet mode, the key lines.
struct EstadoRegras {
    ContagemVeredicto contagem;
    qint64 ocorrencias = 0;
    bool guardar_linhas = false;
    QStringList linhas_resultado;
};

/// Handles the occurrences of one subtitle in order: filters, report, result line, counts.
void tratar_ocorrencias(std::span<const regras::TlstLegendas> regras,
                        const std::vector<OcorrenciaRegra>& ocorrencias,
                        const SubtituloRegras& legenda, EstadoRegras& estado,
                        RelatorErros& relator);

} // namespace analise
