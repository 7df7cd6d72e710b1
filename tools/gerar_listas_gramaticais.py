#!/usr/bin/env python3
"""Generates the word lists the common-error detectors consult, one word a line, in lower case,
from the European word list (wportuguese) read through the European dictionary's morphology
(hunspell-pt-pt's analysis of each word):

- nomes.tsv: the words with a noun or adjective reading and no finite verb reading but a first
  person of the present ("mulher", "colegas", "namorada", "recluso", "aviso"; not "era"): after
  "ex", "vice", "pré" or "pós" such a word is the second element of a compound ("ex mulher" for
  "ex-mulher", "pré escolar" for "pré-escolar");
- nomes_masculinos.tsv: masculine singular nouns that are no adjective and no verb but a
  participle or a first person ("exemplo", "resultado", "jeito"; not "feito", "comum"): after a
  determiner, "mal" or "bem" before one is "mau" or "bom" ("um mal exemplo");
- compostos_hifen.tsv: the compounds that Bases XV and XVI of the 1990 agreement write with a
  hyphen after ex-, vice-, pré-, pós-, pró-, recém-, além-, aquém-, sem-, and bem-/mal- before a
  vowel or "h", as the European and Brazilian dictionaries list them ("recém-nascido",
  "sem-abrigo", "mal-humorado"), whose second element the European word list holds, with its
  plural and feminine; bem-/mal- only before a participle or "estar" (the rest are names of
  diseases or Brazilian words), pró- not before a masculine noun ("pró" is also "para o");
- nomes_verbais.tsv: the nouns that are also a finite verb form ("reforma", "volta", "jogo"):
  after a determiner and "pré", "pós" or "pró", such a word is the compound's noun ("na pré
  reforma");
- compostos_adjectivo.tsv: those bem-/mal- compounds whose second element is no verb form
  ("mal-humorado", "bem-intencionado"; not "mal-educado", of "educar"): written apart, the
  words read as a compound whatever stands before them;
- verbos_modo.tsv: the finite forms of the verbs that take a manner
  adverb and no predicative adjective (not "ser", "estar", "ficar", "parecer", "achar"...),
  with no reading of another class ("correu", "cheira", "dormiste"; not "porta", "fala"):
  "mau" or "bom" after one stands for "mal" or "bem", and "mau" before one for "mal" ("as
  soon as").
"""
import ctypes
import re

from regras_comum import dicionario, escrever_lista, lista_palavras_pt

# Verbs a predicative adjective follows ("está bom", "acho mau", "saiu bom"), auxiliaries and
# modals: "bom" and "mau" after them are adjectives.
COPULAS = {"ser", "estar", "ficar", "parecer", "andar", "continuar", "permanecer", "tornar",
           "achar", "considerar", "julgar", "sair", "nascer", "voltar", "vir", "ter",
           "haver", "poder", "dever", "querer", "chamar", "manter", "deixar", "encontrar"}

PREFIXOS = ["ex", "vice", "pré", "pós", "pró", "recém", "além", "aquém", "sem", "bem", "mal"]

_lib = ctypes.CDLL("libhunspell-1.7.so.0")
_lib.Hunspell_create.restype = ctypes.c_void_p
_lib.Hunspell_create.argtypes = [ctypes.c_char_p, ctypes.c_char_p]
_Lista = ctypes.POINTER(ctypes.c_char_p)
_lib.Hunspell_analyze.argtypes = [ctypes.c_void_p, ctypes.POINTER(_Lista), ctypes.c_char_p]
_lib.Hunspell_free_list.argtypes = [ctypes.c_void_p, ctypes.POINTER(_Lista), ctypes.c_int]


class Morfologia:
    """The readings of a word in a hunspell dictionary: (category, gender, number, tense,
    person) each, from the dictionary's "[CAT=..,G=..,N=..]" fields and their "+..." changes."""

    def __init__(self, lingua="pt_PT"):
        base = f"/usr/share/hunspell/{lingua}"
        self._h = _lib.Hunspell_create(f"{base}.aff".encode(), f"{base}.dic".encode())
        self._cache = {}

    def leituras(self, palavra):
        if palavra in self._cache:
            return self._cache[palavra]
        lista = _Lista()
        n = _lib.Hunspell_analyze(self._h, ctypes.byref(lista), palavra.encode())
        textos = [lista[i].decode() for i in range(n)]
        _lib.Hunspell_free_list(self._h, ctypes.byref(lista), n)
        r = []
        for t in textos:
            campos = {"st": t.split()[0][3:] if t.split() and t.split()[0].startswith("st:") else ""}
            # An irregular form names its verb apart: "st:sabe [$saber$CAT=v...]".
            lema = re.search(r"\[\$([^$]+)\$", t)
            campos["lema"] = lema.group(1) if lema else campos["st"]
            # The lemma's fields first, then the form's ("[$ser$CAT=v,...$P=3,...]", "+G=f").
            for chave, valor in re.findall(r"(CAT|G|N|T|P)=(\w+)", t):
                campos[chave] = valor
            r.append(campos)
        self._cache[palavra] = r
        return r


def finita(leitura):
    return leitura.get("CAT") == "v" and leitura.get("T") not in ("inf", "ppa", "g")


def finita_nao_primeira(leitura):
    """A finite reading other than the first person of the present ("parto", "aviso" are also
    nouns, and no first person follows a preposition or a determiner)."""
    return finita(leitura) and not (leitura.get("T") == "p" and leitura.get("P") == "1")


def nome(m, palavra):
    """A noun or adjective reading and no finite verb reading but a first person of the
    present."""
    ls = m.leituras(palavra)
    return (any(l.get("CAT") in ("nc", "a_nc", "adj") for l in ls)
            and not any(finita_nao_primeira(l) for l in ls))


def nome_masculino(m, palavra):
    """Only masculine singular noun readings, participles and first persons of the present."""
    ls = m.leituras(palavra)
    if not any(l.get("CAT") == "nc" and l.get("G") == "m" and l.get("N", "s") == "s" for l in ls):
        return False
    for l in ls:
        if l.get("CAT") == "nc" and l.get("G") == "m" and l.get("N", "s") == "s":
            continue
        if l.get("CAT") == "v" and (l.get("T") == "ppa" or (l.get("T") == "p" and l.get("P") == "1")):
            continue
        return False
    return True


def flexoes(m, x, conjunto):
    """x with the plural and feminine forms the word list holds as forms of x."""
    formas = [x, x + "s", x + "es"]
    if x.endswith("o"):
        formas += [x[:-1] + "a", x[:-1] + "os", x[:-1] + "as"]
    if x.endswith("ão"):
        formas += [x[:-2] + "ões", x[:-2] + "ães", x[:-2] + "ãos"]
    if x.endswith("l"):
        formas += [x[:-1] + "is"]
    # A form of the same word: "educadas" (of "educar", as "educado" is), never "tetas" for
    # "teto".
    lemas = {x} | {l["st"] for l in m.leituras(x) if not finita(l)}
    return [f for f in dict.fromkeys(formas)
            if f == x or (f in conjunto
                           and any(l["st"] in lemas and not finita(l) for l in m.leituras(f)))]


def compostos(m, conjunto, masculinos):
    pares = set()
    europeus = set()  # entries of the European dictionary itself ("vice-versa")
    for lingua in ["pt_PT", "pt_BR"]:
        with open(f"/usr/share/hunspell/{lingua}.dic", encoding="utf-8") as f:
            for linha in f:
                palavra = linha.split("\t")[0].split("/")[0].strip()
                prefixo, _, x = palavra.partition("-")
                if prefixo in PREFIXOS and x and "-" not in x and x == x.lower():
                     pares.add((prefixo, x))
                     if lingua == "pt_PT":
                         europeus.add((prefixo, x))
    pt = dicionario("pt_PT")
    r = []
    for prefixo, x in sorted(pares):
        if x not in conjunto or len(x) < 3 or not pt.conhece(x):
            continue
        if prefixo in ("bem", "mal"):
            if x[0] not in "aeiouáéíóúâêôh" or not (x == "estar" or x.endswith(("ado", "ido"))):
                continue
        if prefixo == "pró" and x in masculinos:
            continue
        # "além era", "sem segundo": a verb form or a word of its own after the prefix, unless
        # the European dictionary lists the compound ("vice-versa").
        if (prefixo != "recém" and (prefixo, x) not in europeus
                and any(finita_nao_primeira(l) for l in m.leituras(x))):
            continue
        if prefixo in ("além", "aquém", "sem") and not nome(m, x):
            continue
        r += [f"{prefixo}-{f}" for f in flexoes(m, x, conjunto) if pt.conhece(f)]
    return sorted(set(r))


def nome_verbal(m, palavra):
    """A common-noun reading and a finite verb reading."""
    ls = m.leituras(palavra)
    return any(l.get("CAT") == "nc" for l in ls) and any(finita(l) for l in ls)


def compostos_adjectivo(m, compostos_lista):
    """The bem-/mal- compounds whose second element has no verb reading."""
    r = []
    for c in compostos_lista:
        prefixo, _, x = c.partition("-")
        if prefixo in ("bem", "mal") and x != "estar" and m.leituras(x) and not any(
                l.get("CAT") == "v" for l in m.leituras(x)):
            r.append(c)
    return r


def verbos_modo(m, palavras):
    """The present, past and imperfect of the indicative of every verb outside COPULAS, where
    every reading of the word is a finite verb outside COPULAS."""
    r = []
    for p in palavras:
        if "-" in p:
            continue
        ls = m.leituras(p)
        if (ls and all(finita(l) and l["lema"] not in COPULAS for l in ls)
                and any(l.get("T") in ("p", "pp", "pi") for l in ls)):
            r.append(p)
    return sorted(r)


def main():
    m = Morfologia()
    palavras = [p for p in dict.fromkeys(lista_palavras_pt()) if p == p.lower()]
    conjunto = set(palavras)
    masculinos = sorted(p for p in palavras if "-" not in p and nome_masculino(m, p))
    nomes = sorted(p for p in palavras if "-" not in p and nome(m, p))
    escrever_lista("nomes", "words with a noun or adjective reading and no finite verb reading.",
                   nomes)
    escrever_lista("nomes_masculinos", "masculine singular nouns, no adjective nor verb.",
                   masculinos)
    escrever_lista("nomes_verbais", "nouns that are also a finite verb form.",
                   sorted(p for p in palavras if "-" not in p and nome_verbal(m, p)))
    hifen = compostos(m, conjunto, set(masculinos))
    escrever_lista("compostos_hifen",
                   "compounds written with a hyphen after a prefix of the agreement.",
                   hifen)
    escrever_lista("compostos_adjectivo",
                   "bem-/mal- compounds whose second element is no verb form.",
                   compostos_adjectivo(m, hifen))
    escrever_lista("verbos_modo", "finite forms of verbs that take a manner adverb.",
                   verbos_modo(m, palavras))


if __name__ == "__main__":
    main()
