#!/usr/bin/env python3
"""Counts the words of Brazilian everyday text in Debian packages, for the frequency cut of
gerar_regras_brasileiras.py: the pt_BR translation catalogs (gettext .mo and .po, Qt .qm through
lconvert), Tux Paint's stamp descriptions, Hedgewars' locale files, help pages (Mallard, DocBook)
and the fortunes-br cookies; and the pt (European) text of the same kinds beside it. Written: every
word that occurs twice or more, and every Brazilian-only word (the Brazilian word list holds it,
the European one lacks it) that occurs once, with its count in each variant.

  contar_palavras_brasileiras.py --saida FICHEIRO [--excluidos LISTA] DEB...

The packages named in LISTA (one a line, "#" for comments) are left out."""
import argparse
import collections
import glob
import os
import re
import subprocess
import tempfile
import xml.etree.ElementTree as ET

from gerar_corpus_catalogos import ler_mo

LCONVERT = "/usr/lib/qt6/bin/lconvert"
PALAVRA = re.compile(r"[^\W\d_]+(?:-[^\W\d_]+)*")


def ler_po(caminho):
    textos, atual, campo = [], [], None
    with open(caminho, encoding="utf-8", errors="replace") as f:
        for linha in f:
            linha = linha.strip()
            m = re.match(r'^(msgid|msgstr(?:\[\d+\])?|msgctxt|msgid_plural) "(.*)"$', linha)
            if m:
                if campo == "msgstr":
                    textos.append("".join(atual))
                campo = "msgstr" if m.group(1).startswith("msgstr") else m.group(1)
                atual = [m.group(2)]
            elif linha.startswith('"') and campo:
                atual.append(linha[1:-1])
    if campo == "msgstr":
        textos.append("".join(atual))
    return [t.replace("\\n", "\n").replace('\\"', '"') for t in textos]


def ler_qm(caminho):
    ts = subprocess.run([LCONVERT, "-i", caminho, "-of", "ts", "-o", "/dev/stdout"],
                        capture_output=True, check=False).stdout
    try:
        raiz = ET.fromstring(ts)
    except ET.ParseError:
        return []
    return ["".join(t.itertext()) for t in raiz.iter("translation")]


def ler_pagina(caminho):
    try:
        return [" ".join(e.itertext()) for e in ET.parse(caminho).getroot().iter()
                if e.tag.rsplit("}", 1)[-1] in ("p", "para", "title", "entry")]
    except (ET.ParseError, OSError):
        return []


def textos(pasta, v):
    """Every text of an unpacked package in the variant v: "pt_BR", or "pt" (European, whose
    files are named "pt" or "pt_PT")."""
    textos = []
    nomes = ["pt_BR"] if v == "pt_BR" else ["pt", "pt_PT"]
    for n in nomes:
        for caminho in glob.glob(f"{pasta}/**/{n}/LC_MESSAGES/*.mo", recursive=True):
            textos += list(ler_mo(caminho).values())
        for caminho in glob.glob(f"{pasta}/**/po/{n}.po", recursive=True):
            textos += ler_po(caminho)
        for caminho in glob.glob(f"{pasta}/**/*_{n}.qm", recursive=True):
            textos += ler_qm(caminho)
        for caminho in glob.glob(f"{pasta}/usr/share/tuxpaint/stamps/**/*.txt", recursive=True):
            with open(caminho, encoding="utf-8", errors="replace") as f:
                textos += [l.split("=", 1)[1] for l in f if l.startswith(f"{n}.utf8=")]
        for caminho in glob.glob(f"{pasta}/**/Locale/*{n}.txt", recursive=True):
            with open(caminho, encoding="utf-8", errors="replace") as f:
                textos += [l.split("=", 1)[1] for l in f if "=" in l]
        for caminho in glob.glob(f"{pasta}/**/Locale/{n}.lua", recursive=True):
            with open(caminho, encoding="utf-8", errors="replace") as f:
                textos += re.findall(r'\]\s*=\s*"((?:[^"\\]|\\.)*)"', f.read())
        for caminho in (glob.glob(f"{pasta}/usr/share/help/{n}/**/*.page", recursive=True) +
                        glob.glob(f"{pasta}/usr/share/doc/HTML/{n}/**/*.docbook",
                                  recursive=True)):
            textos += ler_pagina(caminho)
    if v == "pt_BR":
        for caminho in glob.glob(f"{pasta}/usr/share/games/fortunes/*"):
            if not caminho.endswith(".dat") and os.path.isfile(caminho):
                with open(caminho, encoding="utf-8", errors="replace") as f:
                    textos.append(f.read())
    return textos


def pacote(deb):
    return subprocess.run(["dpkg-deb", "-f", deb, "Package"], capture_output=True, text=True,
                          check=True).stdout.strip()


def main():
    a = argparse.ArgumentParser()
    a.add_argument("--saida", required=True)
    a.add_argument("--excluidos")
    a.add_argument("debs", nargs="+")
    args = a.parse_args()
    fora = set()
    if args.excluidos:
        with open(args.excluidos, encoding="utf-8") as f:
            fora = {l.strip().lower() for l in f if l.strip() and not l.startswith("#")}
    contagem = {"pt_BR": collections.Counter(), "pt": collections.Counter()}
    usados = []
    for deb in sorted(args.debs):
        nome = pacote(deb)
        if nome.lower() in fora:
            continue
        with tempfile.TemporaryDirectory() as pasta:
            subprocess.run(f"dpkg-deb --fsys-tarfile '{deb}' | tar -x -C '{pasta}'", shell=True,
                           check=True)
            por_variante = {v: textos(pasta, v) for v in contagem}
        if any(por_variante.values()):
            usados.append(nome)
        for v, lista in por_variante.items():
            for t in lista:
                contagem[v].update(p.lower() for p in PALAVRA.findall(t))
    with open("/usr/share/dict/brazilian", encoding="utf-8") as f:
        brasileiras = {l.strip() for l in f}
    with open("/usr/share/dict/portuguese", encoding="utf-8") as f:
        europeias = {l.strip().lower() for l in f}
    br, pt = contagem["pt_BR"], contagem["pt"]
    linhas = sorted((p, br[p], pt[p]) for p in br.keys() | pt.keys()
                    if br[p] + pt[p] >= 2 or (p in brasileiras and p not in europeias))
    with open(args.saida, "w", encoding="utf-8", newline="\n") as f:
        f.write(f"# palavra TAB pt_BR TAB pt: word counts over the text of: {' '.join(usados)}.\n")
        f.write(f"# {sum(br.values())} Brazilian and {sum(pt.values())} European words in all. "
                "Written by tools/contar_palavras_brasileiras.py.\n")
        for p, n_br, n_pt in linhas:
            f.write(f"{p}\t{n_br}\t{n_pt}\n")
    print(len(usados), "pacotes,", sum(br.values()), "+", sum(pt.values()), "palavras,",
          len(linhas), "linhas")


if __name__ == "__main__":
    main()
