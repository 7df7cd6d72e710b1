#!/usr/bin/env python3
"""Generates marcas_europeias.tsv: words only European Portuguese writes, the evidence that
weighs against a handful of Brazilian findings in the verdict. One word a line, in lower case.

- Spellings of the agreement that differ between the variants: a word of the European word
  list (wportuguese) that the Brazilian one (wbrazilian) lacks, whose Brazilian counterpart by
  a regular correspondence the Brazilian list holds: an open "ó"/"é" before "m"/"n" where
  Brazil writes "ô"/"ê" (económico, género), a "c" or "p" that one variant writes and the
  other drops (facto/fato, receção/recepção);
- the pre-1990 European spellings of regras_ao (acção, actual, óptimo): Brazil dropped those
  consonants long before;
- European vocabulary: the one-word European suggestions of the Brazilian-words table that the
  European list holds and the Brazilian one lacks, and the reviewed words below.
The Brazilian hunspell dictionary accepts many European forms (ficheiro, facto), so a word's
absence is taken from the Brazilian word list; the European dictionary confirms each word.
No marker is a word Brazilian text writes too:
- an English word (vector, director): technical text keeps English words;
- a word Debian's Brazilian catalogs write at a quarter or more of the European catalogs' rate
  (tools/dados/frequencias_catalogos.tsv);
- a spelling whose counterpart is another European word (copta/cota, críptico/crítico);
- a spelling without a "c" or "p" that Portugal also writes with it, and that the Brazilian
  dictionary accepts as it stands (interseção/intersecção): Brazil writes both there too."""
import os
import re

from regras_comum import PASTA_TABELAS, dicionario, escrever_lista, ler_manuais, lista_palavras_pt

FREQUENCIAS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "dados",
                           "frequencias_catalogos.tsv")
# A word is no marker when the Brazilian catalogs write it at this share of the European rate.
PARTE_BRASILEIRA = 0.25
# European catalogs' count that confirms a spelling as European whatever else it spells.
CONFIRMACAO = 3

# Reviewed everyday European words that Brazilian text does not use in any sense (so not
# "equipa", a form of "equipar" there, nor "comboio", "fixe", "miúdo").
VOCABULARIO = """
autocarro autocarros telemóvel telemóveis frigorífico frigoríficos pequeno-almoço ecrã ecrãs
ficheiro ficheiros utilizador utilizadores utilizadora utilizadoras chávena chávenas
montra montras portagem portagens registo registos registar registado registada registados
registadas registei registou guarda-redes porreiro casa-de-banho
""".split()

# Suggestions that Brazilian text writes too.
COMUNS = {"caramba", "espetacular", "bife"}

PADRAO_ABERTA = re.compile(r"([óé])([mn][aeiouáéíóú])")
TROCA = {"ó": "ô", "é": "ê"}


def contrapartes(palavra, europeias, br, confirmada):
    """The Brazilian spellings a European word may have by the regular correspondences. Unless
    the European catalogs confirm the word (confirmada), a "c" or "p" one variant drops counts
    only when it leaves no other European word, and, where Portugal writes the word both ways,
    only when the Brazilian dictionary refuses the form without it."""
    formas = {PADRAO_ABERTA.sub(lambda m: TROCA[m.group(1)] + m.group(2), palavra)}
    for m in re.finditer(r"[cp](?=[çt])", palavra):
        sem = palavra[:m.start()] + palavra[m.end():]
        if confirmada or sem not in europeias:
            formas.add(sem)
    for m in re.finditer(r"(?<=[aeiouáéíóú])(?=[çt])", palavra):
        for c in "cp":
            com = palavra[:m.start()] + c + palavra[m.start():]
            if confirmada or com not in europeias or not br.conhece(palavra):
                formas.add(com)
    formas.discard(palavra)
    return formas


def frequencias():
    """(word -> (Brazilian count, European count)), and the two totals."""
    contagens = {}
    totais = [0, 0]
    with open(FREQUENCIAS, encoding="utf-8") as f:
        for linha in f:
            if linha.startswith("#"):
                continue
            palavra, br, pt = linha.rstrip("\n").split("\t")
            contagens[palavra] = (int(br), int(pt))
            totais[0] += int(br)
            totais[1] += int(pt)
    return contagens, totais


def escritas_no_brasil(contagens, totais):
    """Words the Brazilian catalogs write at PARTE_BRASILEIRA or more of the European rate."""
    return {p for p, (br, pt) in contagens.items()
            if br > 0 and br * totais[1] >= PARTE_BRASILEIRA * pt * totais[0]}


def confirmadas(contagens):
    """Words the European catalogs write CONFIRMACAO times or more and the Brazilian ones never."""
    return {p for p, (br, pt) in contagens.items() if br == 0 and pt >= CONFIRMACAO}


def antigas_ao():
    """The one-word pre-1990 spellings of regras_ao that the agreement changed by dropping a "c"
    or a "p" (acção, óptimo); its hyphens before "r" or "s" (anti-social) Brazil wrote too."""
    antigas = []
    with open(os.path.join(PASTA_TABELAS, "regras_ao.tsv"), encoding="utf-8") as f:
        for linha in f:
            campos = linha.split("\t")
            if linha.startswith("#") or len(campos) < 2 or " " in campos[0]:
                continue
            if re.sub(r"[cp](?=[cçt])", "", campos[0]) == campos[1]:
                antigas.append(campos[0])
    return antigas


def sugestoes_brasileiras():
    """The one-word alternatives of the hand-written suggestions of the Brazilian-words table."""
    palavras = []
    for linha in ler_manuais("regras_palavras_brasileiras"):
        campos = linha.split("\t")
        if linha.startswith("#") or len(campos) < 2:
            continue
        palavras += [a for a in campos[1].split(", ") if " " not in a]
    return palavras


def lista_brasileira():
    """The Brazilian word list of the wbrazilian package, in lower case."""
    with open("/usr/share/dict/brazilian", encoding="utf-8") as f:
        return {linha.strip().lower() for linha in f if linha.strip()}


def lista_inglesa():
    """English words (wamerican): a catalog keeps some untranslated."""
    with open("/usr/share/dict/american-english", encoding="utf-8") as f:
        return {linha.strip().lower() for linha in f}


def main():
    pt = dicionario("pt_PT")
    br = dicionario("pt_BR")
    brasileiras = lista_brasileira()
    inglesas = lista_inglesa()
    europeias = {p for p in lista_palavras_pt() if not p[0].isupper()}
    contagens, totais = frequencias()
    europeias_confirmadas = confirmadas(contagens)
    marcas = set()
    for palavra in europeias - brasileiras - inglesas:
        if len(palavra) > 4 and pt.conhece(palavra) and any(
                c in brasileiras for c in contrapartes(palavra, europeias, br,
                                                      palavra in europeias_confirmadas)):
            marcas.add(palavra)
    for antiga in antigas_ao():
        if antiga.lower() not in brasileiras:
            marcas.add(antiga.lower())
    for palavra in sugestoes_brasileiras():
        if (palavra in europeias and palavra not in brasileiras and palavra not in COMUNS
                and pt.conhece(palavra)):
            marcas.add(palavra)
    marcas.update(VOCABULARIO)
    marcas -= inglesas | escritas_no_brasil(contagens, totais)
    escrever_lista("marcas_europeias", "words only European Portuguese writes.", sorted(marcas))


if __name__ == "__main__":
    main()
