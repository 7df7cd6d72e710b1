#!/usr/bin/env python3
"""Appends to regras_palavras_brasileiras.tsv the Brazilian accent variants of European
words: before "m" or "n" European Portuguese writes an open "ó"/"é" (económico, género,
António) where Brazil writes "ô"/"ê" (econômico, gênero, Antônio). A variant is kept when
the Brazilian dictionary knows it and the European one does not."""
import re
from regras_comum import dicionario, escrever_com_manuais, lista_palavras_pt

TIPO = "txt_tipo_palavra_brasileira"
# Open vowel before m/n and a vowel, in the last three syllables.
PADRAO = re.compile(r"([óé])([mn][aeiouáéíóú])")
TROCA = {"ó": "ô", "é": "ê"}


def main():
    pt = dicionario("pt_PT")
    br = dicionario("pt_BR")
    gerados = []
    for palavra in lista_palavras_pt():
        if not PADRAO.search(palavra) or palavra[0].isupper() and len(palavra) < 4:
            continue
        variante = PADRAO.sub(lambda m: TROCA[m.group(1)] + m.group(2), palavra)
        if variante == palavra or pt.conhece(variante) or not pt.conhece(palavra):
            continue
        if not br.conhece(variante) and not br.conhece(variante.capitalize()):
            continue
        gerados.append((variante.lower(), palavra, TIPO))
    # Final stressed "é" of a few nouns, written "ê" in Brazil.
    for palavra in ["bebé", "bebés", "canapé", "canapés", "puré", "purés", "guiché", "guichés",
                    "croché", "matiné", "matinés", "bidé", "bidés", "caraté", "judo"]:
        if palavra.endswith("é") or palavra.endswith("és"):
            variante = palavra.replace("é", "ê")
            if br.conhece(variante) and not pt.conhece(variante) and pt.conhece(palavra):
                gerados.append((variante, palavra, TIPO))
    gerados.sort(key=lambda r: r[0])
    n = escrever_com_manuais("regras_palavras_brasileiras", "gerar_regras_brasileiras.py", gerados)
    print("regras_palavras_brasileiras", n)


if __name__ == "__main__":
    main()
