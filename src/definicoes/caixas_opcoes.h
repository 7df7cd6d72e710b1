#pragma once
// The analysis option boxes of the main window and the five analysis profiles.

#include <QString>
#include <array>
#include <cstddef>

namespace ui {

enum class Caixa {
    chkAO,
    chkPalavrasBrasileiras,
    chkPodeSerBr,
    chkUtilizacao3Pessoa,
    chkConfusaoCom,
    chkConstFrase,
    chkConverterSintaxe,
    cbPalavrasGerundio,
    chkErrosComuns,
    chkFaltaAcentuacao,
    chkIdiomaDiferente,
    chkOutrosErros,
    chkDdExterna,
    chkRemoverEspacosEntreNr,
    chkSubstituirPeliculas,
    chkLineDetect,
    chkAcentosErrados,
    chkNrMisturadosLetras,
    chkEspacosDesnecessarios,
    cbErrosPercent,
    chkErrosOCR,
    chkCalao,
    chkTraduAuto,
    chkProfundo,
    chkDicionario,
};

inline constexpr std::size_t n_caixas = static_cast<std::size_t>(Caixa::chkDicionario) + 1;

enum class Grupo { deteccao, erros };

enum class Visibilidade { visivel, escondida };

/// A box as designed: object name, caption, group, state before the settings are read.
struct DefinicaoCaixa {
    Caixa caixa;
    const char16_t* nome;
    const char16_t* legenda;
    Grupo grupo;
    bool marcada;
    Visibilidade visibilidade;
    bool limpa_por_perfil; ///< cleared by every profile before its own boxes are checked
};

/// The boxes in the order they are laid out.
[[nodiscard]] const std::array<DefinicaoCaixa, n_caixas>& tabela_caixas();

[[nodiscard]] const DefinicaoCaixa& definicao(Caixa c);

/// The state of every box, indexed by Caixa.
class EstadoCaixas {
  public:
    [[nodiscard]] bool operator[](Caixa c) const { return marcadas_[static_cast<std::size_t>(c)]; }

    void marcar(Caixa c, bool sim) { marcadas_[static_cast<std::size_t>(c)] = sim; }

    bool operator==(const EstadoCaixas&) const = default;

    /// The designed states.
    [[nodiscard]] static EstadoCaixas desenhado();

  private:
    std::array<bool, n_caixas> marcadas_{};
};

inline constexpr int perfil_rapida = 0;
inline constexpr int perfil_personalizada = 4;
inline constexpr int n_perfis = 5;

/// The profile names, indexes 0 to 4.
[[nodiscard]] QString nome_perfil(int indice);

/// Applies a profile: clears the boxes every profile clears, then checks the profile's own.
/// An index outside 0 to 3 (Personalizada or no selection) checks none.
void aplicar_perfil(int indice, EstadoCaixas& estado);

} // namespace ui
