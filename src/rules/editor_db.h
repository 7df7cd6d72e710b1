#pragma once
// The user-database editor without widgets: the words of the file sorted and merged, their
// suggestions and types, the edits, the search, the save and the hidden export.

#include "rules/tabela_regras.h"
#include "services/codificacao_texto.h"
#include "services/resultado.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <optional>

namespace regras {

/// The boxes the editor opens; the window answers them, tests script them.
class DialogosDb {
  public:
    virtual ~DialogosDb() = default;
    virtual void mostrar_mensagem(const QString& texto) = 0;
    /// An input box; nullopt when cancelled.
    [[nodiscard]] virtual std::optional<QString>
    pedir_texto(const QString& titulo, const QString& pergunta, const QString& omissao) = 0;
    /// A Yes/No warning, Yes the default; true for Yes.
    [[nodiscard]] virtual bool perguntar_sim_nao(const QString& titulo, const QString& texto) = 0;
    /// The save dialog of the export; nullopt when cancelled.
    [[nodiscard]] virtual std::optional<QString> pedir_ficheiro_exportar(const QString& filtro) = 0;
};

/// Sorts by suggestion text, ordinally by UTF-16 code unit; equal suggestions keep their order.
void ordenar_regras(QList<TlstLegendas>& regras);

/// Walking up from the last rule: a rule whose error equals the one before it is joined into
/// it (suggestions joined by ", ") and removed; a blank error is removed. A removal moves the
/// last rule into the freed place; the first rule is never removed.
void juntar_regras_repetidas(QList<TlstLegendas>& regras);

/// A suggestions text split at each ","; the character after a comma is dropped only when it
/// is a space.
[[nodiscard]] QStringList separar_sugestoes(QStringView texto);

/// Why a value cannot be stored in the database (its message), or nullopt when it can: a line
/// break, only blanks, or, for one suggestion of a list, a comma.
enum class ValorDb { texto, sugestao_da_lista };
[[nodiscard]] std::optional<QString> recusa_valor_db(QStringView valor, ValorDb tipo);

/// texto_exportacao: the text of the last export, kept for the next one in this run.
[[nodiscard]] QString& texto_exportacao();

class EditorDb {
  public:
    /// ficheiro: the user database (ficheiro_db of the program folder).
    EditorDb(QString ficheiro, DialogosDb& dialogos);

    /// Reads the file into the rows, sorted, merged and sorted again, and selects the first
    /// row. An unreadable file leaves no rows and gives its error.
    [[nodiscard]] servicos::Resultado<bool> carregar();

    /// The rows: error word, suggestions joined by ", ", type text.
    [[nodiscard]] const QList<TlstLegendas>& linhas() const { return linhas_; }

    /// The selected row, -1 when none.
    [[nodiscard]] qsizetype palavra_seleccionada() const { return palavra_; }

    /// The selected row's suggestions, one an item, kept sorted.
    [[nodiscard]] const QStringList& sugestoes() const { return sugestoes_; }

    /// The selected suggestion, -1 when none.
    [[nodiscard]] qsizetype sugestao_seleccionada() const { return sugestao_; }

    /// The type line shown under the suggestions.
    [[nodiscard]] const QString& mensagem() const { return mensagem_; }

    /// The answer of the last search ("" before any).
    [[nodiscard]] const QString& resultado_pesquisa() const { return resultado_pesquisa_; }

    /// The encoding the file was read in, in which it is written back.
    [[nodiscard]] servicos::Codificacao codificacao() const { return codificacao_; }

    /// Shows row x (nothing selected when x is out of range).
    void seleccionar_palavra(qsizetype x);
    void seleccionar_sugestao(qsizetype i);

    /// Asks for a new suggestion of the selected word and stores it.
    void adicionar_sugestao();
    /// Asks for the new text of the selected suggestion and stores it.
    void alterar_sugestao();
    /// Deletes the selected suggestion; a word left without any asks what to do.
    void eliminar_sugestao();
    /// Deletes the selected word's row.
    void eliminar_palavra();
    /// Selects the first word equal to `palavra` (case-sensitive) and says whether it was found.
    void pesquisar(const QString& palavra);
    /// A key in the search box: the selected word's suggestions are written back.
    void guardar_sugestoes_seleccionada();

    /// Replaces the file with the rows, atomically, in the encoding it was read in; a failure
    /// is shown and changes nothing. True when written.
    bool guardar();

    /// The hidden export: the rows to F + txt_exportar_ext, replaced by the file that something
    /// outside may leave at F + txt_exportar_ext_substituto, and a descriptor with its CRC-32.
    /// Every failure is shown and ends it. True when the descriptor was written.
    bool exportar();

  private:
    void mostrar_linha(qsizetype x);
    void guardar_alteracoes(qsizetype y);
    void ordenar_sugestoes();
    [[nodiscard]] std::optional<QString>
    pedir_sugestao(const QString& titulo, const QString& pergunta, const QString& omissao);

    QString ficheiro_;
    DialogosDb& dialogos_;
    QList<TlstLegendas> linhas_;
    servicos::Codificacao codificacao_ = servicos::Codificacao::ansi;
    qsizetype palavra_ = -1;
    QStringList sugestoes_;
    qsizetype sugestao_ = -1;
    QString mensagem_;
    QString resultado_pesquisa_;
};

} // namespace regras
