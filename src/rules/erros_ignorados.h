#pragma once
// Errors the user chose to ignore in one subtitle file, kept in the enciphered zip store.

#include <QString>
#include <QStringList>

namespace regras {

/// One ignored-error line: line text, separator, position text, separator, error text.
[[nodiscard]] QString linha_erro_ignorado(const QString& linha, const QString& posicao,
                                          const QString& erro);

/// True when the line of that error occurs anywhere in the list's text (case counts).
[[nodiscard]] bool erro_ignorado(const QStringList& erros_ignorados, const QString& linha,
                                 const QString& posicao, const QString& erro);

/// The store zip in the program folder.
[[nodiscard]] QString zip_erros_ignorados();

/// The store entry of a subtitle file: its file name alone, between prefix and extension.
[[nodiscard]] QString entrada_erros_ignorados(const QString& ficheiro_legenda);

/// The legacy plain file of a subtitle file (the old layout); its file name is the entry name.
[[nodiscard]] QString ficheiro_erros_ignorados(const QString& ficheiro_legenda);

/// The ignored-error lines of a subtitle file. A legacy file is first merged into the store
/// entry and deleted once the store holds it. An unreadable store gives what the legacy file
/// held, or nothing.
[[nodiscard]] QStringList carregar_erros_ignorados(const QString& ficheiro_legenda);

/// Appends one ignored error to the subtitle file's entry; false when the store was not
/// written.
[[nodiscard]] bool guardar_erro_ignorado(const QString& ficheiro_legenda, const QString& linha,
                                         const QString& posicao, const QString& erro);

} // namespace regras
