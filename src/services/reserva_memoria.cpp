#include "services/reserva_memoria.h"

#include <cstdint>
#include <cstdlib>

#if defined(__linux__) && defined(__GLIBC__)
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace servicos {

#if defined(__linux__) && defined(__GLIBC__) && defined(MADV_POPULATE_WRITE)

namespace {

// Blocks below this come from the heap, which the reservation mapped in; above it, from mmap.
constexpr int limiar_mmap_bytes = 64 * 1024 * 1024;
// The heap is given back to the system only when this much lies free at its top.
constexpr int limiar_devolucao_bytes = 128 * 1024 * 1024;

} // namespace

void reservar_memoria(std::size_t bytes)
{
    if (bytes == 0 || bytes >= static_cast<std::size_t>(limiar_mmap_bytes))
        return;
    mallopt(M_MMAP_THRESHOLD, limiar_mmap_bytes);
    mallopt(M_TRIM_THRESHOLD, limiar_devolucao_bytes);
    void* bloco = std::malloc(bytes);
    if (bloco == nullptr)
        return;
    const auto pagina_bytes = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto endereco = reinterpret_cast<std::uintptr_t>(bloco);
    const std::uintptr_t inicio = (endereco + pagina_bytes - 1) & ~(pagina_bytes - 1);
    const std::uintptr_t fim = (endereco + bytes) & ~(pagina_bytes - 1);
    // An older kernel refuses the advice: the pages then come in one fault at a time.
    if (fim > inicio)
        madvise(reinterpret_cast<void*>(inicio), fim - inicio, MADV_POPULATE_WRITE);
    // Back to the top of the heap, mapped in, for the allocations that follow.
    std::free(bloco);
}

#else

void reservar_memoria(std::size_t) {}

#endif

} // namespace servicos
