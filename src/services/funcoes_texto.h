#pragma once
// General text helpers: case and accent folds, character classes, words, tags, lists.
// Positions are 1-based UTF-16 indexes; list indexes are 0-based.

#include <QChar>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <cstddef>
#include <exception>

namespace servicos {

// Two case families, kept apart on purpose: the ASCII one touches only A-Z/a-z, the locale one
// maps each UTF-16 unit through QChar (so "ß" stays "ß" and the length never changes).

/// A-Z to a-z, nothing else (LowerCase).
[[nodiscard]] QString minusculas_ascii(QStringView texto);

/// a-z to A-Z, nothing else (UpperCase).
[[nodiscard]] QString maiusculas_ascii(QStringView texto);

/// One UTF-16 unit through QChar::toLower (AnsiLowerCase); ASCII inline, as the analysis lowers
/// every subtitle several times.
[[nodiscard]] inline QChar minuscula_locale(QChar c)
{
    if (c.unicode() < 0x80)
        return c >= u'A' && c <= u'Z' ? QChar(c.unicode() + (u'a' - u'A')) : c;
    return c.toLower();
}

/// One UTF-16 unit through QChar::toUpper (AnsiUpperCase); ASCII inline.
[[nodiscard]] inline QChar maiuscula_locale(QChar c)
{
    if (c.unicode() < 0x80)
        return c >= u'a' && c <= u'z' ? QChar(c.unicode() - (u'a' - u'A')) : c;
    return c.toUpper();
}

/// Each UTF-16 unit through minuscula_locale; length kept.
[[nodiscard]] QString minusculas_locale(QStringView texto);

/// Each UTF-16 unit through maiuscula_locale; length kept.
[[nodiscard]] QString maiusculas_locale(QStringView texto);

/// True when the text holds none of a-z ("É", "é", digits and "" give true).
[[nodiscard]] bool e_maiusculas(QStringView texto);

/// ASCII lower case, then the 22 accented capitals of Portuguese lowered (not Î, Û, Å); length
/// kept.
[[nodiscard]] QString minusculas_acentos(QStringView texto);

/// True when minusculas_acentos lowers c.
[[nodiscard]] bool minusculas_acentos_muda(QChar c);

/// The 44 accented letters replaced by plain ones, case kept (Ô, Î, Ñ untouched); length kept.
[[nodiscard]] QString remover_acentos(QStringView texto);

/// The character at the 1-based position p, or a null character outside the text.
[[nodiscard]] inline QChar caractere_em(QStringView texto, qsizetype p)
{
    return p >= 1 && p <= texto.size() ? texto[p - 1] : QChar();
}

/// An ASCII digit 0-9.
[[nodiscard]] inline bool e_algarismo(QChar c)
{
    return c >= u'0' && c <= u'9';
}

/// ASCII white space: "\s" of a regular expression without Unicode.
[[nodiscard]] inline bool e_espaco_ascii(QChar c)
{
    const char16_t u = c.unicode();
    return u == u' ' || (u >= u'\t' && u <= u'\r');
}

/// The text without the blanks and control characters (up to U+0020) at its start.
[[nodiscard]] inline QStringView aparar_brancos_esquerda(QStringView texto)
{
    qsizetype i = 0;
    while (i < texto.size() && texto[i].unicode() <= u' ') {
        ++i;
    }
    return texto.sliced(i);
}

/// The text without the blanks and control characters (up to U+0020) at both ends.
[[nodiscard]] inline QStringView aparar_brancos(QStringView texto)
{
    qsizetype fim = texto.size();
    while (fim > 0 && texto[fim - 1].unicode() <= u' ') {
        --fim;
    }
    return aparar_brancos_esquerda(texto.first(fim));
}

/// Characters among "abcdefghijklmnopqrstuvwxyzáàçôóòéè".
[[nodiscard]] qsizetype contar_minusculas(QStringView texto);

/// Characters among A-Z.
[[nodiscard]] qsizetype contar_maiusculas(QStringView texto);

/// Non-empty and, ASCII lower-cased, a run of "abcdefghijklmnopqrstuvwxyz" (one letter A-Z/a-z).
[[nodiscard]] bool e_letra(QStringView texto);

/// As e_letra with ":" after the alphabet.
[[nodiscard]] bool e_letra_ou_dois_pontos(QStringView texto);

/// Every character is 0-9; true for "".
[[nodiscard]] bool so_digitos(QStringView texto);

/// so_digitos after removing every "," and "." ("1.000,50", "." and "" are numbers).
[[nodiscard]] bool e_numero(QStringView texto);

/// Case-sensitive replace-all, left to right, no overlaps; an empty `de` changes nothing.
[[nodiscard]] QString substituir_exacto(QStringView texto, QStringView de, QStringView para);

/// Removes every "<...>" span; a "<" without a later ">" stops the work.
[[nodiscard]] QString remover_tags(QStringView texto);

/// Percent-codes the 21 reserved characters (space ! * ' ( ) ; : @ & = + $ , / ? % # [ ] .).
[[nodiscard]] QString codificar_reservados(QStringView texto);

/// A word and its 1-based start position in the text it was taken from.
struct PalavraNaPosicao {
    QString palavra;
    qsizetype inicio = 0;

    bool operator==(const PalavraNaPosicao&) const = default;
};

/// The word around the 1-based `posicao`, bounded by space ! " ' , . : ; < > ? | (one leading
/// "-" skipped). A position outside the text gives an empty word at `posicao`.
[[nodiscard]] PalavraNaPosicao palavra_na_posicao(QStringView texto, qsizetype posicao);

/// First occurrence of `sub` at or after the 1-based `inicio` (case-sensitive); 0 when none,
/// when `sub` is empty or `inicio` is below 1 or past the end.
[[nodiscard]] qsizetype posicao_com_pausa(QStringView sub, QStringView texto, qsizetype inicio);

/// True when an item equals the text exactly.
[[nodiscard]] bool esta_na_lista(const QStringList& lista, QStringView texto);

/// How indice_na_lista compares items.
enum class Comparacao {
    exacta,             ///< as they are
    minusculas_acentos, ///< both sides through minusculas_acentos first
};

/// Index of the first item from `inicio` (negative counts as 0) equal to the text; -1 when none.
[[nodiscard]] qsizetype indice_na_lista(QStringView texto, const QStringList& lista,
                                        qsizetype inicio, Comparacao comparacao);

/// Every item followed by the separator ("a", "b" with ", " gives "a, b, "); "" for no items.
[[nodiscard]] QString juntar_lista(const QStringList& lista, QStringView separador);

/// 8 characters drawn uniformly from 0-9 and a-z (thread-safe generator).
[[nodiscard]] QString texto_aleatorio();

// ---- Text form of a list ------------------------------------------------------------------

/// Calls `linha` with each line of the text, broken at CR LF, CR CR LF (a CR LF file converted
/// once more), lone LF or lone CR; a final break adds no empty line; "" has no lines.
template <typename F> void percorrer_linhas(QStringView texto, F&& linha)
{
    qsizetype inicio = 0;
    const qsizetype n = texto.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = texto[i];
        if (c != u'\r' && c != u'\n') {
            continue;
        }
        linha(texto.sliced(inicio, i - inicio));
        if (c == u'\r' && i + 2 < n && texto[i + 1] == u'\r' && texto[i + 2] == u'\n') {
            ++i;
        }
        if (c == u'\r' && i + 1 < n && texto[i + 1] == u'\n') {
            ++i;
        }
        inicio = i + 1;
    }
    if (inicio < n) {
        linha(texto.sliced(inicio));
    }
}

/// The lines percorrer_linhas finds, as a list.
[[nodiscard]] QStringList dividir_linhas(QStringView texto);

/// Every line followed by CR LF; no lines gives "".
[[nodiscard]] QString texto_das_linhas(const QStringList& linhas);

// ---- Settings words -----------------------------------------------------------------------

/// True only for exactly "sim".
[[nodiscard]] bool texto_para_bool(QStringView texto);

/// "sim" or "não".
[[nodiscard]] QString bool_para_texto(bool valor);

// ---- Text and list operations of the loading path -----------------------------------------

/// Replace-all without regard to case (per-unit QChar upper case, so "É" matches "é"), left to
/// right, no overlaps, the replacement not searched again; an empty `de` changes nothing.
[[nodiscard]] QString substituir(QStringView texto, QStringView de, QStringView para);

/// True when substituir finds `de` in `texto`: the test alone, without building the result.
[[nodiscard]] bool pode_ocorrer(QStringView texto, QStringView de);

/// Pieces of `texto` between the separators: "a|b|" gives a, b, ""; "" gives one empty piece.
/// An empty separator gives the whole text as the only piece.
[[nodiscard]] QStringList separar_texto(QStringView texto, QStringView separador);

/// What remover_entre_marcas does with a span.
enum class ModoMarcas {
    remover = 1, ///< delete it
    espacos = 2, ///< replace it by as many spaces (positions after it stay valid)
};

/// Each span from the first `abre` to the next `fecha` removed or blanked, repeated until an
/// opening or closing marker is missing ("a<b>c<d", espacos, gives "a   c<d").
[[nodiscard]] QString remover_entre_marcas(QStringView texto, QStringView abre, QStringView fecha,
                                           ModoMarcas modo);

/// `texto` repeated `n` times; "" when `n` <= 0.
[[nodiscard]] QString repetir_texto(qsizetype n, QStringView texto);

/// "\r\n".
[[nodiscard]] QString nova_linha();

/// Non-empty and a run of "0123456789" (one digit 0-9; "45" passes, "54" does not).
[[nodiscard]] bool e_digito(QStringView texto);

/// 1-based position of the last non-overlapping occurrence of `sub`; 0 when none or `sub` empty.
[[nodiscard]] qsizetype ultima_posicao(QStringView sub, QStringView texto);

/// Index of the first item from `inicio` (negative counts as 0) containing `texto`
/// (case-sensitive); -1 when none, past the end, or for an empty `texto`.
[[nodiscard]] qsizetype procurar_na_lista(QStringView texto, const QStringList& lista,
                                          qsizetype inicio);

/// Thrown by forcar_erro to abandon a load; prefer returning a failure where you can.
class CargaAbandonada : public std::exception {
  public:
    const char* what() const noexcept override { return "carga abandonada"; }
};

/// Throws CargaAbandonada.
[[noreturn]] void forcar_erro();

/// A quick unseeded hash of a text's units (FNV-1a), for tables of built-in texts that the hot
/// loops probe: Qt's seeded string hash costs more than such a look-up. Not for tables whose
/// keys come from outside input.
struct HashTexto {
    [[nodiscard]] std::size_t operator()(QStringView texto) const noexcept;
};

} // namespace servicos
