#!/usr/bin/env python3
"""Appends to regras_erros_comuns_b.tsv (below its hand-written rows) the misspellings that
the sound of frequent words invites: the letters that spell the same sound in European
Portuguese swapped one at a time ("caza" for "casa", "comessar" for "começar", "xuva" for
"chuva", "jente" for "gente", "omem" for "homem"). A misspelling is kept only when neither
dictionary knows it, not even as a European acronym, so it can never be another word."""
import re
from gerar_regras_ocr import PALAVRAS
from regras_comum import escrever_com_manuais, palavra_conhecida

TIPO = "txt_tipo_erro_comum"
V = "aeiouáéíóúâêôãõ"

# (pattern, replacement) applied at one place at a time
TROCAS = [
    (rf"(?<=[{V}])s(?=[{V}])", "z"),      # casa -> caza
    (rf"(?<=[{V}])z(?=[{V}])", "s"),      # fazer -> faser
    (r"ss", "s"),                         # pessoa -> pesoa
    (r"ç", "ss"),                         # começar -> comessar
    (rf"(?<=[{V}])c(?=[eéêiíi])", "ss"),  # parecer -> paresser
    (r"sc(?=[eéêiíi])", "c"),             # nascer -> nacer
    (r"(?<=[aeu]i)x|(?<=en)x|^x", "ch"),  # baixo -> baicho, enxada -> enchada
    (r"ch", "x"),                         # chuva -> xuva
    (r"g(?=[eéêií])", "j"),               # gente -> jente
    (r"j(?=[eéêií])", "g"),               # hoje -> hoge
    (r"^h", ""),                          # homem -> omem
]


def variantes(palavra):
    saida = []
    for padrao, troca in TROCAS:
        for m in re.finditer(padrao, palavra):
            saida.append(palavra[:m.start()] + troca + palavra[m.end():])
    return saida


def main():
    linhas = []
    for palavra in dict.fromkeys(PALAVRAS):
        if "-" in palavra or len(palavra) < 3:
            continue
        for erro in variantes(palavra):
            if palavra_conhecida(erro):
                continue
            linhas.append((erro, palavra, TIPO))
    n = escrever_com_manuais("regras_erros_comuns_b", "gerar_regras_ortografia.py", linhas)
    print("regras_erros_comuns_b", n)


if __name__ == "__main__":
    main()
