#!/usr/bin/env python3
"""Appends to regras_erros_comuns_b.tsv (below its hand-written rows) the misspellings that
the sound of frequent words invites: the letters that spell the same sound in European
Portuguese swapped one at a time ("caza" for "casa", "comessar" for "começar", "xuva" for
"chuva", "jente" for "gente", "omem" for "homem"). A misspelling is kept only when neither
dictionary knows it, not even as a European acronym, so it can never be another word.
Numerals and greetings get a few more slips ("trez", "cincoenta", "obrigadu", "disculpa"),
and the greetings joined by a hyphen ("bom-dia") are corrected to their two words."""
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


NUMERAIS = """um dois três quatro cinco seis sete oito nove dez onze doze treze catorze quinze
dezasseis dezassete dezoito dezanove vinte trinta quarenta cinquenta sessenta setenta oitenta
noventa cem cento duzentos trezentos quatrocentos quinhentos seiscentos setecentos oitocentos
novecentos mil milhão milhões primeiro segundo terceiro quarto quinto sexto sétimo oitavo
nono décimo""".split()
CUMPRIMENTOS = """olá adeus obrigado obrigada desculpa desculpe parabéns boas bem-vindo
bem-vinda""".split()
# (pattern, replacement) of the further slips of numerals and greetings
TROCAS_EXTRA = [
    (r"s$", "z"),                         # três -> trez
    (r"qu(?=[ei])", "c"),                 # cinquenta -> cincenta
    (r"quen", "coen"),                    # cinquenta -> cincoenta
    (r"o$", "u"),                         # obrigado -> obrigadu
    (r"^des", "dis"),                     # desculpa -> disculpa
    (r"^c(?=[ei])", "s"),                 # cinco -> sinco
    (r"(?<=...)z", "s"),                  # catorze -> catorse (not "dez": "des" is French)
    (r"é", "e"), (r"á", "a"), (r"ê", "e"),  # parabéns -> parabens
]
# Slips that a dictionary takes for other words (rare ones), kept all the same.
ESCRITA_JUNTA = [("trez", "três"), ("onse", "onze"), ("quinse", "quinze"), ("trese", "treze"),
                 ("encima", "em cima"), ("aseguir", "a seguir"), ("apartir", "a partir"),
                 ("denovo", "de novo"), ("secalhar", "se calhar"), ("porisso", "por isso")]
# Greetings and courtesies of two words; never one the dictionaries write with a hyphen as a
# noun ("as boas-festas", "dar os bons-dias").
SAUDACOES_HIFEN = ["bom dia", "boa tarde", "boa noite", "até logo", "até amanhã", "até já",
                   "por favor", "até breve", "muito obrigado", "muito obrigada", "com licença",
                   "de nada", "bom apetite", "boa sorte", "boa viagem", "boa semana",
                   "bom trabalho", "bom descanso", "boas férias", "até sempre", "até depois",
                   "até mais", "faz favor", "muito prazer", "com certeza", "boa continuação",
                   "feliz aniversário", "feliz natal", "bom ano"]


def variantes(palavra, trocas=TROCAS):
    saida = []
    for padrao, troca in trocas:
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
    for palavra in NUMERAIS + CUMPRIMENTOS:
        for erro in variantes(palavra, TROCAS + TROCAS_EXTRA):
            if erro != palavra and not palavra_conhecida(erro):
                linhas.append((erro, palavra, TIPO))
    linhas += [(erro, certo, TIPO) for erro, certo in ESCRITA_JUNTA]
    for frase in SAUDACOES_HIFEN:
        linhas.append((frase.replace(" ", "-"), frase, TIPO))
        if frase == "por favor":
            linhas.append(("porfavor", frase, TIPO))
    n = escrever_com_manuais("regras_erros_comuns_b", "gerar_regras_ortografia.py", linhas)
    print("regras_erros_comuns_b", n)


if __name__ == "__main__":
    main()
