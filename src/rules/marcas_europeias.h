#pragma once
// Words only European Portuguese writes, for the verdict's European evidence.

#include <QStringView>
#include <cstdint>

namespace regras {

/// 64-bit FNV-1a hash of a word's UTF-16 code units: the form the built-in list is kept in.
[[nodiscard]] std::uint64_t hash_marca(QStringView palavra);

/// True when the word (in lower case) is one of the built-in European markers.
[[nodiscard]] bool e_marca_europeia(QStringView palavra);

} // namespace regras
