#pragma once
// The editor's pure steps: cutting and ordering suggestions, editor positions, the always-correct
// pairs file, space removal and the safe forms of a selection handed to the outside.

#include <QString>
#include <QStringList>
#include <QStringView>
#include <optional>

namespace analise {

/// Appends texto unless it is empty or already present (exact comparison).
void adicionar_sugestao(QStringList& lista, const QString& texto);

/// The suggestion text cut at ", " into items; an error text of txt_erro_sugestao_inteira or " ,"
/// keeps each remaining tail whole.
[[nodiscard]] QStringList cortar_sugestoes(const QString& sugestao, const QString& palavra_erro);

/// True when the error opens the space-removal mode: a blank error and "Apagar Espaços" first.
[[nodiscard]] bool modo_remover_espacos(const QString& palavra_erro, const QStringList& sugestoes);

/// Where an error of the "|" form stands in the editor: selection offset (a break is one
/// position) and offset in the read-back text (a break is CR LF).
struct PosicaoEditor {
    qsizetype inicio_erro_editor = 0;
    qsizetype inicio_erro_texto = 0;

    bool operator==(const PosicaoEditor&) const = default;
};

/// posicao is 1-based in texto ("|" form); a position below 1 counts as 1.
[[nodiscard]] PosicaoEditor posicao_no_editor(QStringView texto, qsizetype posicao);

/// A subtitle text read back from the editor: CR LF and a lone CR become "\n".
[[nodiscard]] QString texto_linhas(QStringView texto_editor);

/// The editor form of a subtitle text: every "\n" becomes CR LF.
[[nodiscard]] QString texto_crlf(QStringView texto);

/// inicio lowered by one when a double quote stands just before the error; never below 0.
[[nodiscard]] qsizetype descontar_aspas(qsizetype inicio, QStringView texto);

/// Every '"' replaced by a space, <...> spans removed, trimmed.
[[nodiscard]] QString texto_sem_aspas_tags(QStringView texto);

/// The error at 1-based inicio_erro of legenda ("|" form) starts a sentence.
[[nodiscard]] bool inicio_de_frase(qsizetype inicio_erro, QStringView legenda);

/// A sentence starts after the previous subtitle's text ("Mensagem" form); none counts as one.
[[nodiscard]] bool inicio_de_frase_anterior(const QString* anterior);

/// Swaps items 0 and i; nothing for i <= 0 or past the end.
void troca_ordem_sugestoes(QStringList& lista, qsizetype i);

/// What ajustar_sugestoes reads besides the list.
struct ContextoSugestoes {
    QString erro;          ///< the error text as the editor holds it
    qsizetype posicao = 0; ///< the error's 1-based position
    QString texto;         ///< the subtitle's "|" form
    QString mensagem_erro;
    QString sugestao;                ///< the row's whole suggestion text
    qsizetype inicio_erro_texto = 0; ///< in: offset in the read-back text
    std::optional<QString> anterior; ///< the previous subtitle's "|" form, if any
};

/// Re-cases, completes and orders the suggestions (a list holding only txt_sem_sugestao is
/// only ordered); the result is the new inicio_erro_texto.
qsizetype ajustar_sugestoes(QStringList& lista, const ContextoSugestoes& c);

/// One replacement in a subtitle text: [inicio, inicio + comprimento) becomes `por`.
struct Substituicao {
    qsizetype inicio = 0;
    qsizetype comprimento = 0;
    QString por;

    bool operator==(const Substituicao&) const = default;
};

/// The replacement of texto[inicio, inicio + comprimento) ("\n" between lines) by `por` that
/// keeps the span's line breaks. Each break takes the place of a space of `por`: the same one
/// when it stands in the words kept at the head or the tail, else the space nearest its offset
/// from the span's start. With no space left in `por`, it takes a space just outside the span,
/// which the replacement then covers. A `por` that holds a break of its own is kept as it is.
[[nodiscard]] Substituicao substituicao_com_quebras(QStringView texto, qsizetype inicio,
                                                    qsizetype comprimento, const QString& por);

/// Five passes of "  " -> " " (a run of 32 spaces becomes one, of 40 two).
[[nodiscard]] QString remover_espacos_duplos(QString texto);

/// The always-correct pairs: error text at i, replacement at i.
struct ParesCorrigirSempre {
    QStringList erros;
    QStringList sugestoes;

    bool operator==(const ParesCorrigirSempre&) const = default;
};

/// Lines "erro" + txt_sep_tempo + "sugestao"; a line without the separator gives "" and the line
/// from its fifth character.
[[nodiscard]] ParesCorrigirSempre ler_corrigir_sempre(const QStringList& linhas);

/// The pairs file in pasta (BOM selects the encoding, else Windows-1252); none when missing.
[[nodiscard]] ParesCorrigirSempre carregar_corrigir_sempre(const QString& pasta);

/// The ignore-always words of pasta; none when the file is missing.
[[nodiscard]] QStringList carregar_lista_ignorar(const QString& pasta);

/// A selection as one line of text: every line break and double quote becomes a space, trimmed.
[[nodiscard]] QString texto_uma_linha(QStringView texto);

/// The single argument of the outside word program for a word (no quoting: it is passed as one
/// argument, never through a command line).
[[nodiscard]] QString argumento_programa_palavra(QStringView palavra);

} // namespace analise
