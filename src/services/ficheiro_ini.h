#pragma once
// A settings file with the profile-string rules of Windows: one pass over the lines in memory,
// keys replaced in place or appended to their section, the whole file written atomically.

#include "services/resultado.h"

#include <QString>
#include <QStringList>
#include <QStringView>

namespace servicos {

class FicheiroIni {
  public:
    /// Longest value a read returns (the profile service's buffer less its terminator).
    static constexpr qsizetype max_valor = 2047;
    /// Files larger than this are not read (nor overwritten).
    static constexpr qsizetype max_bytes = 4 * 1024 * 1024;

    /// Loads the file; a missing file gives an empty one. An unreadable or oversized file reads
    /// as empty and refuses to be saved, so its content is never lost.
    [[nodiscard]] static FicheiroIni abrir(const QString& caminho);

    /// The key's value (trimmed, one pair of enclosing quotes removed); the default when the
    /// section or the key is missing. Section and key compare without regard to case.
    [[nodiscard]] QString ler(QStringView seccao, QStringView chave, const QString& padrao) const;

    /// Replaces the key's line (the value quoted when blanks at its ends or enclosing quotes
    /// would not read back), or appends the key at the end of its section (the section at the
    /// end of the file when missing). Nothing reaches the disk before guardar.
    void escrever(QStringView seccao, QStringView chave, const QString& valor);

    /// Writes the whole file (Windows-1252, or UTF-16 when a text needs it) through a save file;
    /// a file that already holds exactly those bytes is left as it is.
    [[nodiscard]] Resultado<bool> guardar() const;

    [[nodiscard]] const QStringList& linhas() const { return linhas_; }

    [[nodiscard]] const QString& caminho() const { return caminho_; }

  private:
    QString caminho_;
    QStringList linhas_;
    QString erro_leitura_; ///< not empty when an existing file could not be read
    bool utf16_ = false;
    mutable QByteArray bytes_no_disco_; ///< what the file holds, as read or last written
};

} // namespace servicos
