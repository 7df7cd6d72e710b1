#include "services/biblioteca_zip.h"

#include <dlfcn.h>
#include <optional>

namespace servicos {

namespace {

struct Carga {
    std::optional<BibliotecaZip> biblioteca;
    QString erro;
};

Carga carregar()
{
    // By its shared-object name, found where the dynamic loader finds every library.
    void* modulo = ::dlopen(VX_LIBZIP_SONAME, RTLD_NOW | RTLD_LOCAL);
    if (modulo == nullptr) {
        return {std::nullopt, QString::fromLocal8Bit(::dlerror())};
    }
    BibliotecaZip z;
#define VX_RESOLVER_ZIP(funcao)                                                                    \
    z.funcao = reinterpret_cast<decltype(z.funcao)>(::dlsym(modulo, #funcao));                     \
    if (z.funcao == nullptr) {                                                                     \
        const QString erro = QString::fromLocal8Bit(::dlerror());                                  \
        ::dlclose(modulo);                                                                         \
        return {std::nullopt, erro};                                                               \
    }
    VX_FUNCOES_ZIP(VX_RESOLVER_ZIP)
#undef VX_RESOLVER_ZIP
    return {z, QString()};
}

const Carga& carga()
{
    static const Carga c = carregar();
    return c;
}

} // namespace

const BibliotecaZip* biblioteca_zip()
{
    return carga().biblioteca ? &*carga().biblioteca : nullptr;
}

QString erro_biblioteca_zip()
{
    return carga().erro;
}

} // namespace servicos
