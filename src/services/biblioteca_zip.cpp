#include "services/biblioteca_zip.h"

#include "services/carga_modulo.h"

namespace servicos {

namespace {

const CargaModulo<BibliotecaZip>& carga()
{
    static const auto c =
        carregar_modulo<BibliotecaZip>(VX_LIBZIP_SONAME, [](void* modulo, BibliotecaZip& tabela) {
            VX_FUNCOES_ZIP(VX_RESOLVER_FUNCAO)
            return true;
        });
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
