#pragma once
// Built-in texts: enciphered in the program, decoded at each use.

#include <QHash>
#include <QLatin1StringView>
#include <QString>
#include <QStringView>
#include <memory>

namespace servicos {

/// Plain text of one enciphered built-in text; the empty text when it does not decipher.
[[nodiscard]] QString descodificar_literal(QStringView cifra);

/// The same for a cipher held in one-byte units (the rule tables, where it halves their size);
/// never reused under an EscopoDescodificacao.
[[nodiscard]] QString descodificar_literal(QLatin1StringView cifra);

/// descodificar_literal through the general cipher routines, step by step: the plain version the
/// tests hold the fast one to.
[[nodiscard]] QString descodificar_literal_referencia(QStringView cifra);

/// Enciphered form of a plain built-in text (the build tool and tests use it).
[[nodiscard]] QString codificar_literal(QStringView texto);

/// While one lives on a thread, each built-in text decoded on that thread is deciphered once
/// and reused; the plain copies go when it ends. An examination holds one for its whole run so
/// the hot loops do not decipher the same texts per subtitle. Scopes nest; the outermost serves.
class EscopoDescodificacao {
  public:
    EscopoDescodificacao();
    ~EscopoDescodificacao();
    EscopoDescodificacao(const EscopoDescodificacao&) = delete;
    EscopoDescodificacao& operator=(const EscopoDescodificacao&) = delete;

    /// The slot of the plain data kept under `chave` in the scope active on this thread;
    /// nullptr when there is none.
    [[nodiscard]] static std::shared_ptr<const void>* lugar_derivado(const void* chave);

  private:
    friend QString descodificar_literal(QStringView cifra);

    bool exterior_;

    struct Decifrado {
        QString cifra;
        QString texto;
    };

    QHash<const QChar*, Decifrado> textos_;
    QHash<const void*, std::shared_ptr<const void>> derivados_;
};

/// Plain data that `construir` makes from built-in texts (an index over a table of them), made
/// once while a scope lives on this thread and dropped with it; made afresh without a scope.
/// `chave` is an address of the caller's own, such as the table's.
template <class T, class F>
[[nodiscard]] std::shared_ptr<const T> derivado_no_escopo(const void* chave, F construir)
{
    const std::shared_ptr<const void>* lugar = EscopoDescodificacao::lugar_derivado(chave);
    if (lugar != nullptr && *lugar)
        return std::static_pointer_cast<const T>(*lugar);
    auto feito = std::make_shared<const T>(construir());
    // Looked up again: construir may have kept data of its own and moved the slots.
    if (lugar != nullptr)
        *EscopoDescodificacao::lugar_derivado(chave) = feito;
    return feito;
}

} // namespace servicos
