#pragma once
// Value-or-error result of the services, shaped like std::expected.

#include <QString>
#include <type_traits>
#include <utility>
#include <variant>

namespace servicos {

// Every module has one error enum, numbered in a range of its own so that an Erro's code names
// one failure whichever module made it: ErroFicheiro 101-, ErroMover 201-, ErroZip 301-,
// ErroHttp 401-, ErroArquivo 501- (services); ErroBaseDados 1101- (rules); ErroAbertura 2101-,
// ErroGravacao 2201-, ErroArquivoLegenda 2301- (subtitle formats).

struct Erro {
    int codigo = 0;
    QString mensagem;

    bool operator==(const Erro&) const = default;
};

/// The Erro::codigo of a module's error value.
template <typename E>
requires std::is_enum_v<E>

[[nodiscard]] constexpr int codigo(E e)
{
    return static_cast<int>(e);
}

/// An Erro carrying a module's error value.
template <typename E>
requires std::is_enum_v<E>

[[nodiscard]] Erro erro_de(E e, QString mensagem = {})
{
    return Erro{codigo(e), std::move(mensagem)};
}

/// True when the error is that value.
template <typename E>
requires std::is_enum_v<E>

[[nodiscard]] constexpr bool e_erro(const Erro& erro, E e)
{
    return erro.codigo == codigo(e);
}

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
