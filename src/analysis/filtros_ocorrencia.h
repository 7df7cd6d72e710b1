#pragma once
// Whether a finding is reported: the filters of rule hits and those of every finding entering
// the error list, each a table tried in order, the first filter that matches deciding.

#include <QSet>
#include <QString>
#include <QStringList>
#include <optional>

namespace analise {

/// True when the two texts differ only in the case of the first character, the suggestion's
/// being the small one.
[[nodiscard]] bool difere_so_maiuscula(const QString& ocorrencia, const QString& sugestao);

/// A rule hit in its subtitle.
struct AchadoRegra {
    const QString& encontrado; ///< the text at the hit, line joins as spaces
    const QString& sugestao;   ///< the rule's suggestion
    const QString& sem_marcas; ///< the subtitle with its marked spans blanked
    qsizetype posicao = 0;     ///< 1-based position of the hit
};

/// What a rule-hit filter that matches does with the hit.
enum class EfeitoFiltro {
    largar,    ///< not reported; still counted for the verdict
    desculpar, ///< not reported and not counted
};

/// One filter of rule hits.
struct FiltroRegra {
    const char* nome;
    EfeitoFiltro efeito;
    bool (*aplica)(const AchadoRegra&);
};

/// The effect of the first rule-hit filter that matches; nullopt when the hit is reported.
[[nodiscard]] std::optional<EfeitoFiltro> filtrar_achado_regra(const AchadoRegra& achado);

/// Any finding about to enter the error list, with the list's ignore lists.
struct AchadoLista {
    const QString& linha;      ///< zero-padded subtitle number
    const QString& posicao;    ///< zero-padded 1-based position
    const QString& erro;       ///< the finding's error text
    const QString& sugestao;   ///< its suggestion
    const QString& encontrado; ///< the subtitle's text at the position, line joins as spaces
    const QSet<QString>& palavras_ignoradas;
    const QStringList& erros_ignorados;
};

/// One filter of the error list.
struct FiltroLista {
    const char* nome;
    bool (*aplica)(const AchadoLista&);
};

/// True when a filter of the error list drops the finding.
[[nodiscard]] bool filtrar_achado_lista(const AchadoLista& achado);

} // namespace analise
