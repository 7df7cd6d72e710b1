#include "services/trabalhador_rede.h"

#include <QMetaObject>
#include <utility>

namespace servicos {

TrabalhadorRede::TrabalhadorRede(QObject* contexto) : partilhado_(std::make_shared<Partilhado>())
{
    partilhado_->contexto = contexto;
}

TrabalhadorRede::~TrabalhadorRede()
{
    cancelar();
    if (trabalhador_.joinable()) {
        trabalhador_.join();
    }
}

bool TrabalhadorRede::iniciar(Tarefa tarefa)
{
    if (partilhado_->ocupado.load()) {
        return false;
    }
    if (trabalhador_.joinable()) {
        trabalhador_.join(); // delivered: the previous worker is at most returning
    }
    partilhado_->cancelar.store(false);
    partilhado_->ocupado.store(true);
    const std::weak_ptr<Partilhado> fraco = partilhado_;
    trabalhador_ = std::thread([fraco, t = std::move(tarefa)]() {
        const auto p = fraco.lock();
        if (!p) {
            return;
        }
        Entrega entrega;
        try {
            entrega = t(p->cancelar);
        }
        catch (...) {
            // Nothing escapes the worker; the owner is simply not called.
        }
        QObject* contexto = p->contexto.data();
        if (contexto == nullptr) {
            p->ocupado.store(false);
            return;
        }
        QMetaObject::invokeMethod(
            contexto,
            [fraco, e = std::move(entrega)]() {
                const auto alvo = fraco.lock();
                if (!alvo) {
                    return; // the owner is gone
                }
                alvo->ocupado.store(false);
                if (!e || alvo->cancelar.load()) {
                    return;
                }
                try {
                    e();
                }
                catch (...) {
                    // The owner's own failure must not cross the event loop.
                }
            },
            Qt::QueuedConnection);
    });
    return true;
}

void TrabalhadorRede::cancelar()
{
    partilhado_->cancelar.store(true);
}

bool TrabalhadorRede::ocupado() const
{
    return partilhado_->ocupado.load();
}

} // namespace servicos
