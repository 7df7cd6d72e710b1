#pragma once
// The dictionary mode: word files by kind, first letter and length, the look-up of one word and
// the word-by-word check of one subtitle. A loaded dictionary is read-only and serves any thread.

#include "rules/listas_frases.h"
#include "rules/tabela_regras.h"
#include "services/resultado.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringView>
#include <deque>
#include <memory>
#include <optional>
#include <vector>

namespace regras {

/// The kinds of word files; each has its prefix in the file names.
enum class TipoLista {
    geral,    ///< small-letter words
    ext,      ///< small-letter words of the second list
    br,       ///< small-letter words of the third list
    nome,     ///< capitalised words
    nome_ext, ///< capitalised words of the second list
    nome_br,  ///< capitalised words of the third list
};

/// The kind prefix of the file names of a kind ("" for the general lists).
[[nodiscard]] QString prefixo_tipo(TipoLista tipo);

/// The characters that have word files: the apostrophe, small letters, capitals and digits.
[[nodiscard]] QString alfabeto_dicionario();

/// Longest word the loader reads lists for.
inline constexpr int comprimento_maximo_palavra = 30;

/// What the loader reads besides the word files.
struct EntradaDicionario {
    QString pasta;              ///< the program folder, ending in "/"
    QString texto_legenda;      ///< the document in small letters, punctuation blanked
    QList<TlstLegendas> regras; ///< rules whose words count as known when the document has them
    bool br = false;            ///< load the third ("br") lists too
};

/// A word of a subtitle missing from the lists: its 1-based position and the word as stripped.
struct PalavraDesconhecida {
    qsizetype posicao = 0;
    QString palavra;

    bool operator==(const PalavraDesconhecida&) const = default;
};

class Dicionario;

/// What carrega_dic gives: the dictionary (as far as it loaded), the distinct words it knows,
/// and the file that could not be read.
struct CargaDicionario {
    std::shared_ptr<const Dicionario> dicionario;
    qsizetype palavras = 0;
    QString texto_resultado; ///< txt_dic_resultado and the word count, grouped by threes
    std::optional<servicos::Erro> erro;
};

class Dicionario {
  public:
    /// Reads the word files and the phrase files of the folder and adds the rule words found in
    /// the document. A file that cannot be read ends the loading; what was read stays usable.
    [[nodiscard]] static CargaDicionario carrega_dic(const EntradaDicionario& entrada);

    /// True when the word is in one of the six lists of its first letter and length.
    [[nodiscard]] bool existe_no_dicionario(QStringView palavra) const;

    /// True for a hyphenated word whose parts are all known: compounds ("guarda-redes") and verbs
    /// with their pronouns ("diz-lhe", "ouvimo-lo", "ajudar-te-ei").
    [[nodiscard]] bool composta_conhecida(QStringView palavra) const;

    /// The words of one subtitle missing from the lists and not yet in `palavras_desconhecidas`,
    /// which receives them. linha: the subtitle with punctuation blanked and one space added at
    /// each end; bruta: the subtitle as stored (lines joined by "|").
    [[nodiscard]] QList<PalavraDesconhecida>
    verificar_dicionario_linha(QStringView linha, QStringView bruta,
                               QSet<QString>& palavras_desconhecidas) const;

  private:
    Dicionario() = default;

    /// One word list: its words in small letters, sorted, as views into one text per file (or
    /// into palavras_regras_), so loading allocates once per file rather than once per word.
    struct ListaPalavras {
        QString texto;
        std::vector<QStringView> palavras;
    };

    [[nodiscard]] const ListaPalavras* lista(const QString& nome) const;

    std::vector<ListaPalavras> dic_listas_;
    QHash<QString, int> dic_indice_;      ///< list name to its index in dic_listas_
    std::deque<QString> palavras_regras_; ///< rule words added to the lists (stable addresses)
    ListasFrases frases_;
    QString prefixo_nome_;
    QString prefixo_ext_;
    QString prefixo_br_;
};

/// The text with a space every n characters counted from its end ("1234567", 3: "1 234 567").
[[nodiscard]] QString agrupar_digitos(QStringView texto, qsizetype n);

/// The word file of a word of that kind in `pasta`, the one the look-up reads: names lists under
/// the capital of the first character (accent removed), the other kinds under its small letter;
/// a kind the loader has no lists of for that character gives way to its twin (a digit's words
/// go to names lists, an apostrophe's to general ones). An error when that character is not in
/// the alphabet, so no name is ever built from anything else, or when the word is longer than
/// the longest list.
[[nodiscard]] servicos::Resultado<QString> ficheiro_palavra(const QString& pasta,
                                                            QStringView palavra, TipoLista tipo);

enum class Gravacao {
    gravada,    ///< the word was added to its file
    ja_existia, ///< the file already held it (compared without regard to case)
};

/// Adds the word to its word file, rewriting the file whole so a failure never leaves half a
/// word; the file's own encoding is kept (Windows-1252 for a new file).
[[nodiscard]] servicos::Resultado<Gravacao>
gravar_palavra_ficheiro(const QString& pasta, QStringView palavra, TipoLista tipo);

} // namespace regras
