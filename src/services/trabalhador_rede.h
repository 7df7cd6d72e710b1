#pragma once
// One background job at a time (a request, a download) on a worker thread, its result handed to
// the owner's thread; the window never waits for the network.

#include <QObject>
#include <QPointer>
#include <atomic>
#include <functional>
#include <memory>
#include <thread>

namespace servicos {

class TrabalhadorRede {
  public:
    /// What the owner's thread runs with the job's result.
    using Entrega = std::function<void()>;
    /// The job, on the worker: it reads only what it captured and watches `cancelar`.
    using Tarefa = std::function<Entrega(const std::atomic<bool>& cancelar)>;

    /// contexto: the owner's thread object; deliveries come there, queued, in order.
    explicit TrabalhadorRede(QObject* contexto);
    /// Cancels the job and waits for the worker; nothing is delivered afterwards.
    ~TrabalhadorRede();
    TrabalhadorRede(const TrabalhadorRede&) = delete;
    TrabalhadorRede& operator=(const TrabalhadorRede&) = delete;

    /// Starts the job; false while the previous one has not been delivered.
    bool iniciar(Tarefa tarefa);
    /// Asks the job to stop; its delivery is dropped.
    void cancelar();
    /// True from iniciar until the delivery has run (or been dropped).
    [[nodiscard]] bool ocupado() const;

  private:
    struct Partilhado {
        QPointer<QObject> contexto;
        std::atomic<bool> cancelar{false};
        std::atomic<bool> ocupado{false};
    };

    std::shared_ptr<Partilhado> partilhado_;
    std::thread trabalhador_;
};

} // namespace servicos
