#pragma once
// Lets a widget accept files dropped from the desktop: asks and adds each file in drop order.

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>

class QMimeData;

namespace controlos {

/// The local files a drag carries, in its order (none for text or remote addresses).
[[nodiscard]] QStringList ficheiros_locais(const QMimeData* dados);

class LargadorFicheiros : public QObject {
    Q_OBJECT
  public:
    /// Given the file name; on_file_query answers whether to accept it, on_add_file's answer is
    /// unused.
    using Tratador = std::function<bool(const QString& filename)>;

    explicit LargadorFicheiros(QObject* dono = nullptr);
    ~LargadorFicheiros() override;

    /// The widget that accepts drops; nullptr gives the previous one its own behaviour back.
    void set_target(QWidget* alvo);

    Tratador on_add_file;
    Tratador on_file_query;

    /// Files in the last drop, and the 1-based index of the one being handled.
    [[nodiscard]] int nr_ficheiros() const { return nr_ficheiros_; }

    [[nodiscard]] int nr_actual() const { return nr_actual_; }

    /// Handles one drop of local files, in the given order.
    void tratar_largada(const QStringList& ficheiros);

  protected:
    bool eventFilter(QObject* objecto, QEvent* evento) override;

  private:
    QPointer<QWidget> alvo_;
    bool aceitava_antes_ = false;
    int nr_ficheiros_ = 0;
    int nr_actual_ = 0;
};

} // namespace controlos
