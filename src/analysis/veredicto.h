#pragma once
// The verdict of a run (Brazilian or European Portuguese) and the texts of the result label.

#include <QSet>
#include <QString>
#include <QStringView>

namespace analise {

/// Colour of the verdict label.
enum class CorResultado {
    azul,
    vermelho,
};

/// What the verdict weighs: words of another language, Brazilian markers and European ones,
/// each counted once however many rows or inflected forms report it, and the run's length.
struct ContagemVeredicto {
    ContagemVeredicto();

    int contagem_a = 0; ///< distinct words of a different language
    int contagem_b = 0; ///< distinct Brazilian markers (one per lexeme)
    int europeias = 0;  ///< distinct European markers (one per lexeme)
    qint64 palavras = 0;
    QSet<QString> palavras_contadas;
    QSet<QString> lexemas_brasileiros;
    QSet<QString> lexemas_europeus;
    // The counted type texts, deciphered once for the count rather than at each word.
    QString tipo_idioma_diferente;
    QString tipo_palavra_brasileira;
    QString tipo_gerundio;
};

/// Counts palavra once per run under the different-language or the Brazilian type text; a
/// gerund finding counts as Brazilian only when it is a progressive (auxiliary + gerund).
void contar_palavras(ContagemVeredicto& contagem, const QString& palavra, const QString& mensagem);

/// Counts the words of one subtitle (search form A: lower case, punctuation blanked) and the
/// European markers among them: words only European Portuguese writes, and "estar a" + an
/// infinitive.
void contar_texto(ContagemVeredicto& contagem, QStringView forma_a);

/// The lexeme a Brazilian finding stands for: its longest content word without its plural,
/// gender or verb ending ("o controle", "controles de" -> "control").
[[nodiscard]] QString chave_lexema(QStringView erro);

/// What calcular_veredicto weighs.
struct EvidenciaVeredicto {
    int contagem_a = 0;
    int contagem_b = 0;
    int europeias = 0;
    qint64 palavras = 0;
    qint64 ocorrencias = 0;
};

[[nodiscard]] EvidenciaVeredicto evidencia(const ContagemVeredicto& contagem, qint64 ocorrencias);

struct Veredicto {
    QString texto_resultado; ///< "Resultado: " and the verdict
    CorResultado cor_resultado = CorResultado::azul;

    bool operator==(const Veredicto&) const = default;
};

/// The verdict: the Brazilian markers against the European ones and the length of the text.
[[nodiscard]] Veredicto calcular_veredicto(const EvidenciaVeredicto& e);

/// Elapsed time: "999 ms" below a second, else whole seconds rounded half to even.
[[nodiscard]] QString texto_tempo_decorrido(qint64 milissegundos);

/// Caption of the result label at the end of a run.
[[nodiscard]] QString texto_rotulo_resultado(const QString& texto_resultado, qsizetype numero_erros,
                                             qint64 milissegundos);

} // namespace analise
