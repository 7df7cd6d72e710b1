#pragma once
// Detectors of constructions rather than words: the progressive with a gerund, the place of an
// object pronoun, impersonal verbs in the plural, and words that are not words but become one
// under an accent change, a known misreading of the letters or a common spelling slip. They
// read the word list (rules/lista_palavras.h), never a list of verbs.

#include <QString>
#include <QStringView>
#include <vector>

namespace analise {

class RelatorErros;
struct EntradaDetector;

/// One word of a subtitle: letters and digits, with the hyphens inside it.
struct PalavraTexto {
    QStringView texto;
    qsizetype inicio = 0;         ///< 1-based position in the subtitle
    bool inicio_frase = false;    ///< first of the subtitle or after ".", "!", "?" or a line's dash
    bool pontuacao_antes = false; ///< a sign other than spaces and line breaks before it
};

/// The words of a subtitle in order.
[[nodiscard]] std::vector<PalavraTexto> palavras_do_texto(QStringView texto);

/// True when such a word stands before the 1-based posicao in the same clause (back to the
/// last sign that closes or cuts one): "Como é que ela se chama".
[[nodiscard]] bool atrator_na_oracao(QStringView texto, qsizetype posicao);

/// The infinitive of a gerund ("fazendo" -> "fazer", "pondo" -> "pôr"), when the word list
/// holds both; empty otherwise.
[[nodiscard]] QString infinitivo_do_gerundio(QStringView gerundio);

/// Every detector below whose box is on, over one reading of the subtitle's words.
void detectar_construcoes(const EntradaDetector& e, RelatorErros& relator);

/// "estou fazendo" -> "estou a fazer": a form of estar, andar, ficar, continuar or viver, a
/// pronoun or adverb perhaps between, then a gerund.
void detectar_progressivo(const EntradaDetector& e, RelatorErros& relator);

/// A pronoun joined after its verb where a word before draws it to the front ("Não lembro-me"),
/// and a pronoun that opens a sentence ("Me empresta").
void detectar_colocacao_pronomes(const EntradaDetector& e, RelatorErros& relator);

/// Impersonal "haver" and "fazer" in the plural, "mau" before a participle, "à" for "há" in
/// time expressions.
void detectar_lapsos_gramaticais(const EntradaDetector& e, RelatorErros& relator);

/// Common errors read from the words around them: a compound of the agreement written apart
/// ("vice presidente"), "mal"/"bem" before a noun, impersonal "haver"/"fazer" made plural by an
/// auxiliary, "há" for "à" or "a" and back, "senão"/"se não", "porque" ending a clause, "de mais"
/// for "demais", "acerca de"/"há cerca de", "mais" for "mas", "aonde" without motion, a singular
/// verb before its plural subject.
void detectar_lapsos_frase(const EntradaDetector& e, RelatorErros& relator);

/// The past second person with the plural ending of "vós" ("contratastes" for "contrataste"),
/// where no "vós" stands.
void detectar_preterito_tu(const EntradaDetector& e, RelatorErros& relator);

/// "vv" read for "w" in a word the lists know only with the "w", or in a unit after a number.
void detectar_vv(const EntradaDetector& e, RelatorErros& relator);

/// Words the lists lack that become a word under an accent change (gated by the missing-accent
/// category), a known misreading of the letters (by the OCR category) or a spelling slip (by the
/// common-errors category).
void detectar_palavras_alteradas(const EntradaDetector& e, RelatorErros& relator);

} // namespace analise
