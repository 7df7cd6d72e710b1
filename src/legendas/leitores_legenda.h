#pragma once
// SubRip and MicroDVD readers, the format sniffer and the SubRip layout checks.

#include "legendas/documento.h"

#include <QString>
#include <QStringList>

namespace analise {

/// How a reader runs.
struct OpcoesLeitura {
    bool modo_avancado = false; ///< run the layout checks on every SubRip entry
    bool acumular_texto =
        true; ///< build texto_legenda with AcumuladorTextoLegenda (the loader always does)
};

/// What a reader made of the lines.
struct LeituraLegendas {
    enum class Estado {
        lida,             ///< at least minimo_entradas entries stored
        entrada_invalida, ///< a SubRip time line without txt_sep_tempo; see `entrada`
        poucas_entradas,  ///< fewer than minimo_entradas entries
    };
    Estado estado = Estado::lida;
    qsizetype entrada = 0;  ///< running number of the refused entry (entrada_invalida)
    qsizetype entradas = 0; ///< entries stored

    bool operator==(const LeituraLegendas&) const = default;
};

/// Lines of a text as views of it: the readers store copies of what they keep, so the lines of
/// a file are not copied one by one first.
using VistasLinhas = QList<QStringView>;

/// Reads SubRip lines into `doc`, appending to its entries (the caller passes a fresh one).
[[nodiscard]] LeituraLegendas analisar_srt(VistasLinhas linhas, Documento& doc,
                                           const OpcoesLeitura& opcoes);
[[nodiscard]] LeituraLegendas analisar_srt(const QStringList& linhas, Documento& doc,
                                           const OpcoesLeitura& opcoes);

/// Reads MicroDVD lines into `doc`: one entry per line beginning (after blanks) with "{".
[[nodiscard]] LeituraLegendas analisar_sub(const VistasLinhas& lstLegenda, Documento& doc,
                                           const OpcoesLeitura& opcoes);
[[nodiscard]] LeituraLegendas analisar_sub(const QStringList& linhas, Documento& doc,
                                           const OpcoesLeitura& opcoes);

/// Layouts the sniffer tells apart by the first line L1 and the second L2 (non-blank lines); the
/// values are the sniffer's layout codes. Only subrip and microdvd are read.
enum class LayoutLegenda {
    nenhum = 0,
    subrip = 1,                 ///< L1 is an integer other than -1
    microdvd = 2,               ///< L1 starts with "{" (or with "{frame}{frame}")
    parenteses_rectos = 3,      ///< L1 starts with "["
    digito_dois_pontos = 4,     ///< L1 starts with a digit and holds ":"
    inicio_repetido = 5,        ///< L1 and L2 share nine characters, then "1" and "2"
    seta_apos_digito = 6,       ///< a digit before txt_marca_tipo_6
    parenteses_dois_pontos = 7, ///< "[" with ":" as the fourth character
    barra = 8,                  ///< L1 starts with "/"
    sami = 9,                   ///< L1 holds txt_marca_tipo_9
    percentagem = 10,           ///< "%" and txt_marca_tipo_10
    virgulas_11_22 = 11,        ///< "," at 11 and 22, txt_marca_tipo_11 at 23
    chavetas_tempo = 12,        ///< "{", "}" at 10 and ":" at 4
    virgula_mais_8 = 13,        ///< "," again eight characters after the first ","
    informacao = 14,            ///< L1 is txt_linha_tipo_14
};

/// The layout of the lines from their first two non-blank lines; the last matching test wins.
[[nodiscard]] LayoutLegenda reconhecer_layout(const VistasLinhas& linhas);

/// Format of the lines from their first two non-blank lines: txt_tipo_srt, txt_tipo_sub or "".
[[nodiscard]] QString GetSubtitleType(const VistasLinhas& Lista);
[[nodiscard]] QString GetSubtitleType(const QStringList& Lista);

/// Layout findings of one SubRip entry (its text joined as texto_unido): empty, or an empty
/// item and its bloco_srt.
[[nodiscard]] QStringList verificar_formato_legenda(qsizetype nr, const QString& inicio,
                                                    const QString& final_, const QString& texto);

/// heading CRLF start txt_sep_tempo end CRLF text.
[[nodiscard]] QString bloco_srt(const QString& cabecalho, const QString& inicio,
                                const QString& final_, const QString& texto);

/// text + "\n" + line, or the line alone when the text is empty.
[[nodiscard]] QString juntar_linha_texto(QString texto, QStringView linha);

/// Item n of the list, or "" past its end.
[[nodiscard]] QString linha_ou_vazio(const QStringList& lista, qsizetype n);

} // namespace analise
