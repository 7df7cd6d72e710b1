#pragma once
// The error list of a run: rows and keys of the findings, behind the ignore filters.

#include "analysis/relator_erros.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <memory>
#include <utility>

namespace analise {

/// One reported error; texto_linha and formatar_posicao give its line and position as shown.
struct Ocorrencia {
    int linha = 0;         ///< 1-based subtitle number
    int posicao = 0;       ///< 1-based position (0: the whole subtitle)
    QString mensagem_erro; ///< type text
    QString palavra_erro;  ///< text found
    QString sugestao;      ///< suggestions joined by ", "

    bool operator==(const Ocorrencia&) const = default;
};

/// The separators between the parts of a key.
struct SeparadoresChave {
    QString linha;
    QString posicao;
    QString tipo;
    QString sugestao;
};

/// The key separators, deciphered once while a decoding scope lives (a run), else at each call.
[[nodiscard]] std::shared_ptr<const SeparadoresChave> separadores_chave();

/// texto left-padded with "0" to the length of total_legendas_txt.
[[nodiscard]] QString zeros_esquerda(const QString& texto, const QString& total_legendas_txt);

/// The integer value of texto in the position pattern (0 when texto is not an integer).
[[nodiscard]] QString formatar_posicao(const QString& texto);
/// posicao in the position pattern.
[[nodiscard]] QString formatar_posicao(qint64 posicao);

/// Subtitle number n as shown: left-padded with "0" to the length of total_legendas_txt.
[[nodiscard]] QString texto_linha(int n, const QString& total_legendas_txt);

/// The common beginning of the keys of subtitle n (1-based) at that position.
[[nodiscard]] QString chave_erro(int n, int posicao, const QString& total_legendas_txt);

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

    void adicionar_erro(int linha, int posicao, const QString& tipo, const QString& erro,
                        const QString& sugestao) override;
    [[nodiscard]] bool erro_ja_registado(int linha, int posicao,
                                         const QString& palavra) const override;

    /// adicionar_erro that says whether the row was added (false: a filter dropped it).
    bool registar_erro(int linha, int posicao, const QString& tipo, const QString& erro,
                       const QString& sugestao);

    [[nodiscard]] const QList<Ocorrencia>& linhas() const { return linhas_; }

    [[nodiscard]] const QStringList& chaves_erros() const { return chaves_; }

    [[nodiscard]] const QString& total_legendas_txt() const { return total_legendas_txt_; }

    /// Replaces the rows (after sorting or merging); the keys stay.
    void substituir_linhas(QList<Ocorrencia> linhas);

    /// The rows, taken out (the list is left without any), to change without a copy.
    [[nodiscard]] QList<Ocorrencia> tomar_linhas() { return std::exchange(linhas_, {}); }

    /// Replaces the keys and rebuilds their index.
    void substituir_chaves(QStringList chaves);
    /// Sorts the keys as text (end of a run).
    void ordenar_chaves();
    void limpar_chaves();
    /// Empties rows and keys; the document and ignore lists stay.
    void limpar();

    /// texto_linha and chave_erro with this document's count.
    [[nodiscard]] QString texto_linha(int n) const;
    [[nodiscard]] QString chave_erro(int n, int posicao) const;

  private:
    /// True when a filter drops that finding (line and position also as shown).
    [[nodiscard]] bool filtrado(int linha, const QString& linha_txt, int posicao,
                                const QString& posicao_txt, const QString& erro,
                                const QString& sugestao) const;
    [[nodiscard]] QString texto_encontrado(int linha, int posicao, qsizetype comprimento) const;

    QStringList legendas_texto_;
    QString total_legendas_txt_;
    QSet<QString> palavras_ignoradas_;
    QStringList erros_ignorados_;
    QList<Ocorrencia> linhas_;
    QStringList chaves_;
    /// Line of a key -> indexes into chaves_ of the keys of that line.
    QHash<int, QList<qsizetype>> chaves_por_linha_;
    /// The last line text built, kept so that findings of one subtitle share it.
    mutable int linha_memorizada_ = -1;
    mutable QString texto_linha_memorizado_;
};

} // namespace analise
