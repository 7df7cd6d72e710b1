#include "controlos/largador_ficheiros.h"

#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>

namespace controlos {

QStringList ficheiros_locais(const QMimeData* dados)
{
    QStringList nomes;
    if (dados == nullptr || !dados->hasUrls()) {
        return nomes;
    }
    for (const QUrl& url : dados->urls()) {
        if (url.isLocalFile()) {
            nomes.append(url.toLocalFile());
        }
    }
    return nomes;
}

LargadorFicheiros::LargadorFicheiros(QObject* dono) : QObject(dono) {}

LargadorFicheiros::~LargadorFicheiros()
{
    set_target(nullptr);
}

void LargadorFicheiros::set_target(QWidget* alvo)
{
    if (alvo == alvo_) {
        return;
    }
    if (alvo_) {
        alvo_->removeEventFilter(this);
        alvo_->setAcceptDrops(aceitava_antes_);
    }
    alvo_ = alvo;
    if (alvo_) {
        aceitava_antes_ = alvo_->acceptDrops();
        alvo_->installEventFilter(this);
        alvo_->setAcceptDrops(true);
    }
}

void LargadorFicheiros::tratar_largada(const QStringList& ficheiros)
{
    nr_ficheiros_ = static_cast<int>(ficheiros.size());
    for (int i = 0; i < nr_ficheiros_; ++i) {
        nr_actual_ = i + 1;
        const QString& nome = ficheiros.at(i);
        if ((!on_file_query || on_file_query(nome)) && on_add_file) {
            on_add_file(nome);
        }
    }
}

bool LargadorFicheiros::eventFilter(QObject* objecto, QEvent* evento)
{
    if (alvo_ && objecto == alvo_) {
        switch (evento->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            // QDragEnterEvent derives from QDragMoveEvent.
            auto* e = static_cast<QDragMoveEvent*>(evento);
            if (!ficheiros_locais(e->mimeData()).isEmpty()) {
                e->acceptProposedAction();
                return true;
            }
            break;
        }
        case QEvent::Drop: {
            auto* e = static_cast<QDropEvent*>(evento);
            const QStringList nomes = ficheiros_locais(e->mimeData());
            if (!nomes.isEmpty()) {
                e->acceptProposedAction();
                tratar_largada(nomes);
                return true;
            }
            break;
        }
        default:
            break;
        }
    }
    return QObject::eventFilter(objecto, evento);
}

} // namespace controlos
