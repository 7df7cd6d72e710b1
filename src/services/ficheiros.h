#pragma once
// File access: capped whole-file reads, atomic writes, the program and private temp folders,
// sizes, built-in resources. Stateless free functions, safe on any thread unless noted.

#include "services/resultado.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace servicos {

// ---- Errors -------------------------------------------------------------------------------

/// Codes of the Erro values given by this file's routines (Erro::codigo).
enum class ErroFicheiro : int {
    abrir = 101,            ///< missing or unreadable file, or a folder that cannot be made
    ler = 102,              ///< read failed midway
    demasiado_grande = 103, ///< above the size cap
    escrever = 104,         ///< write or commit failed (the old file is kept whole)
    perdas_ansi = 105,      ///< the text has characters Windows-1252 cannot hold; nothing written
    recurso = 106,          ///< no such built-in resource
    executar = 107,         ///< the program could not be started
};

// ---- Paths --------------------------------------------------------------------------------

/// A path from the system's bytes. File names are bytes: valid UTF-8 decodes as QFile::decodeName
/// does, and each byte outside valid UTF-8 becomes a lone surrogate U+DC80..U+DCFF, so that
/// bytes_caminho gives the very bytes back.
[[nodiscard]] QString caminho_de_bytes(QByteArrayView bytes);

/// The system's bytes of a path (caminho_de_bytes undone); what every system call is given.
[[nodiscard]] QByteArray bytes_caminho(QStringView caminho);

/// The absolute path with every link and "." or ".." resolved; "" when it leads nowhere.
[[nodiscard]] QString caminho_canonico(const QString& caminho);

/// Removes the temporary files that saves of `alvo` killed midway left beside it (the names
/// guardar_ficheiro and its kin give them, of a process that is gone); a live process's, a link
/// or anything but a plain file stays. Every failure ignored.
void apagar_temporarios_orfaos(const QString& alvo);

// ---- Raw bytes ----------------------------------------------------------------------------

/// Default cap of whole-file reads (text files, the UTF-8 test).
inline constexpr qint64 limite_leitura_bytes = qint64{64} * 1024 * 1024;

/// The whole file; fails when missing, unreadable or larger than `limite` bytes (the reason for
/// the user as message). Allocates what the file holds, not the cap. A pipe is never waited on:
/// what it holds now is read, and a read that would wait fails.
[[nodiscard]] Resultado<QByteArray> ler_ficheiro(const QString& ficheiro,
                                                 qint64 limite = limite_leitura_bytes);

/// The first `tamanho_bloco` bytes of the file (fewer when it is shorter); fails when missing.
[[nodiscard]] Resultado<QByteArray> ler_bloco_ficheiro(const QString& ficheiro,
                                                       qint64 tamanho_bloco);

/// Replaces the file atomically with `dados`: a new file beside it, every write checked and
/// forced to disk, renamed over it (the temporary files a killed save left are removed first).
/// Fails (ErroFicheiro::escrever, the reason for the user as message: disk full, no permission...)
/// leaving the old file whole. A link at the path is the user's own: the file it leads to is
/// replaced and the link kept; a link that leads nowhere, a folder or any other kind of file is
/// refused.
[[nodiscard]] Resultado<qint64> guardar_ficheiro(const QString& ficheiro, QByteArrayView dados);

/// Replaces the file with `dados` at once for its readers (a new file renamed over it), as
/// guardar_ficheiro but without forcing it to disk: for output that the next run writes again,
/// never for the user's files. Fails leaving the old file whole.
[[nodiscard]] Resultado<qint64> guardar_ficheiro_transitorio(const QString& ficheiro,
                                                             QByteArrayView dados);

/// Writes a new file with `dados`, complete or not at all: fails (ErroFicheiro::escrever, the
/// system error EEXIST) when anything is at that path, a file, a folder or a link, even one
/// leading nowhere; nothing is ever written through a link.
[[nodiscard]] Resultado<qint64> criar_ficheiro(const QString& ficheiro, QByteArrayView dados);

/// Appends `dados` to the file, created when missing, whole or not at all: a failed write takes
/// the file back to its old length. A link is followed only to an existing file; a link that
/// leads nowhere, a folder or any other kind of file is refused.
[[nodiscard]] Resultado<qint64> acrescentar_ficheiro(const QString& ficheiro, QByteArrayView dados);

/// The reason for the user of a failed file operation, from its system error (errno):
/// "Não há espaço livre no disco." for ENOSPC, and so on.
[[nodiscard]] QString motivo_falha(int erro_sistema);

/// motivo_falha for a read: "Sem permissão para ler o ficheiro." for EACCES and EPERM.
[[nodiscard]] QString motivo_falha_leitura(int erro_sistema);

/// Writes every byte to the descriptor, going on after interruptions and short writes; false
/// with errno set on the first failure.
[[nodiscard]] bool escrever_tudo(int fd, QByteArrayView dados);

/// Renames `origem` (in the folder open as `pasta_origem`) to `destino` without ever replacing
/// anything there, nor following a link there: renameat2 with RENAME_NOREPLACE, or a hard link
/// then the old name removed where the file system lacks it; never a copy. 0 or the errno.
[[nodiscard]] int renomear_sem_substituir(int pasta_origem, const char* origem, int pasta_destino,
                                          const char* destino);

// ---- Folders, sizes, resources ------------------------------------------------------------

/// Folder of the executable (or the one set by definir_pasta_programa), ending in "/".
[[nodiscard]] QString pasta_programa();

/// Points pasta_programa elsewhere for this process (tests); "" restores the executable's folder.
void definir_pasta_programa(const QString& pasta);

/// The user's private folder under the system temp folder (mode 0700, made when missing),
/// ending in "/"; "" when no such folder can be had.
[[nodiscard]] QString pasta_temporaria();

/// What a path names, its last part not followed when it is a link.
enum class NoCaminho {
    nada,     ///< nothing there
    ficheiro, ///< a regular file
    outro,    ///< anything else: a link (even to a file), a folder, a pipe, or unreadable
};

/// What is at the path, without following a link there.
[[nodiscard]] NoCaminho o_que_esta_em(const QString& caminho);

/// True when something is at the path, a link followed (a link leading nowhere: false).
[[nodiscard]] bool existe(const QString& caminho);

/// Size in bytes; -1 when the file is missing or not a regular file.
[[nodiscard]] qint64 tamanho_ficheiro(const QString& ficheiro);

/// Size text for the user from decimal digits: "KB" up to 6 digits (at least 1KB), "MB" with two
/// decimals for 7-9, "GB" for 10 or more; decimal separator of QLocale(); "" when not a number.
[[nodiscard]] QString tamanho_legivel(QStringView tamanho);

/// Deletes the file when it exists; every failure ignored.
void apagar_ficheiro(const QString& ficheiro);

/// When `ficheiro` does not exist, writes the Qt resource `nome_recurso` (":/path" or a name
/// under ":/", matched without regard to case) to it. True when written, false when the file
/// already existed; ErroFicheiro::recurso when there is no such resource, ErroFicheiro::escrever
/// when the write fails.
[[nodiscard]] Resultado<bool> extrair_recurso(const QString& nome_recurso, const QString& ficheiro);

} // namespace servicos
