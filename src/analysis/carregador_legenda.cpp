/*
 * Loads a subtitle, or one subtitle held in an archive, and hands the result to a DonoCarga,
 * either on a worker thread or on the calling thread. carregar_legenda_pedida does the reading and
 * turns any exception into an error result. CarregadorLegenda shares a Partilhado between itself,
 * the worker and the calls it queues to the context object's thread. The worker posts the entry
 * question and the final result there, and blocks on a condition variable until the answer comes.
 * em_curso keeps a second load from starting while one is going.
 */
#include "analysis/carregador_legenda.h"

#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace analise {

// For an archive, the chosen entry is copied first and r.ficheiro becomes that copy; the document
// is then opened from r.ficheiro in both cases. On any failure r still carries the request and the
// file, with an error and no document.
ResultadoCarga carregar_legenda_pedida(const PedidoCarga& pedido, const EscolherEntrada& escolher)
{
    ResultadoCarga r;
    r.pedido = pedido;
    r.ficheiro = pedido.caminho;
    try {
        std::optional<QString> origem; // the archive's entry, when it is one
        if (pedido.tipo == TipoAbertura::arquivo) {
            const servicos::Resultado<CopiaArquivo> copia =
                ler_str_zip(pedido.caminho, pedido.opcoes, escolher);
            if (!copia) {
                r.erro = copia.erro();
                return r;
            }
            r.ficheiro = copia->copia;
            origem = copia->entrada.ficheiro;
        }
        servicos::Resultado<Documento> documento = AbrirFicheiroLegenda(r.ficheiro, pedido.opcoes);
        if (!documento) {
            r.erro = documento.erro();
            return r;
        }
        r.documento = std::move(documento).valor();
        if (origem) { // saves go beside the archive, not into the hidden copy
            r.documento->arquivo_origem = pedido.caminho;
            r.documento->entrada_origem = *origem;
        }
    }
    catch (...) {
        // Out of memory on a huge file, a library's own failure: the open document stays.
        r.documento.reset();
        r.erro = servicos::erro_de(ErroAbertura::ilegivel,
                                   u"Não foi possível abrir o ficheiro: "_s + pedido.caminho);
    }
    return r;
}

// The worker's copy of the shared_ptr keeps this alive after the loader is gone. The queued calls
// hold only a weak_ptr, so once every owner has released it they return without touching dono.
struct CarregadorLegenda::Partilhado {
    DonoCarga* dono = nullptr;
    QPointer<QObject> contexto;
    // Atomic because the owner's thread reads it while the worker may clear it.
    std::atomic<bool> em_curso{false};
    std::mutex mutex;
    std::condition_variable respondido;
    bool cancelado = false;                           ///< under mutex
    // The outer optional says an answer arrived; the inner one is the chosen index, or nullopt to
    // cancel.
    std::optional<std::optional<qsizetype>> resposta; ///< under mutex
};

CarregadorLegenda::CarregadorLegenda(DonoCarga& dono, QObject* contexto)
    : partilhado_(std::make_shared<Partilhado>())
{
    partilhado_->dono = &dono;
    partilhado_->contexto = contexto;
}

// Setting cancelado and waking the waiter makes a worker blocked on an unanswered question return
// nullopt. It can then finish, so the join below cannot wait forever.
CarregadorLegenda::~CarregadorLegenda()
{
    {
        const std::lock_guard trinco(partilhado_->mutex);
        partilhado_->cancelado = true;
    }
    partilhado_->respondido.notify_all();
    esperar();
}

bool CarregadorLegenda::iniciar(PedidoCarga pedido)
{
    // em_curso is cleared only when the load is over, so a worker that is still joinable has no
    // work left.
    if (partilhado_->em_curso.load())
        return false;
    if (trabalhador_.joinable())
        trabalhador_.join(); // the previous worker has told its end; it is at most returning
    {
        // Starts the new load neither cancelled nor holding an answer left from before.
        const std::lock_guard trinco(partilhado_->mutex);
        partilhado_->cancelado = false;
        partilhado_->resposta.reset();
    }
    // Set before the thread starts, so em_curso() is true as soon as iniciar returns.
    partilhado_->em_curso.store(true);
    trabalhador_ = std::thread([p = partilhado_, pedido = std::move(pedido)] {
        const std::weak_ptr<Partilhado> fraco = p;
        // The question goes to the owner's thread; this worker waits for its answer.
        const EscolherEntrada escolher =
            [&p, fraco](const QList<EntradaLegenda>& entradas) -> std::optional<qsizetype> {
            // Once the context object is destroyed, no one can answer, so the question cancels.
            QObject* contexto = p->contexto.data();
            if (contexto == nullptr)
                return std::nullopt;
            QMetaObject::invokeMethod(
                contexto,
                [fraco, entradas] {
                    const auto alvo = fraco.lock();
                    if (!alvo)
                        return;
                    std::optional<qsizetype> escolha;
                    try {
                        escolha = alvo->dono->escolher_entrada(entradas);
                    }
                    catch (...) {
                        escolha.reset(); // a failed question cancels
                    }
                    {
                        const std::lock_guard trinco(alvo->mutex);
                        alvo->resposta = escolha;
                    }
                    alvo->respondido.notify_all();
                },
                Qt::QueuedConnection);
            // Wakes on cancellation or on an answer. The exchange empties resposta, so a later
            // question has to wait for a fresh answer.
            std::unique_lock trinco(p->mutex);
            p->respondido.wait(trinco, [&p] { return p->cancelado || p->resposta.has_value(); });
            return p->cancelado ? std::nullopt : *std::exchange(p->resposta, std::nullopt);
        };

        ResultadoCarga resultado = carregar_legenda_pedida(pedido, escolher);
        QObject* contexto = p->contexto.data();
        // With no context left there is no one to tell, so the worker itself ends the load.
        if (contexto == nullptr) {
            p->em_curso.store(false);
            return;
        }
        QMetaObject::invokeMethod(
            contexto,
            [fraco, r = std::move(resultado)] {
                const auto alvo = fraco.lock();
                if (!alvo)
                    return;
                // Cleared before fim_carga, so the owner may call iniciar from inside it; that
                // join finds the worker at most returning.
                alvo->em_curso.store(false);
                try {
                    alvo->dono->fim_carga(r);
                }
                catch (...) {
                    // The owner's own failure must not cross the event loop.
                }
            },
            Qt::QueuedConnection);
    });
    return true;
}

// Runs the same load on the calling thread and does nothing while another load is going. The entry
// question goes straight to the owner, and its failure counts as a cancel.
void CarregadorLegenda::executar_aqui(const PedidoCarga& pedido)
{
    if (partilhado_->em_curso.load())
        return;
    partilhado_->em_curso.store(true);
    DonoCarga& dono = *partilhado_->dono;
    const ResultadoCarga resultado = carregar_legenda_pedida(
        pedido, [&dono](const QList<EntradaLegenda>& entradas) -> std::optional<qsizetype> {
            try {
                return dono.escolher_entrada(entradas);
            }
            catch (...) {
                return std::nullopt;
            }
        });
    // As on the worker, the load counts as ended before the owner is told, so fim_carga may start
    // another.
    partilhado_->em_curso.store(false);
    try {
        dono.fim_carga(resultado);
    }
    catch (...) {
        // As on the worker: the owner's failure stays here.
    }
}

bool CarregadorLegenda::em_curso() const
{
    return partilhado_->em_curso.load();
}

void CarregadorLegenda::esperar()
{
    if (trabalhador_.joinable())
        trabalhador_.join();
}

} // namespace analise
