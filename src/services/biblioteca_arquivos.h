#pragma once
// libarchive and libunarr, loaded the first time an archive is read: the quiet run of a plain
// subtitle file never maps them, nor the compression libraries they bring with them.

#include <QString>
#include <archive.h>
#include <archive_entry.h>
#include <unarr.h>

namespace servicos {

// The libarchive functions the archive roads use.
#define VX_FUNCOES_ARCHIVE(X)                                                                      \
    X(archive_entry_is_encrypted)                                                                  \
    X(archive_entry_pathname)                                                                      \
    X(archive_entry_pathname_utf8)                                                                 \
    X(archive_entry_size)                                                                          \
    X(archive_entry_size_is_set)                                                                   \
    X(archive_error_string)                                                                        \
    X(archive_read_data)                                                                           \
    X(archive_read_free)                                                                           \
    X(archive_read_has_encrypted_entries)                                                          \
    X(archive_read_new)                                                                            \
    X(archive_read_next_header)                                                                    \
    X(archive_read_open_filename)                                                                  \
    X(archive_read_open_memory)                                                                    \
    X(archive_read_set_format_option)                                                              \
    X(archive_read_support_format_rar)                                                             \
    X(archive_read_support_format_rar5)                                                            \
    X(archive_read_support_format_zip)

// The libunarr functions the RAR 4 road uses.
#define VX_FUNCOES_UNARR(X)                                                                        \
    X(ar_at_eof)                                                                                   \
    X(ar_close)                                                                                    \
    X(ar_close_archive)                                                                            \
    X(ar_entry_get_name)                                                                           \
    X(ar_entry_get_size)                                                                           \
    X(ar_entry_uncompress)                                                                         \
    X(ar_open_file)                                                                                \
    X(ar_open_rar_archive)                                                                         \
    X(ar_parse_entry)

/// Pointers to libarchive's functions, named as the functions.
struct BibliotecaArchive {
#define VX_MEMBRO_ARQUIVO(funcao) decltype(&::funcao) funcao = nullptr;
    VX_FUNCOES_ARCHIVE(VX_MEMBRO_ARQUIVO)
};

/// Pointers to libunarr's functions, named as the functions.
struct BibliotecaUnarr {
    VX_FUNCOES_UNARR(VX_MEMBRO_ARQUIVO)
#undef VX_MEMBRO_ARQUIVO
};

/// Each library, loaded once for the whole process; nullptr when it cannot be loaded, and then
/// erro_biblioteca_archive / erro_biblioteca_unarr say why.
[[nodiscard]] const BibliotecaArchive* biblioteca_archive();
[[nodiscard]] QString erro_biblioteca_archive();
[[nodiscard]] const BibliotecaUnarr* biblioteca_unarr();
[[nodiscard]] QString erro_biblioteca_unarr();

} // namespace servicos
