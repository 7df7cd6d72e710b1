#pragma once
// The converter window's logic: the open document converted to the other format, written to a
// new file in the document's encoding.

#include "legendas/conversor.h"
#include "legendas/documento.h"
#include "legendas/escritores_legenda.h"
#include "services/resultado.h"

#include <QString>

namespace analise {

enum class FormatoDestino { srt, sub };

class ApresentadorConversor {
  public:
    explicit ApresentadorConversor(Documento documento);

    /// Only the other format is offered, and only for an open document.
    [[nodiscard]] bool pode_converter_para(FormatoDestino destino) const;

    /// CBoFramesSecChange: the rate of taxas_fotogramas()[indice].
    void escolher_taxa(int indice);

    [[nodiscard]] int taxa_escolhida() const { return taxa_; }

    [[nodiscard]] double fotogramas_por_segundo() const;

    /// The document's lines, as its writer makes them, converted entry by entry.
    [[nodiscard]] Conversao converter(FormatoDestino destino) const;

    /// The open file's path with the destination's extension.
    [[nodiscard]] QString destino_sugerido(FormatoDestino destino) const;

    /// True when `destino` is the open document's own file (writing there needs a question).
    [[nodiscard]] bool e_ficheiro_aberto(const QString& destino) const;

    /// Writes the converted lines atomically in the document's encoding, with no backup.
    [[nodiscard]] servicos::Resultado<Gravacao> gravar(const Conversao& conversao,
                                                       const QString& destino) const;

  private:
    Documento documento_;
    int taxa_ = taxa_fotogramas_inicial;
};

} // namespace analise
