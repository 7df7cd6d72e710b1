#pragma once
// An exclusive lock on a file (flock): the quiet runs and the several-files window take turns
// over the one result file of the program folder.

#include "services/resultado.h"

#include <QString>
#include <optional>

namespace servicos {

/// The lock file of the program folder `pasta` (ending in "/").
[[nodiscard]] QString ficheiro_tranca(const QString& pasta);

/// The environment variable that names a descriptor of a lock its holder hands to a child.
inline constexpr char variavel_tranca_herdada[] = "VENDROLIX_TRANCA_FD";

/// A held lock; released when the object goes (a lock handed down by a parent stays with it).
class TrancaFicheiro {
  public:
    TrancaFicheiro(TrancaFicheiro&& outra) noexcept;
    TrancaFicheiro& operator=(TrancaFicheiro&& outra) noexcept;
    TrancaFicheiro(const TrancaFicheiro&) = delete;
    TrancaFicheiro& operator=(const TrancaFicheiro&) = delete;
    ~TrancaFicheiro();

    /// Waits until the lock is free and takes it, unless the descriptor named by
    /// variavel_tranca_herdada already holds this very lock (a parent that took it for this run).
    /// ErroFicheiro::abrir when the lock file can be neither opened nor created.
    [[nodiscard]] static Resultado<TrancaFicheiro> esperar(const QString& ficheiro);

    /// Takes the lock when it is free, without waiting; nullopt while another holds it.
    [[nodiscard]] static Resultado<std::optional<TrancaFicheiro>> tentar(const QString& ficheiro);

    /// The descriptor a child is handed (it must not be closed on exec in that child).
    [[nodiscard]] int descritor() const { return fd_; }

  private:
    explicit TrancaFicheiro(int fd) : fd_(fd) {}

    int fd_ = -1;
};

} // namespace servicos
