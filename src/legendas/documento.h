#pragma once
// The open subtitle document: parallel columns of start, end and text, and where it came from.

#include "services/codificacao_texto.h"
#include "services/normalizacao.h"

#include <QString>
#include <QStringList>
#include <QStringView>
#include <array>

namespace analise {

/// Fewest entries a subtitle file must hold to be accepted.
inline constexpr qsizetype minimo_entradas = 5;

/// Stands in a SubRip text for a "|" typed in a line, which the line joins would take; the
/// SubRip writer turns it back into "|".
inline constexpr char16_t barra_literal = u'\u2223';

/// The subtitle formats the program reads and writes.
enum class FormatoLegenda {
    desconhecido, ///< any other extension
    srt,          ///< SubRip
    sub,          ///< MicroDVD
};

/// The format an extension names (without dot, compared without regard to case).
[[nodiscard]] FormatoLegenda formato_da_extensao(QStringView extensao);

/// One subtitle file held in memory. The three columns always have the same count; an entry's
/// text never holds a line break (its lines are joined by "|").
struct Documento {
    QStringList legendas_inicio; ///< SubRip: time line before txt_apos_inicio; MicroDVD: {start}
    QStringList legendas_final;  ///< SubRip: time line after txt_sep_tempo; MicroDVD: {end}
    QStringList legendas_texto;  ///< lines joined by "|"
    QStringList legendas_numero; ///< caption of each editor row: SubRip number text as read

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

    /// Removes entry `indice` from every column; the captions, when there are any, are
    /// renumbered from 1 and the count follows.
    void remover_legenda(qsizetype indice);

    bool operator==(const Documento&) const = default;
};

/// Number of entries.
[[nodiscard]] inline qsizetype total_legendas(const Documento& doc)
{
    return doc.legendas_texto.size();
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

    /// Appends " " and one entry's text without its tokens.
    void acrescentar(const QString& texto);

    /// Lowers what was appended and appends its blanked form to texto_legenda; call it once.
    void concluir();

  private:
    Documento& doc_;
    qsizetype inicio_; ///< where this reading's text starts in texto_legenda_bruto
    std::array<QString, 3> retirar_;
};

} // namespace analise
