#include "services/biblioteca_arquivos.h"

#include <dlfcn.h>
#include <optional>

namespace servicos {

namespace {

template <typename B> struct Carga {
    std::optional<B> biblioteca;
    QString erro;
};

// The module by its shared-object name, found where the dynamic loader finds every library.
void* abrir_modulo(const char* nome, QString& erro)
{
    void* modulo = ::dlopen(nome, RTLD_NOW | RTLD_LOCAL);
    if (modulo == nullptr)
        erro = QString::fromLocal8Bit(::dlerror());
    return modulo;
}

#define VX_RESOLVER_ARQUIVO(funcao)                                                                \
    b.funcao = reinterpret_cast<decltype(b.funcao)>(::dlsym(modulo, #funcao));                     \
    if (b.funcao == nullptr) {                                                                     \
        c.erro = QString::fromLocal8Bit(::dlerror());                                              \
        ::dlclose(modulo);                                                                         \
        return c;                                                                                  \
    }

Carga<BibliotecaArchive> carregar_archive()
{
    Carga<BibliotecaArchive> c;
    void* modulo = abrir_modulo(VX_LIBARCHIVE_SONAME, c.erro);
    if (modulo == nullptr)
        return c;
    BibliotecaArchive b;
    VX_FUNCOES_ARCHIVE(VX_RESOLVER_ARQUIVO)
    c.biblioteca = b;
    return c;
}

Carga<BibliotecaUnarr> carregar_unarr()
{
    Carga<BibliotecaUnarr> c;
    void* modulo = abrir_modulo(VX_LIBUNARR_SONAME, c.erro);
    if (modulo == nullptr)
        return c;
    BibliotecaUnarr b;
    VX_FUNCOES_UNARR(VX_RESOLVER_ARQUIVO)
    c.biblioteca = b;
    return c;
}

#undef VX_RESOLVER_ARQUIVO

const Carga<BibliotecaArchive>& carga_archive()
{
    static const Carga<BibliotecaArchive> c = carregar_archive();
    return c;
}

const Carga<BibliotecaUnarr>& carga_unarr()
{
    static const Carga<BibliotecaUnarr> c = carregar_unarr();
    return c;
}

} // namespace

const BibliotecaArchive* biblioteca_archive()
{
    return carga_archive().biblioteca ? &*carga_archive().biblioteca : nullptr;
}

QString erro_biblioteca_archive()
{
    return carga_archive().erro;
}

const BibliotecaUnarr* biblioteca_unarr()
{
    return carga_unarr().biblioteca ? &*carga_unarr().biblioteca : nullptr;
}

QString erro_biblioteca_unarr()
{
    return carga_unarr().erro;
}

} // namespace servicos
