#pragma once

// One entry of a generated catalogue of built-in texts: its name and enciphered form.

namespace textos {

struct TextoCatalogo {
    const char16_t* nome;
    const char16_t* cifra;
};

} // namespace textos
