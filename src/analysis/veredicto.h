#pragma once
// The verdict of a run (Brazilian or European Portuguese) and the texts of the result label.

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringView>

namespace analise {

/// Colour of the verdict label.
enum class CorResultado {
    azul,
    vermelho,
};

/// How surely a Brazilian marker is Brazilian.
enum class ClasseMarca {
    segura,     ///< a word European Portuguese never writes ("ônibus", "registro")
    construcao, ///< a construction of words it writes ("estão lendo", "precisa ser")
    ambigua,    ///< a word it writes in another sense ("arquivo", "salvar"), or an English one
};

/// A Brazilian finding's marker: the lexeme it counts under and how surely it is Brazilian.
struct MarcaBrasileira {
    QString lexema;
    ClasseMarca classe = ClasseMarca::ambigua;

    bool operator==(const MarcaBrasileira&) const = default;
};

/// What the verdict weighs: words of another language, Brazilian markers and European ones,
/// each counted once however many rows or inflected forms report it, the run's length, and how
/// many of its words no Portuguese list knows.
struct ContagemVeredicto {
    ContagemVeredicto();

    int contagem_a = 0; ///< distinct words of a different language
    int contagem_b = 0; ///< distinct Brazilian markers of the findings (one per lexeme)
    int europeias = 0;  ///< distinct European markers (one per lexeme)
    qint64 palavras = 0;
    qint64 palavras_idioma = 0; ///< words weighed for the language
    qint64 estranhas = 0;       ///< of those, in halves: 2 for a word of no list, 1 for English
    QSet<QString> palavras_contadas;
    QHash<QString, ClasseMarca> lexemas_brasileiros;
    QHash<QString, ClasseMarca> lexemas_texto; ///< Brazilian markers read in the text itself
    QSet<QString> lexemas_europeus;
    // The counted type texts, deciphered once for the count rather than at each word.
    QString tipo_idioma_diferente;
    QString tipo_palavra_brasileira;
    QString tipo_gerundio;
};

/// Counts palavra once per run under the different-language or the Brazilian type text; a
/// gerund finding counts as Brazilian only when it is a progressive (auxiliary + gerund).
/// sugestao is the rule's suggestion: what the finding replaces tells its lexeme.
void contar_palavras(ContagemVeredicto& contagem, const QString& palavra, const QString& sugestao,
                     const QString& mensagem);

/// Counts the words of one subtitle (search form A: lower case, punctuation blanked), the
/// European markers among them (words only European Portuguese writes, and "estar a" + an
/// infinitive), the Brazilian ones (Brazilian spellings, "em um" for "num", the progressive
/// "estar" + gerund, and "você", which European text writes too but seldom) and the words of
/// four letters or more that no Portuguese list knows. texto, the subtitle as written, tells the
/// sentences' first words: a clitic before the verb there ("Me diga") is a Brazilian construction.
void contar_texto(ContagemVeredicto& contagem, QStringView forma_a, QStringView texto = {});

/// The marker a Brazilian finding stands for. Its words that the suggestion replaces are the
/// Brazilian word ("formato de arquivo" -> "formato de ficheiro": "arquivo"); the lexeme is the
/// longest content word among them (the whole finding's when the suggestion only adds words)
/// without its plural, gender or verb ending. The class: "segura" when one of those words is
/// in neither the European nor the English list, "construcao" for a progressive or a
/// suggestion that only adds words, "ambigua" otherwise.
[[nodiscard]] MarcaBrasileira marca_brasileira(QStringView erro, QStringView sugestao);

/// What calcular_veredicto weighs.
struct EvidenciaVeredicto {
    int contagem_a = 0;
    int contagem_b = 0; ///< Brazilian markers of the findings
    int europeias = 0;
    qint64 palavras = 0;
    qint64 ocorrencias = 0;
    int seguras = 0; ///< the Brazilian markers by class, of the findings and of the text
    int construcoes = 0;
    int ambiguas = 0;
    qint64 palavras_idioma = 0;
    qint64 estranhas = 0;
};

[[nodiscard]] EvidenciaVeredicto evidencia(const ContagemVeredicto& contagem, qint64 ocorrencias);

struct Veredicto {
    QString texto_resultado; ///< "Resultado: " and the verdict
    CorResultado cor_resultado = CorResultado::azul;

    bool operator==(const Veredicto&) const = default;
};

/// The verdict: another language when too many words are in no Portuguese list, whatever
/// else was found; else the Brazilian markers, weighed by class, against the European ones and
/// the length of the text. A European verdict names Brazilian words only when a finding does.
[[nodiscard]] Veredicto calcular_veredicto(const EvidenciaVeredicto& e);

/// Elapsed time: "999 ms" below a second, else whole seconds rounded half to even.
[[nodiscard]] QString texto_tempo_decorrido(qint64 milissegundos);

/// Caption of the result label at the end of a run.
[[nodiscard]] QString texto_rotulo_resultado(const QString& texto_resultado, qsizetype numero_erros,
                                             qint64 milissegundos);

} // namespace analise
