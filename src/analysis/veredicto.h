#pragma once
// The verdict of a run (Brazilian or European Portuguese) and the texts of the result label.

#include <QSet>
#include <QString>

namespace analise {

/// Colour of the verdict label.
enum class CorResultado {
    azul,
    vermelho,
};

/// Words counted for the verdict under the two counted type texts.
struct ContagemVeredicto {
    ContagemVeredicto();

    int contagem_a = 0; ///< distinct words of a different language
    int contagem_b = 0; ///< distinct Brazilian words
    QSet<QString> palavras_contadas;
    // The two counted type texts, deciphered once for the count rather than at each word.
    QString tipo_idioma_diferente;
    QString tipo_palavra_brasileira;
};

/// Counts palavra once per run under the different-language or the Brazilian type text.
void contar_palavras(ContagemVeredicto& contagem, const QString& palavra, const QString& mensagem);

struct Veredicto {
    QString texto_resultado; ///< "Resultado: " and the verdict
    CorResultado cor_resultado = CorResultado::azul;

    bool operator==(const Veredicto&) const = default;
};

/// The verdict from the two counts and the run's rule occurrence count.
[[nodiscard]] Veredicto calcular_veredicto(int contagem_a, int contagem_b, qint64 ocorrencias);

/// Elapsed time: "999 ms" below a second, else whole seconds rounded half to even.
[[nodiscard]] QString texto_tempo_decorrido(qint64 milissegundos);

/// Caption of the result label at the end of a run.
[[nodiscard]] QString texto_rotulo_resultado(const QString& texto_resultado, qsizetype numero_erros,
                                             qint64 milissegundos);

} // namespace analise
