#pragma once
// Opening a subtitle, or an archive's subtitle, on a worker: the owner gets the document on its
// own thread, and is asked there which entry of an archive to open.

#include "legendas/abrir_arquivo.h"
#include "legendas/abrir_legenda.h"
#include "legendas/documento.h"
#include "services/resultado.h"

#include <QList>
#include <QString>
#include <memory>
#include <optional>
#include <thread>

class QObject;

namespace analise {

/// What a load reads, copied when it starts.
struct PedidoCarga {
    QString caminho; ///< a subtitle file or a zip/rar archive
    TipoAbertura tipo = TipoAbertura::legenda;
    OpcoesAbertura opcoes;
};

/// What a load gives: a document, or why there is none.
struct ResultadoCarga {
    PedidoCarga pedido;
    QString ficheiro; ///< the subtitle file read (for an archive, the copy of its entry)
    std::optional<Documento> documento;
    servicos::Erro erro; ///< without a document: an ErroAbertura or ErroArquivoLegenda code
};

/// The owner of loads. Every call comes on the context object's thread.
class DonoCarga {
  public:
    virtual ~DonoCarga() = default;
    /// An archive holds several subtitles: the index of the one to open, nullopt to cancel.
    /// The worker waits for the answer.
    virtual std::optional<qsizetype> escolher_entrada(const QList<EntradaLegenda>& entradas) = 0;
    /// The end of a load, whatever it was.
    virtual void fim_carga(const ResultadoCarga& resultado) = 0;
};

/// Reads the file (an archive: lists it, asks `escolher` when it holds several subtitles,
/// copies the entry) and loads it. Never throws.
[[nodiscard]] ResultadoCarga carregar_legenda_pedida(const PedidoCarga& pedido,
                                                     const EscolherEntrada& escolher);

class CarregadorLegenda {
  public:
    /// contexto: the owner's thread object; the owner is called only while it lives.
    CarregadorLegenda(DonoCarga& dono, QObject* contexto);
    /// Cancels a pending entry question and waits for the worker.
    ~CarregadorLegenda();
    CarregadorLegenda(const CarregadorLegenda&) = delete;
    CarregadorLegenda& operator=(const CarregadorLegenda&) = delete;

    /// Starts a load on a worker; false when one is still going.
    bool iniciar(PedidoCarga pedido);
    /// Loads on the calling thread; the owner is told before this returns.
    void executar_aqui(const PedidoCarga& pedido);
    /// True from iniciar until the owner is told the end.
    [[nodiscard]] bool em_curso() const;
    /// Waits for the worker to end (its result may still be on its way to the owner).
    void esperar();

  private:
    struct Partilhado;
    std::shared_ptr<Partilhado> partilhado_;
    std::thread trabalhador_;
};

} // namespace analise
