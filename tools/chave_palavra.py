"""The key a word is kept under in the program's built-in word lists: the 64-bit FNV-1a hash of
the UTF-8 bytes of the word in small letters (src/rules/chave_palavra.cpp computes the same)."""

FNV_INICIO = 0xCBF29CE484222325
FNV_PRIMO = 0x100000001B3
MASCARA = (1 << 64) - 1


def chave_palavra(palavra):
    h = FNV_INICIO
    for b in palavra.lower().encode("utf-8"):
        h = ((h ^ b) * FNV_PRIMO) & MASCARA
    return h
