#pragma once
// Fixed phrases of two and three words (foreign expressions, names of several words) that the
// dictionary check accepts although their words are missing from the word files.

#include <QString>
#include <QStringList>
#include <QStringView>
#include <array>
#include <vector>

namespace regras {

class ListasFrases {
  public:
    /// Files of each kind, and the longest first word a phrase may have.
    static constexpr int nr_ficheiros_frases = 10;

    /// Rebuilds the three-word phrases from the ten files in `pasta` (missing files: none).
    void carregar_trigramas(const QString& pasta);
    /// Rebuilds the two-word phrases from the ten files in `pasta`.
    void carregar_bigramas(const QString& pasta);

    /// True when pecas[i + 1] and pecas[i + 2] complete a listed three-word phrase that starts
    /// with `palavra`; pecas are the pieces of the subtitle, the first and last ones empty.
    [[nodiscard]] bool segue_trigrama(QStringView palavra, qsizetype i,
                                      const QStringList& pecas) const;
    /// True when pecas[i + 1] completes a listed two-word phrase that starts with `palavra`.
    [[nodiscard]] bool segue_bigrama(QStringView palavra, qsizetype i,
                                     const QStringList& pecas) const;

    /// The three-word file N (1 to 10) and the two-word file N in `pasta`.
    [[nodiscard]] static QString ficheiro_trigramas(const QString& pasta, int n);
    [[nodiscard]] static QString ficheiro_bigramas(const QString& pasta, int n);

  private:
    // Words kept folded by minusculas_acentos, as the look-ups compare them.
    struct Trigrama {
        QString primeira;
        QString segunda;
        QString terceira;
    };

    struct Bigrama {
        QString primeira;
        QString seguinte;
    };

    std::array<std::vector<Trigrama>, nr_ficheiros_frases + 1> trigramas_; ///< by first-word length
    std::array<std::vector<Bigrama>, nr_ficheiros_frases + 1> bigramas_;
};

} // namespace regras
