#pragma once
// The rule-free detectors of one subtitle, as one table in the run's fixed order, and the
// other-errors pass that runs once after the last subtitle.

#include "analysis/opcoes_analise.h"
#include "rules/pares_maiusculas.h"
#include "services/normalizacao.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

namespace analise {

class RelatorErros;

/// The form of the subtitle text a detector is handed.
enum class FormaTexto {
    guardada,   ///< the text as stored, lines joined by "|"
    sem_marcas, ///< with the "{...}" and "<...>" spans blanked when the settings say so
    sem_pontos, ///< sem_marcas with every "." and ":" replaced by a space
};

using ParesMaiusculas = regras::ParesMaiusculas;

/// What a detector reads for one subtitle; nothing survives the call.
struct EntradaDetector {
    QString texto; ///< the subtitle in the form its table entry names
    int nr_linha;  ///< 1-based subtitle number
    const OpcoesAnalise& opcoes;
    const ParesMaiusculas& pares_maiusculas;
    servicos::OrigemTexto origem = servicos::OrigemTexto::ansi; ///< encoding the file was read in
};

using FuncaoDetector = void (*)(const EntradaDetector& e, RelatorErros& relator);

/// One row of the detector table: the run calls funcao with the text in forma when gate is set.
struct Detector {
    const char* id;
    bool OpcoesAnalise::*gate;
    FormaTexto forma;
    FuncaoDetector funcao;
};

/// The detectors of one subtitle, in the run's order.
[[nodiscard]] const QList<Detector>& detectores_por_legenda();

// Messages and suggestions of the detectors that the re-check and the editor recognise.
inline constexpr QStringView msg_mais_de_2_linhas = u"Mais de 2 linhas";
inline constexpr QStringView msg_espacos_em_branco = u"Espaços em branco";
inline constexpr QStringView msg_espacos_entre_numeros = u"Espaços entre números";
inline constexpr QStringView sugestao_apagar_espacos = u"Apagar Espaços";
inline constexpr QStringView sugestao_apagar_espacos_nr = u"Apagar Espaços Entre Nr";

/// The text the rules and detectors search: braces and tags (as the options ask) blanked with
/// spaces, so positions hold.
[[nodiscard]] QString sem_marcas(const QString& texto, const OpcoesAnalise& opcoes);

/// The text of one subtitle in the given form, from the stored text and its blanked form.
[[nodiscard]] QString texto_na_forma(FormaTexto forma, const QString& guardada,
                                     const QString& sem_marcas);

// The detectors, each usable alone (the re-check calls some of them again).
void detectar_espacos_em_branco(const EntradaDetector& e, RelatorErros& relator);
void detectar_pontos_finais(const EntradaDetector& e, RelatorErros& relator);
void detectar_traducao_auto(const EntradaDetector& e, RelatorErros& relator);
void detectar_linhas(const EntradaDetector& e, RelatorErros& relator);
void detectar_OCR_erros(const EntradaDetector& e, RelatorErros& relator);
void remover_espacos_entre_numeros(const EntradaDetector& e, RelatorErros& relator);
void procurar_numeros_misturados_com_letras(const EntradaDetector& e, RelatorErros& relator);
void procurar_acentos(const EntradaDetector& e, RelatorErros& relator);
void corrigir_apostrofes(const EntradaDetector& e, RelatorErros& relator);
void detectar_percentagens(const EntradaDetector& e, RelatorErros& relator);

/// True when the subtitle has more than two lines; reports it unless nr_linha is 0.
bool conta_nr_linhas_legenda(const EntradaDetector& e, RelatorErros& relator);

/// The found text of a "Mais de 2 linhas" finding: the subtitle's text, lines joined by spaces.
[[nodiscard]] QString erro_mais_de_2_linhas(const QString& texto);

// Steps of detectar_OCR_erros, on its working text.
void detectar_aspas_repetidas(const EntradaDetector& e, RelatorErros& relator);
void detectar_letras_isoladas(const EntradaDetector& e, RelatorErros& relator);
void detectar_letras_maiusculas_meio(const EntradaDetector& e, RelatorErros& relator);

// Steps of detectar_traducao_auto.
void detectar_marca_traducao(const QString& marca, const QString& sugestao,
                             const EntradaDetector& e, RelatorErros& relator);
void detectar_virgula_inicial(const EntradaDetector& e, RelatorErros& relator);

/// What the other-errors pass reads: every subtitle as stored.
struct EntradaOutrosErros {
    const QStringList& legendas_texto;
    const OpcoesAnalise& opcoes;
    servicos::OrigemTexto origem = servicos::OrigemTexto::ansi; ///< encoding the file was read in
};

/// The pass after the last subtitle: odd characters, and in the deep mode pronouns before a
/// verb; with chkTraduAuto it lists the double hyphens instead.
void procurar_outros_erros(const EntradaOutrosErros& e, RelatorErros& relator);

/// Reports every occurrence of each text of lista in every subtitle.
void listar_travessoes(const EntradaOutrosErros& e, const QStringList& lista,
                       RelatorErros& relator);

/// False when the form "verb-se" is one of the hyphen exclusions.
[[nodiscard]] bool permite_forma_hifen(const QString& forma);

} // namespace analise
