#include "services/biblioteca_arquivos.h"

#include "services/carga_modulo.h"

namespace servicos {

namespace {

const CargaModulo<BibliotecaArchive>& carga_archive()
{
    static const auto c = carregar_modulo<BibliotecaArchive>(
        VX_LIBARCHIVE_SONAME, [](void* modulo, BibliotecaArchive& tabela) {
            VX_FUNCOES_ARCHIVE(VX_RESOLVER_FUNCAO)
            return true;
        });
    return c;
}

const CargaModulo<BibliotecaUnarr>& carga_unarr()
{
    static const auto c = carregar_modulo<BibliotecaUnarr>(
        VX_LIBUNARR_SONAME, [](void* modulo, BibliotecaUnarr& tabela) {
            VX_FUNCOES_UNARR(VX_RESOLVER_FUNCAO)
            return true;
        });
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
