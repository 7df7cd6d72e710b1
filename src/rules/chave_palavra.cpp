#include "rules/chave_palavra.h"

#include "services/funcoes_texto.h"

namespace regras {

std::uint64_t chave_palavra(QStringView palavra)
{
    std::uint64_t h = 0xcbf29ce484222325ULL;
    const auto juntar = [&h](unsigned c) {
        h ^= c;
        h *= 0x100000001b3ULL;
    };
    for (const QChar q : palavra) {
        // Small letters, then UTF-8 (the words are all in the Basic Multilingual Plane).
        const unsigned c = servicos::minuscula_locale(q).unicode();
        if (c < 0x80) {
            juntar(c);
        }
        else if (c < 0x800) {
            juntar(0xc0 | (c >> 6));
            juntar(0x80 | (c & 0x3f));
        }
        else {
            juntar(0xe0 | (c >> 12));
            juntar(0x80 | ((c >> 6) & 0x3f));
            juntar(0x80 | (c & 0x3f));
        }
    }
    return h;
}

} // namespace regras
