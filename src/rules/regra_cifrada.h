#pragma once

// One row of a built-in rule table as the program holds it: enciphered, decoded at use.

namespace regras {

/// When a built-in rule is offered.
enum class ModoRegra {
    sempre,      ///< in every mode
    so_avancado, ///< only in the advanced mode
};

/// A built-in rule: error and suggestion enciphered ("" for no suggestion), the enciphered type
/// text of the rules catalogue.
struct RegraCifrada {
    const char16_t* erro;
    const char16_t* sugestao;
    const char16_t* tipo;
    ModoRegra modo;
};

/// A capital-letter pair: the lower-case word as OCR reads it and its right form, enciphered.
struct ParCifrado {
    const char16_t* erro;
    const char16_t* sugestao;
};

} // namespace regras
