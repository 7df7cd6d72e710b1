#!/usr/bin/env python3
"""Generates regras_ao.tsv: pre-1990 European spellings (acção, direcção, óptimo, adopção)
to the spellings European Portuguese uses today (ação, direção, ótimo, adoção). Each family
is a pair of stems; every word of the European word list that starts with the new stem (or,
for a family given as whole words, every listed word with its plural and feminine) gives one
rule, kept only when the old form is unknown to the current European dictionary.
Consonants that are still pronounced stay (facto, contacto, pacto, secção, ficção).
A hyphen after a prefix ending in a vowel fell before "r" and "s", which double
(contra-regra -> contrarregra, ultra-som -> ultrassom): every word of the European word list
made of such a prefix, the doubled letter and a word of the list gives one rule, finite verb
forms left out.
Month names lost their capital: a capitalised month after a word that cannot end a sentence
("5 de Março", "em Março", "até Março") gives a rule that keeps its capitals, so it matches
only the capitalised month; a month that starts a sentence is never one of them."""
import os

from gerar_listas_gramaticais import Morfologia, finita
from regras_comum import PASTA_TABELAS, dicionario, escrever_tabela, lista_palavras_pt

TIPO = "txt_tipo_ao"

# new stem -> old stem; every word of the word list that begins with the new stem.
PREFIXOS = {
    "ativ": "activ", "inativ": "inactiv", "reativ": "reactiv", "radioativ": "radioactiv",
    "interativ": "interactiv", "retroativ": "retroactiv", "desativ": "desactiv",
    "atual": "actual", "desatualiz": "desactualiz", "afet": "afect", "arquitet": "arquitect",
    "coleç": "colecç", "colecion": "coleccion", "coletiv": "colectiv", "dialet": "dialect",
    "didát": "didáct", "direç": "direcç", "diret": "direct", "indiret": "indirect",
    "efetiv": "efectiv", "efetu": "efectu", "elétric": "eléctric", "eletr": "electr",
    "espetác": "espectác", "exat": "exact", "inexat": "inexact", "fatur": "factur",
    "infeç": "infecç", "infet": "infect", "desinfet": "desinfect", "inspet": "inspect",
    "inspeç": "inspecç", "objet": "object", "objeç": "objecç", "perspetiv": "perspectiv",
    "projet": "project", "proteç": "protecç", "respetiv": "respectiv", "seleç": "selecç",
    "selecion": "seleccion", "trajet": "traject", "ótim": "óptim", "otimi": "optimi", "ótic": "óptic",
    "adot": "adopt", "batiz": "baptiz", "batism": "baptism",
    "receç": "recepç", "rececion": "recepcion", "recetiv": "receptiv", "conceç": "concepç",
    "deceç": "decepç", "dececion": "decepcion", "perentóri": "peremptóri", "aspet": "aspect",
    "letiv": "lectiv", "detet": "detect", "adjetiv": "adjectiv", "injet": "inject",
    "injeç": "injecç", "noturn": "nocturn", "abstrat": "abstract", "retrospetiv": "retrospectiv",
    "acion": "accion", "reacionári": "reaccionári", "cétic": "céptic", "cetic": "ceptic",
    "excecion": "excepcion", "espetacul": "espectacul", "reflet": "reflect", "datil": "dactil",
    "fratur": "fractur", "interseç": "intersecç", "vetor": "vector", "dialétic": "dialéctic",
    "eclétic": "ecléctic", "projeç": "projecç", "concetu": "conceptu", "intercet": "intercept",
    "perceç": "percepç", "percetív": "perceptív", "impercetív": "imperceptív",
    "recetácul": "receptácul", "suscetív": "susceptív", "suscetib": "susceptib", "abjet": "abject",
    "deteç": "detecç", "direcion": "direccion", "inspecion": "inspeccion", "lecion": "leccion",
    "perfecion": "perfeccion", "predileç": "predilecç", "redator": "redactor", "seletiv": "selectiv",
    "subjetiv": "subjectiv", "trator": "tractor", "conjetur": "conjectur", "aceç": "acepç",
    "precetor": "preceptor",
}
# new word -> old word, with their plurals and feminines where the word list has them.
PALAVRAS = {
    "ação": "acção", "adoção": "adopção", "reação": "reacção", "transação": "transacção", "fração": "fracção",
    "redação": "redacção", "interação": "interacção", "coação": "coacção", "inação": "inacção",
    "retroação": "retroacção", "tração": "tracção", "atração": "atracção",
    "contração": "contracção", "subtração": "subtracção", "extração": "extracção",
    "abstração": "abstracção", "distração": "distracção", "retração": "retracção",
    "refração": "refracção", "infração": "infracção", "correção": "correcção",
    "ator": "actor", "atores": "actores", "atriz": "actriz", "atrizes": "actrizes",
    "ato": "acto", "atos": "actos", "atuar": "actuar", "atuação": "actuação",
    "atuante": "actuante", "correto": "correcto", "corretamente": "correctamente",
    "incorreto": "incorrecto", "incorretamente": "incorrectamente", "corretor": "corrector",
    "espetador": "espectador", "exceção": "excepção", "exceto": "excepto",
    "excetuar": "exceptuar", "protetor": "protector",
    "reator": "reactor", "setor": "sector", "setorial": "sectorial", "teto": "tecto",
    "recetor": "receptor", "recetora": "receptora", "cetro": "ceptro", "Egito": "Egipto",
    "tato": "tacto", "olfato": "olfacto", "intato": "intacto", "prospeto": "prospecto",
    "fação": "facção", "assunção": "assumpção", "projétil": "projéctil",
    "batistério": "baptistério",
}
FEMININOS = {"correto", "incorreto", "intato", "recetor", "protetor", "espetador", "ator"}
FORMAS_ATUAR = ["atuo", "atuas", "atua", "atuamos", "atuam", "atuei", "atuou", "atuaram",
                "atuava", "atuavam", "atuado", "atuada", "atuando", "atuações", "atuantes"]


MESES = """janeiro fevereiro março abril maio junho julho agosto setembro outubro novembro
dezembro""".split()
# Words after which a month is inside a sentence.
ANTES_MES = ["de", "em", "até", "desde", "para", "e", "a", "ou", "entre", "durante", "próximo",
             "último", "neste", "este", "todo", "cada", "após"]


def meses_maiusculos():
    """("de Março", "de março") for every month and every word of ANTES_MES, that word also
    with a capital ("Em Março" -> "Em março")."""
    return [(f"{a} {mes.capitalize()}", f"{a} {mes}", TIPO)
            for mes in MESES for antes in ANTES_MES for a in (antes, antes.capitalize())]


# Prefixes ending in a vowel that the pre-1990 spelling joined with a hyphen before "r" and "s".
PREFIXOS_HIFEN = """aero agro anti arqui auto bio contra eletro extra foto geo hidro infra intra macro
maxi mega micro mini multi neo proto pseudo radio retro semi sobre socio supra tele
ultra""".split()


def hifens_caidos(palavras):
    """(contra-regra, contrarregra) for each word of the list made of a prefix of PREFIXOS_HIFEN,
    a doubled "r" or "s" and a word of the list; finite verb forms, and words the European
    dictionary cannot analyse, are left out."""
    conjunto = set(palavras)
    ja_escritos = set()
    with open(os.path.join(PASTA_TABELAS, "regras_ao_b.tsv"), encoding="utf-8") as f:
        ja_escritos = {l.split("\t")[0] for l in f if l.strip() and not l.startswith("#")}
    m = Morfologia()
    pares = []
    for p in palavras:
        if p != p.lower():
            continue
        for prefixo in PREFIXOS_HIFEN:
            n = len(prefixo)
            if (p.startswith(prefixo) and len(p) > n + 3 and p[n] in "rs" and p[n + 1] == p[n]
                    and p[n + 1:] in conjunto):
                antigo = f"{prefixo}-{p[n + 1:]}"
                leituras = m.leituras(p)
                if antigo not in ja_escritos and leituras and not any(finita(l) for l in leituras):
                    pares.append((antigo, p, TIPO))
    return pares


def main():
    pt = dicionario("pt_PT")
    palavras = lista_palavras_pt()
    conjunto = set(palavras)
    pares = []
    for novo, antigo in PREFIXOS.items():
        if novo == antigo:
            continue
        for p in palavras:
            if p.startswith(novo):
                pares.append((antigo + p[len(novo):], p))
    for novo, antigo in PALAVRAS.items():
        if novo == antigo:
            continue
        pares.append((antigo, novo))
        for suf in ["s", "es"]:
            if novo + suf in conjunto:
                pares.append((antigo + suf, novo + suf))
        if novo.endswith("ção") and novo[:-3] + "ções" in conjunto:
            pares.append((antigo[:-3] + "ções", novo[:-3] + "ções"))
        if novo in FEMININOS and novo.endswith("o"):
            pares += [(antigo[:-1] + s, novo[:-1] + s) for s in ["a", "os", "as"]
                      if novo[:-1] + s in conjunto]
        elif novo in FEMININOS:
            pares += [(antigo + s, novo + s) for s in ["a", "as"] if novo + s in conjunto]
    for f in FORMAS_ATUAR:
        pares.append(("act" + f[2:], f))
    linhas = []
    for antigo, novo in pares:
        if pt.conhece(antigo) or not pt.conhece(novo):
            continue
        linhas.append((antigo.lower(), novo, TIPO))
    linhas += hifens_caidos(palavras)
    linhas.sort(key=lambda r: r[0])
    meses = meses_maiusculos()
    n = escrever_tabela("regras_ao", ["Generated by tools/gerar_regras_ao.py; edit the script, not this file."],
                        linhas + meses, maiusculas=meses)
    print("regras_ao", n)


if __name__ == "__main__":
    main()
