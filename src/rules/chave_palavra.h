#pragma once
// The key a word is kept under in the built-in word lists.

#include <QStringView>
#include <cstdint>

namespace regras {

/// 64-bit FNV-1a hash of the UTF-8 bytes of the word in small letters, as
/// tools/chave_palavra.py computes it for the lists.
[[nodiscard]] std::uint64_t chave_palavra(QStringView palavra);

} // namespace regras
