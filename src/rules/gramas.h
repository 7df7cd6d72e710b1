#pragma once
// Keys of short runs of characters ("grams"), shared by the table tool, which picks the keys of
// each rule's error, and the rule load, which knows every run of the document.

#include <QStringView>
#include <cstdint>

namespace regras {

/// The two lengths of the runs keyed: an error is known by runs of the longer length, or of the
/// shorter when it is shorter than the longer; one shorter than both has no key.
inline constexpr qsizetype comprimento_grama = 8;
inline constexpr qsizetype comprimento_grama_curto = 4;

/// The key of an error with no key: present in every document.
inline constexpr std::uint32_t sem_chave = 0;

/// How many runs of its error a rule keeps, spread from its first unit to its last.
inline constexpr qsizetype chaves_por_regra = 4;

/// A polynomial hash over the code units, so that the document's runs roll along its text.
inline constexpr std::uint32_t base_grama = 0x01000193u;

/// The key of one run.
inline std::uint32_t chave_grama(QStringView grama)
{
    std::uint32_t chave = 0;
    for (qsizetype i = 0; i < grama.size(); ++i) {
        chave = chave * base_grama + grama.utf16()[i];
    }
    return chave;
}

/// base_grama to the power n - 1: the weight of a run's first unit.
constexpr std::uint32_t peso_primeira(qsizetype n)
{
    std::uint32_t p = 1;
    for (qsizetype i = 1; i < n; ++i) {
        p *= base_grama;
    }
    return p;
}

/// The key of the run of `n` units ending at each unit, rolled along a text: equal to
/// chave_grama of that run.
template <qsizetype n> class ChaveRolante {
  public:
    void avancar(const char16_t* unidades, qsizetype fim)
    {
        if (fim >= n) {
            chave_ -= unidades[fim - n] * peso_;
        }
        chave_ = chave_ * base_grama + unidades[fim];
    }

    [[nodiscard]] std::uint32_t chave() const { return chave_; }

  private:
    static constexpr std::uint32_t peso_ = peso_primeira(n);
    std::uint32_t chave_ = 0;
};

} // namespace regras
