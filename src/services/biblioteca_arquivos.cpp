#include "services/biblioteca_arquivos.h"

#include "services/carga_modulo.h"

#include <QList>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <link.h>
#include <sys/mman.h>
#include <unistd.h>
#include <utility>

namespace servicos {

namespace {

// ---- libunarr without its diagnostics --------------------------------------------------------
// libunarr writes its own English lines ("! rar.c:199: Checksum of extracted data doesn't match")
// to the C library's stderr and has no switch for them. Its code reads `stderr` through one slot
// of its global offset table: that slot is pointed at a stream of its own that drops everything,
// so the process's standard error stays as it is for every other writer.

ssize_t descartar(void*, const char*, size_t n)
{
    return static_cast<ssize_t>(n);
}

struct SegmentosModulo {
    ElfW(Addr) base = 0;
    const char* nome = nullptr;
    bool achado = false;
    QList<std::pair<std::uintptr_t, std::uintptr_t>> escrita; ///< writable segments [begin, end)
    std::uintptr_t relro_inicio = 0;                          ///< made read-only after loading
    std::uintptr_t relro_fim = 0;
};

int segmentos_do_modulo(dl_phdr_info* info, size_t, void* dados)
{
    auto* m = static_cast<SegmentosModulo*>(dados);
    if (info->dlpi_addr != m->base || info->dlpi_name == nullptr ||
        std::strcmp(info->dlpi_name, m->nome) != 0)
        return 0;
    const std::uintptr_t pagina = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
    for (ElfW(Half) i = 0; i < info->dlpi_phnum; ++i) {
        const ElfW(Phdr)& p = info->dlpi_phdr[i];
        const std::uintptr_t inicio = info->dlpi_addr + p.p_vaddr;
        if (p.p_type == PT_LOAD && (p.p_flags & PF_W))
            m->escrita.append({inicio, inicio + p.p_memsz});
        if (p.p_type == PT_GNU_RELRO) {
            // The loader protects whole pages only.
            m->relro_inicio = inicio & ~(pagina - 1);
            m->relro_fim = (inicio + p.p_memsz) & ~(pagina - 1);
        }
    }
    m->achado = true;
    return 1;
}

// Points every word of the module's writable data that holds the address of `stderr` at the
// silent stream. Nothing is changed when anything is missing: the library then only stays
// talkative.
void silenciar_stderr(void* modulo)
{
    static FILE* const saida_unarr =
        ::fopencookie(nullptr, "w", {nullptr, descartar, nullptr, nullptr});
    link_map* mapa = nullptr;
    if (saida_unarr == nullptr || ::dlinfo(modulo, RTLD_DI_LINKMAP, &mapa) != 0 || mapa == nullptr)
        return;
    SegmentosModulo m;
    m.base = mapa->l_addr;
    m.nome = mapa->l_name;
    ::dl_iterate_phdr(segmentos_do_modulo, &m);
    if (!m.achado)
        return;
    const auto alvo = reinterpret_cast<std::uintptr_t>(&stderr);
    const auto nova = reinterpret_cast<std::uintptr_t>(&saida_unarr);
    const std::uintptr_t pagina = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
    constexpr std::uintptr_t palavra = sizeof(std::uintptr_t);
    for (const auto& [inicio, fim] : std::as_const(m.escrita)) {
        for (std::uintptr_t p = (inicio + palavra - 1) & ~(palavra - 1); p + palavra <= fim;
             p += palavra) {
            auto* slot = reinterpret_cast<std::uintptr_t*>(p);
            if (*slot != alvo)
                continue;
            const bool protegida = p >= m.relro_inicio && p < m.relro_fim;
            void* pag = reinterpret_cast<void*>(p & ~(pagina - 1));
            if (protegida && ::mprotect(pag, pagina, PROT_READ | PROT_WRITE) != 0)
                continue;
            *slot = nova;
            if (protegida)
                ::mprotect(pag, pagina, PROT_READ);
        }
    }
}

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
            silenciar_stderr(modulo);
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
