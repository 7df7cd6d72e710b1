#pragma once
// Punctuation blanking for the analysis, the three search forms of a subtitle and the small
// filters that keep a rule hit from being reported. Every replacement keeps the text's length.

#include <QString>
#include <QStringView>
#include <bitset>
#include <vector>

namespace servicos {

/// What limpar_pontuacao does with the sentence punctuation "," "?" "!" ":" ".".
enum class Pontuacao {
    limpar, ///< blanked like the rest
    manter, ///< kept (but "?" is blanked in a UTF-8 file)
};

/// Encoding the subtitle file was loaded in; a UTF-8 file also loses its "?" in the kept form.
enum class OrigemTexto {
    ansi,
    utf8,
};

/// Quotes, brackets, bars, tabs, symbol tokens and (unless kept) sentence punctuation blanked,
/// each replaced by a text of its own length.
[[nodiscard]] QString limpar_pontuacao(QStringView texto, Pontuacao pontuacao,
                                       OrigemTexto origem = OrigemTexto::ansi);

/// Which texts limpar_pontuacao cannot make hold `procura`, whatever its options: a quick test
/// that spares cleaning a text in which the search would find nothing.
class OrigensLimpeza {
  public:
    explicit OrigensLimpeza(QStringView procura);

    /// False when no cleaning of `texto`, as it is or lowered unit by unit first, holds procura.
    [[nodiscard]] bool pode_conter(QStringView texto) const;

  private:
    /// The units a place may hold to end up as one unit of procura.
    struct Origens {
        std::vector<char16_t> unidades; ///< upper-cased
        std::bitset<128> ascii;         ///< origem_geral of each ASCII unit

        [[nodiscard]] bool origem_geral(QChar u) const;

        [[nodiscard]] bool origem(QChar u) const
        {
            return u.unicode() < ascii.size() ? ascii[u.unicode()] : origem_geral(u);
        }
    };

    std::vector<Origens> origens_; ///< one per unit of procura
    bool sempre_ = false;          ///< a replacement changes the length: no text can be ruled out
};

/// The twelve punctuation characters blanked unless they occur in `manter`; some token pairs.
[[nodiscard]] QString limpar_pontuacao_excepto(QStringView texto, QStringView manter);

/// Every "?" becomes " ".
[[nodiscard]] QString substituir_interrogacao(QStringView texto);

/// The three normalised copies of one subtitle that rules look for " word " in. Each starts with
/// a space, so an index found in a form is the 1-based position in the subtitle text.
struct FormasPesquisa {
    QString a; ///< lower case, punctuation and apostrophes blanked
    QString b; ///< case kept, punctuation blanked
    QString c; ///< lower case, sentence punctuation kept

    bool operator==(const FormasPesquisa&) const = default;
};

/// Forms A, B and C of one subtitle (lines joined by "|", marks already blanked if wanted).
[[nodiscard]] FormasPesquisa formas_pesquisa(QStringView texto, OrigemTexto origem);

/// The one occurrence/suggestion pair that is never reported.
[[nodiscard]] bool par_excluido(QStringView ocorrencia, QStringView sugestao);

/// True when the occurrence is the suggestion (one of a fixed word list) written in capitals.
[[nodiscard]] bool e_variante_maiusculas(QStringView ocorrencia, QStringView sugestao);

/// A space after a line's leading "-", unless the previous line ends a cut word with "-". The
/// lines are separated by `quebra`.
[[nodiscard]] QString espacar_travessoes(QStringView texto, QChar quebra = u'|');

/// Query-part encoding of a text (RFC 3986): UTF-8, every byte outside A-Z a-z 0-9 - . _ ~ as
/// %XX; a surrogate pair is one 4-byte character, a lone surrogate U+FFFD.
[[nodiscard]] QString codificar_parametros_url(QStringView texto);

} // namespace servicos
