#pragma once
// The open subtitle document: its entries (number, start, end, text) and where it came from.

#include "services/codificacao_texto.h"
#include "services/normalizacao.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <array>

namespace analise {

/// Fewest entries a subtitle file must hold to be accepted.
inline constexpr qsizetype minimo_entradas = 5;

/// What a "|" typed in a line reads as in the joined texts the rules search (texto_unido).
inline constexpr char16_t barra_unida = u'\u2223';

/// The subtitle formats the program reads and writes.
enum class FormatoLegenda {
    desconhecido, ///< any other extension
    srt,          ///< SubRip
    sub,          ///< MicroDVD
};

/// The format an extension names (without dot, compared without regard to case).
[[nodiscard]] FormatoLegenda formato_da_extensao(QStringView extensao);

/// A start or end time: a count in its format's unit, milliseconds for SubRip and the frame
/// number for MicroDVD (whose frame rate is only known when converting), clamped to
/// 0..maximo(). The text it was read from is kept only when writing the value would not give
/// it back byte for byte ("0:0:1,5", "00:00:01.000", coordinates after the time, "{x}").
class Tempo {
  public:
    enum class Unidade : quint8 { milissegundos, fotogramas };

    /// 99:59:59,999: the last time "hh:mm:ss,mmm" holds.
    static constexpr qint64 maximo_milissegundos = 359'999'999;
    /// Nine digits: far past any film at any rate.
    static constexpr qint64 maximo_fotogramas = 999'999'999;
    static constexpr qint64 ms_por_segundo = 1000;
    static constexpr qint64 ms_por_minuto = 60'000;
    static constexpr qint64 ms_por_hora = 3'600'000;

    /// An unreadable SubRip time with no text.
    Tempo() = default;

    /// A readable time of `valor` units, clamped.
    [[nodiscard]] static Tempo de_valor(qint64 valor, Unidade unidade);

    /// A SubRip time: blanks, "H:M:S", then "," "." or ":" and the milliseconds when present,
    /// then nothing or a blank (coordinates may follow). Unreadable otherwise; any text that is
    /// not the value's own form is kept to be written back.
    [[nodiscard]] static Tempo ler_srt(QStringView texto);

    /// A MicroDVD "{frame}" (blanks round the digits allowed); the text kept when it is not
    /// written so.
    [[nodiscard]] static Tempo ler_sub(QStringView texto);

    [[nodiscard]] static qint64 maximo(Unidade unidade)
    {
        return unidade == Unidade::milissegundos ? maximo_milissegundos : maximo_fotogramas;
    }

    [[nodiscard]] qint64 valor() const { return valor_; }

    [[nodiscard]] Unidade unidade() const { return unidade_; }

    [[nodiscard]] bool legivel() const { return legivel_; }

    /// The text written to the file: the kept text, else the value formatted
    /// ("hh:mm:ss,mmm" or "{frame}").
    [[nodiscard]] QString texto() const;

    /// Size of texto() without building it.
    [[nodiscard]] qsizetype tamanho_texto() const;

    /// The kept text ("" when the value is written as it was read).
    [[nodiscard]] const QString& original() const { return original_; }

    bool operator==(const Tempo&) const = default;

  private:
    qint64 valor_ = 0;
    Unidade unidade_ = Unidade::milissegundos;
    bool legivel_ = false;
    QString original_;
};

/// One entry of a subtitle file. The text's lines are separated by "\n", and every other
/// character is the file's own ("|" and U+2223 included); MicroDVD's "|" is its line break.
struct Legenda {
    QString numero; ///< the SubRip number text as read (the lists number rows 1..n)
    Tempo inicio;
    Tempo fim;
    QString texto;

    bool operator==(const Legenda&) const = default;
};

/// The text as the rules and detectors search it: lines joined by "|", a "|" of the text as
/// barra_unida. A line break is one character in both forms, so offsets hold in either.
[[nodiscard]] QString texto_unido(QStringView texto);

[[nodiscard]] inline QString texto_unido(const Legenda& legenda)
{
    return texto_unido(legenda.texto);
}

struct Documento;

/// texto_unido of every entry.
[[nodiscard]] QStringList textos_unidos(const Documento& doc);

/// One subtitle file held in memory.
struct Documento {
    QList<Legenda> legendas;

    QString texto_legenda;       ///< " " + blanked lower-case text of every entry, for the rules
    QString texto_legenda_bruto; ///< the same without the punctuation blanking

    QString ficheiro_legenda; ///< full path; saving overwrites it
    QString arquivo_origem;   ///< the zip or rar the file is a copy of; "" for the user's own file
    QString entrada_origem;   ///< the entry's file name in arquivo_origem
    QString formato_legenda;  ///< extension without dot, as typed ("srt", "SUB"); shown as is
    FormatoLegenda formato = FormatoLegenda::desconhecido; ///< the format formato_legenda names
    servicos::Codificacao codificacao_legenda = servicos::Codificacao::ansi; ///< as read
    qint64 tamanho_ficheiro = 0;             ///< bytes of the file when it was read
    QString total_legendas_txt;              ///< decimal count of entries
    QStringList outros_erros_msgs;           ///< findings of the layout checks (advanced mode)
    QList<qsizetype> linhas_tempo_ilegiveis; ///< file lines (from 1) meant as unread times
    bool alterado = false;                   ///< edited since it was read or saved

    /// Removes entry `indice`; the captions, when any entry has one, are renumbered from 1 and
    /// the count follows.
    void remover_legenda(qsizetype indice);

    bool operator==(const Documento&) const = default;
};

/// Number of entries.
[[nodiscard]] inline qsizetype total_legendas(const Documento& doc)
{
    return doc.legendas.size();
}

/// Encoding name shown to the user (txt_cod_ansi, txt_cod_utf8, ...).
[[nodiscard]] QString nome_codificacao_legenda(servicos::Codificacao codificacao);

/// What the "other errors" label shows: the layout checks' lines as one text (CR LF after each
/// line), without the blanks and line breaks at its ends.
[[nodiscard]] QString texto_outros_erros(const Documento& doc);

/// How the search forms treat the document's text: a UTF-8 file also blanks "?".
[[nodiscard]] servicos::OrigemTexto origem_texto(const Documento& doc);

/// Builds texto_legenda_bruto entry by entry (tokens removed, lower case) and texto_legenda from
/// it (punctuation blanked) when the reading ends. The tokens are deciphered once per reading;
/// no blanked sign or token holds a space, so the blanking runs once over the whole text.
class AcumuladorTextoLegenda {
  public:
    explicit AcumuladorTextoLegenda(Documento& doc);

    /// Appends " " and one entry's text without its tokens, joined as texto_unido.
    void acrescentar(const QString& texto);

    /// Lowers what was appended and appends its blanked form to texto_legenda; call it once.
    void concluir();

  private:
    Documento& doc_;
    qsizetype inicio_; ///< where this reading's text starts in texto_legenda_bruto
    std::array<QString, 3> retirar_;
};

} // namespace analise
