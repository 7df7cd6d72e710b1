#!/usr/bin/env python3
"""Generates marcas_brasileiras.tsv: spellings only Brazilian Portuguese writes, which the
verdict reads in the text itself whatever rule tables are loaded. One word a line, in lower case.

A European word with an open "ó" or "é" where Brazil closes the vowel: before "m" or "n" and a
vowel (económico/econômico, género/gênero) or at the end of the word (degradé/degradê,
bebé/bebê). The Brazilian form is a marker when the Brazilian dictionary accepts it and the
European word list lacks it."""
import re

from regras_comum import dicionario, escrever_lista, lista_palavras_pt

PADRAO = re.compile(r"[óé](?=[mn][aeiouáéíóú]|$)")
TROCA = {"ó": "ô", "é": "ê"}


def formas_brasileiras(palavra):
    """The word with each open vowel of the correspondence closed, one at a time."""
    return {palavra[:m.start()] + TROCA[m.group()] + palavra[m.end():]
            for m in PADRAO.finditer(palavra)}


def main():
    br = dicionario("pt_BR")
    europeias = {p for p in lista_palavras_pt() if not p[0].isupper()}
    marcas = set()
    for palavra in europeias:
        for forma in formas_brasileiras(palavra):
            if forma not in europeias and br.conhece(forma):
                marcas.add(forma)
    escrever_lista("marcas_brasileiras", "spellings only Brazilian Portuguese writes.", sorted(marcas))


if __name__ == "__main__":
    main()
