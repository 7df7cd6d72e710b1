#pragma once

// One row of a built-in rule table as the program holds it: enciphered, decoded at use. Rows hold
// offsets into their table's cipher text, not pointers, so the tables need no relocation when
// the program starts.

#include "rules/gramas.h"

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace regras {

/// When a built-in rule is offered.
enum class ModoRegra : std::uint8_t {
    sempre,      ///< in every mode
    so_avancado, ///< only in the advanced mode
};

/// A run of a table's cipher text.
struct TrechoCifrado {
    std::uint32_t inicio;
    std::uint32_t tamanho;
};

/// A built-in rule: error and suggestion enciphered (an empty run for no suggestion), the index
/// of its type text in the registry's list, and the keys of runs of its lower-case error
/// (gramas.h): a document that lacks one of them cannot hold the error.
struct RegraCifrada {
    TrechoCifrado erro;
    TrechoCifrado sugestao;
    std::array<std::uint32_t, chaves_por_regra> chaves;
    std::uint8_t tipo;
    ModoRegra modo;
};

/// A rule table: its rows and the cipher text their runs point into (ASCII, one byte a unit).
struct TabelaCifrada {
    std::span<const RegraCifrada> linhas;
    std::string_view cifras;

    [[nodiscard]] constexpr std::string_view texto(TrechoCifrado t) const
    {
        return cifras.substr(t.inicio, t.tamanho);
    }
};

/// A capital-letter pair: the lower-case word as OCR reads it and its right form, enciphered.
struct ParCifrado {
    const char16_t* erro;
    const char16_t* sugestao;
};

} // namespace regras
