// Heap set aside and mapped in at once, for a short process that knows its size up front.
#pragma once

#include <cstddef>

namespace servicos {

/// Sets about `bytes` of heap aside, mapped in by one call: what the process allocates next
/// comes from pages already there, not from one page fault per page. Large blocks come from
/// the heap too, and freed memory is kept. Linux with glibc only; elsewhere nothing happens.
void reservar_memoria(std::size_t bytes);

} // namespace servicos
