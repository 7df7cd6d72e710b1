#pragma once
// The user-database editor without widgets: the words of the file sorted by suggestion, their
// suggestions and types, the edits, the merge the user accepts, the search, the save and the
// hidden export.

#include "rules/resposta_alteracoes.h"
#include "rules/tabela_regras.h"
#include "services/codificacao_texto.h"
#include "services/resultado.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <optional>

namespace regras {

/// The button of a Yes/No question that Enter presses.
enum class BotaoOmissao { sim, nao };

/// The boxes the editor opens; the window answers them, tests script them.
class DialogosDb {
  public:
    virtual ~DialogosDb() = default;
    virtual void mostrar_mensagem(const QString& texto) = 0;
    /// An input box; nullopt when cancelled.
    [[nodiscard]] virtual std::optional<QString>
    pedir_texto(const QString& titulo, const QString& pergunta, const QString& omissao) = 0;
    /// A Yes/No warning; true for Yes.
    [[nodiscard]] virtual bool perguntar_sim_nao(const QString& titulo, const QString& texto,
                                                 BotaoOmissao omissao) = 0;
    /// Save, discard or cancel, cancel the default.
    [[nodiscard]] virtual RespostaAlteracoes perguntar_alteracoes(const QString& titulo,
                                                                  const QString& texto) = 0;
    /// The save dialog of the export; nullopt when cancelled.
    [[nodiscard]] virtual std::optional<QString> pedir_ficheiro_exportar(const QString& filtro) = 0;
};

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

    /// Reads the file into the rows, one a rule, sorted by suggestion, and selects the first
    /// row. An unreadable file leaves no rows and gives its error.
    [[nodiscard]] servicos::Resultado<bool> carregar();

    /// Words with more than one rule of the same type, each once, in the rows' order.
    [[nodiscard]] QStringList palavras_repetidas() const;

    /// When words repeat with the same type, lists them and asks whether to merge each one's
    /// rules into one (suggestions joined, a repeated suggestion once). Rules of other types
    /// stay apart: merging them would lose a type. Nothing is written here.
    void propor_juncao();

    /// Something was changed since the file was read or written.
    [[nodiscard]] bool alterado() const { return alterado_; }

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

    /// The edits of suggestions sort the rows again, as the saved file opens; the selected row
    /// stays selected where it goes.
    /// Asks for a new suggestion of the selected word and stores it.
    void adicionar_sugestao();
    /// Asks for the new text of the selected suggestion and stores it.
    void alterar_sugestao();
    /// Deletes the selected suggestion; a word left without any asks what to do, and is
    /// deleted only when the user confirms it (otherwise the suggestion comes back).
    void eliminar_sugestao();
    /// Deletes the selected word's row.
    void eliminar_palavra();
    /// Selects the first word equal to `palavra` (case-sensitive) and says whether it was found.
    void pesquisar(const QString& palavra);

    /// Writes the changes, atomically, in the encoding the file was read in: the rules in the
    /// rows' order, in the places the rows' groups held; rules left alone keep their lines as
    /// read, and lines that hold no rule keep theirs and their places; with no change the file is
    /// not touched. A failure is shown and changes nothing. True when the file holds the rows.
    bool guardar();

    /// The window closes: with unsaved changes the user saves, discards or stays. True when it
    /// may close.
    [[nodiscard]] bool pode_fechar();

    /// The hidden export: the rows to F + txt_exportar_ext, replaced by the file that something
    /// outside may leave at F + txt_exportar_ext_substituto, and a descriptor with its CRC-32.
    /// Every failure is shown and ends it. True when the descriptor was written.
    bool exportar();

  private:
    /// A row and the group of the file it came from.
    struct Linha {
        TlstLegendas regra;
        qsizetype origem = -1; ///< first line of its group in linhas_ficheiro_
        TlstLegendas lida;     ///< the rule as read there
    };

    void mostrar_linha(qsizetype x);
    void guardar_alteracoes(qsizetype y);
    void ordenar_sugestoes();
    void ordenar_linhas();
    void publicar_linhas();
    void remover_linha(qsizetype x);
    [[nodiscard]] std::optional<QString>
    pedir_sugestao(const QString& titulo, const QString& pergunta, const QString& omissao);

    QString ficheiro_;
    DialogosDb& dialogos_;
    QList<Linha> entradas_;        ///< the rows with their origins, in the rows' order
    QList<TlstLegendas> linhas_;   ///< the rules of entradas_, as shown
    QStringList linhas_ficheiro_;  ///< the file's lines as read or last written
    QSet<qsizetype> grupos_lidos_; ///< groups of linhas_ficheiro_ that became rows
    bool alterado_ = false;
    servicos::Codificacao codificacao_ = servicos::Codificacao::ansi;
    qsizetype palavra_ = -1;
    QStringList sugestoes_;
    qsizetype sugestao_ = -1;
    QString mensagem_;
    QString resultado_pesquisa_;
};

} // namespace regras
