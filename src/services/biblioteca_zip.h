#pragma once
// libzip, loaded on first use: a program that never opens a store never maps it, nor the
// libcrypto it brings with it.

#include <QString>
#include <zip.h>

namespace servicos {

// The libzip functions the stores use.
#define VX_FUNCOES_ZIP(X)                                                                          \
    X(zip_close)                                                                                   \
    X(zip_discard)                                                                                 \
    X(zip_fclose)                                                                                  \
    X(zip_file_add)                                                                                \
    X(zip_file_set_encryption)                                                                     \
    X(zip_fopen_index_encrypted)                                                                   \
    X(zip_fread)                                                                                   \
    X(zip_get_num_entries)                                                                         \
    X(zip_name_locate)                                                                             \
    X(zip_open)                                                                                    \
    X(zip_open_from_source)                                                                        \
    X(zip_source_buffer)                                                                           \
    X(zip_source_buffer_create)                                                                    \
    X(zip_source_close)                                                                            \
    X(zip_source_free)                                                                             \
    X(zip_source_keep)                                                                             \
    X(zip_source_open)                                                                             \
    X(zip_source_read)                                                                             \
    X(zip_strerror)

/// Pointers to the loaded library's functions, named as the functions.
struct BibliotecaZip {
#define VX_MEMBRO_ZIP(funcao) decltype(&::funcao) funcao = nullptr;
    VX_FUNCOES_ZIP(VX_MEMBRO_ZIP)
#undef VX_MEMBRO_ZIP
};

/// libzip, loaded once for the whole process; nullptr when it cannot be loaded, and then
/// `erro_biblioteca_zip` says why.
[[nodiscard]] const BibliotecaZip* biblioteca_zip();
[[nodiscard]] QString erro_biblioteca_zip();

} // namespace servicos
