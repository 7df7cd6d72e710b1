#pragma once
// The error list of a run: rows and keys of the findings, behind the ignore filters.

#include "analysis/relator_erros.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QStringView>

namespace analise {

/// One reported error, as the row of the error list shows it.
struct Tlinhas_erro {
    QString linha;         ///< zero-padded subtitle number
    QString posicao;       ///< position text
    QString mensagem_erro; ///< type text
    QString palavra_erro;  ///< text found
    QString sugestao;      ///< suggestions joined by ", "

    bool operator==(const Tlinhas_erro&) const = default;
};

/// texto left-padded with "0" to the length of total_legendas_txt.
[[nodiscard]] QString zeros_esquerda(const QString& texto, const QString& total_legendas_txt);

/// The integer value of texto in the position pattern (0 when texto is not an integer).
[[nodiscard]] QString formatar_posicao(const QString& texto);

/// The common beginning of the keys of subtitle n (1-based) at that position.
[[nodiscard]] QString chave_erro(int n, const QString& posicao, const QString& total_legendas_txt);

/// The beginning of the keys at that line text and position text, as given.
[[nodiscard]] QString inicio_chave(const QString& linha, const QString& posicao);

/// The whole key of a finding.
[[nodiscard]] QString chave_completa(const QString& linha, const QString& posicao,
                                     const QString& tipo, const QString& erro,
                                     const QString& sugestao);

/// True when an item of lista equals valor exactly.
[[nodiscard]] bool existe_na_lista(const QString& valor, const QStringList& lista);

/// Rows and keys of one run. Single-threaded: the owner serialises the calls.
class ListaErros : public RelatorErros {
  public:
    ListaErros() = default;

    /// The subtitle texts the found-text test reads and the count that pads line texts.
    void definir_documento(QStringList legendas_texto, QString total_legendas_txt);
    /// Words never reported.
    void definir_palavras_ignoradas(const QStringList& palavras_ignoradas);
    /// Lines of the errors ignored in this file (regras::carregar_erros_ignorados).
    void definir_erros_ignorados(QStringList erros_ignorados);

    void adicionar_erro(const QString& linha, const QString& posicao, const QString& tipo,
                        const QString& erro, const QString& sugestao) override;
    [[nodiscard]] bool erro_ja_registado(const QString& linha, const QString& posicao,
                                         const QString& palavra) const override;

    /// adicionar_erro that says whether the row was added (false: a filter dropped it).
    bool registar_erro(const QString& linha, const QString& posicao, const QString& tipo,
                       const QString& erro, const QString& sugestao);
    /// True when a filter drops that finding.
    [[nodiscard]] bool filtrado(const QString& linha, const QString& posicao, const QString& erro,
                                const QString& sugestao) const;

    [[nodiscard]] const QList<Tlinhas_erro>& linhas() const { return linhas_; }

    [[nodiscard]] const QStringList& chaves_erros() const { return chaves_; }

    [[nodiscard]] const QString& total_legendas_txt() const { return total_legendas_txt_; }

    /// Replaces the rows (after sorting or merging); the keys stay.
    void substituir_linhas(QList<Tlinhas_erro> linhas);
    /// Replaces the keys and rebuilds their index.
    void substituir_chaves(QStringList chaves);
    /// Sorts the keys as text (end of a run).
    void ordenar_chaves();
    void limpar_chaves();
    /// Empties rows and keys; the document and ignore lists stay.
    void limpar();

    /// zeros_esquerda and chave_erro with this document's count.
    [[nodiscard]] QString zeros_esquerda(const QString& texto) const;
    [[nodiscard]] QString chave_erro(int n, const QString& posicao) const;

  private:
    void indexar(qsizetype indice);
    [[nodiscard]] QString texto_encontrado(const QString& linha, const QString& posicao,
                                           qsizetype comprimento) const;

    QStringList legendas_texto_;
    QString total_legendas_txt_;
    QSet<QString> palavras_ignoradas_;
    QStringList erros_ignorados_;
    QList<Tlinhas_erro> linhas_;
    QStringList chaves_;
    /// Line text of a key -> indexes into chaves_ of the keys of that line.
    QHash<QString, QList<qsizetype>> chaves_por_linha_;
};

} // namespace analise
