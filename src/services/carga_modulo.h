#pragma once
// A shared library loaded on first use: its module opened by name and its functions resolved
// into a table, or the loader's reason why not.

#include <QString>
#include <dlfcn.h>
#include <optional>

namespace servicos {

/// A library's function table, or why it could not be loaded.
template <typename B> struct CargaModulo {
    std::optional<B> biblioteca;
    QString erro;
};

/// Opens `nome` where the dynamic loader finds every library and fills the table with
/// `resolver(modulo, tabela)`, which returns false at the first function missing (dlerror set).
template <typename B, typename Resolver>
CargaModulo<B> carregar_modulo(const char* nome, Resolver resolver)
{
    CargaModulo<B> c;
    void* modulo = ::dlopen(nome, RTLD_NOW | RTLD_LOCAL);
    if (modulo == nullptr) {
        c.erro = QString::fromLocal8Bit(::dlerror());
        return c;
    }
    B tabela;
    if (!resolver(modulo, tabela)) {
        c.erro = QString::fromLocal8Bit(::dlerror());
        ::dlclose(modulo);
        return c;
    }
    c.biblioteca = tabela;
    return c;
}

} // namespace servicos

/// One line of a resolver: the table's member `funcao` from the module's symbol of that name.
#define VX_RESOLVER_FUNCAO(funcao)                                                                 \
    tabela.funcao = reinterpret_cast<decltype(tabela.funcao)>(::dlsym(modulo, #funcao));           \
    if (tabela.funcao == nullptr)                                                                  \
        return false;
