#pragma once
// A file descriptor closed when it leaves scope.

#include <cerrno>
#include <unistd.h>
#include <utility>

namespace servicos {

class Descritor {
  public:
    explicit Descritor(int fd) : fd_(fd) {}

    Descritor(const Descritor&) = delete;
    Descritor& operator=(const Descritor&) = delete;

    ~Descritor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }

    [[nodiscard]] int get() const { return fd_; }

    /// Closes now; false when the close reports a late write error.
    bool fechar()
    {
        const int fd = std::exchange(fd_, -1);
        return ::close(fd) == 0 || errno == EINTR;
    }

  private:
    int fd_;
};

} // namespace servicos
