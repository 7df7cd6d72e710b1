#pragma once
// The converter window's logic: the open document, entry by entry, converted to the other
// format, checked by reading the result back, and written to a new file in its encoding.

#include "legendas/conversor.h"
#include "legendas/documento.h"
#include "legendas/escritores_legenda.h"
#include "services/resultado.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace analise {

enum class FormatoDestino { srt, sub };

/// Codes of the Erro values of a conversion (Erro::codigo).
enum class ErroConversao : int {
    contagem = 2601, ///< read back, the file would hold another number of entries
};

/// The open document converted: the destination file's lines and what does not come across.
/// Entries are numbered from 1 in the document's order.
struct ConversaoDocumento {
    QStringList linhas;
    QList<qsizetype> sem_tempo; ///< entries whose times cannot be read: left out
    QList<qsizetype> barras;    ///< entries whose typed "|" becomes a line break (MicroDVD)
    QList<qsizetype> alteradas; ///< other entries that read back otherwise from the file
    /// Why the converted file would not open as written: nothing may be written.
    std::optional<servicos::Erro> recusa;
    /// The encoding the lines were checked in and are written in.
    servicos::Codificacao codificacao = servicos::Codificacao::ansi;

    bool operator==(const ConversaoDocumento&) const = default;
};

class ApresentadorConversor {
  public:
    explicit ApresentadorConversor(Documento documento);

    /// Only the other format is offered, and only for an open document.
    [[nodiscard]] bool pode_converter_para(FormatoDestino destino) const;

    /// CBoFramesSecChange: the rate of taxas_fotogramas()[indice].
    void escolher_taxa(int indice);

    [[nodiscard]] double fotogramas_por_segundo() const;

    /// The document's entries as the editor holds them, times turned into frames or frames
    /// into times, texts unchanged (the italic tokens swapped); the result is read back as the
    /// program opens a file, and every entry that would read otherwise is named. Written in the
    /// document's encoding, or in `codificacao` when given.
    [[nodiscard]] ConversaoDocumento
    converter(FormatoDestino destino,
              std::optional<servicos::Codificacao> codificacao = std::nullopt) const;

    /// The conversion was refused because Windows-1252 does not keep its text as it is: UTF-8
    /// may be offered instead.
    [[nodiscard]] static bool oferecer_utf8(const ConversaoDocumento& conversao);

    /// The open file's path with the destination's extension.
    [[nodiscard]] QString destino_sugerido(FormatoDestino destino) const;

    /// True when `destino` is the open document's own file (writing there needs a question).
    [[nodiscard]] bool e_ficheiro_aberto(const QString& destino) const;

    /// Writes the converted lines atomically in the conversion's encoding, with no backup; a
    /// refused conversion is not written.
    [[nodiscard]] servicos::Resultado<Gravacao> gravar(const ConversaoDocumento& conversao,
                                                       const QString& destino) const;

  private:
    Documento documento_;
    int taxa_ = taxa_fotogramas_inicial;
};

} // namespace analise
