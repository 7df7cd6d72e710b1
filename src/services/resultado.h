#pragma once
// Value-or-error result of the services, shaped like std::expected.

#include <QString>
#include <utility>
#include <variant>

namespace servicos {

struct Erro {
    int codigo = 0;
    QString mensagem;

    bool operator==(const Erro&) const = default;
};

template <typename T> class [[nodiscard]] Resultado {
  public:
    Resultado(T valor) : dados_(std::move(valor)) {}

    Resultado(Erro erro) : dados_(std::move(erro)) {}

    [[nodiscard]] bool ok() const { return std::holds_alternative<T>(dados_); }

    explicit operator bool() const { return ok(); }

    [[nodiscard]] const T& valor() const& { return std::get<T>(dados_); }

    [[nodiscard]] T& valor() & { return std::get<T>(dados_); }

    [[nodiscard]] T&& valor() && { return std::get<T>(std::move(dados_)); }

    [[nodiscard]] const Erro& erro() const { return std::get<Erro>(dados_); }

    const T& operator*() const& { return valor(); }

    const T* operator->() const { return &valor(); }

  private:
    std::variant<T, Erro> dados_;
};

} // namespace servicos
