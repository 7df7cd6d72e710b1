#!/usr/bin/env python3
"""Builds the verdict's evaluation set in a folder of its own (regenerated, not committed):
short files (about 150 subtitles) and film-length files (1,000 to 1,600 subtitles, one source's
messages joined), each in a European and a Brazilian version, split by source package into a
tuning part and a held-apart part.

  gerar_corpus_veredicto.py --saida PASTA [--excluidos LISTA] [--descarregar] [FONTE...]

Sources: the committed evaluation files (tests/fixtures/avaliacao: film dialogue and catalog
files, whose README names each file's package) and any .deb file or locale folder given, whose
pt and pt_BR translation catalogs (/usr/share/locale) and help pages (/usr/share/help) give the
new files; the packages named in LISTA (one a line, "#" for comments) are left out. The part
of a package is fixed by a hash of its name, so a package is never in both
parts and adding sources never moves one. The same sources give short files in other languages
(their es, fr, it and gl catalogs, and the English originals of the catalogs), one per package and
language, for the verdict that names another language. Layout:
PASTA/<parte>/<comprimento>/<variante>/, with parte afinacao or apartado, comprimento curto or
filme, variante europeu, brasileiro or one of OUTROS_IDIOMAS (short files only)."""
import argparse
import hashlib
import os
import random
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

from gerar_corpus_catalogos import (RESERVADOS, SO_NOMES, ler_mo, limpar, mensagem_util, srt)

RAIZ = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
FIXTURES = os.path.join(RAIZ, "tests", "fixtures", "avaliacao")

# The binary packages of the set (Debian 12), fetched with --descarregar: catalogs and help
# pages in both variants.
PACOTES = """
atril-common audacity-data caja-common deja-dup engrampa-common eom-common galculator geary
gimp-data gnome-color-manager gnome-photos gnome-power-manager gnome-text-editor gnucash-common
gpicview gramps gthumb-data gufw homebank-data inkscape liferea-data lollypop lxpanel-data
mate-control-center-common mate-panel-common mate-power-manager-common mate-terminal-common
orca pitivi pluma-common polari remmina-common shotwell-common thunar-volman tilix-common
usermode xarchiver xfce4-dict xfce4-weather-plugin xfce4-whiskermenu-plugin digikam-data
epiphany-browser-data filezilla-common freeciv-data gnumeric-common gparted-common kcalc
kdenlive-data kmines konversation-data kstars-data ktorrent-data marble-data marco-common
mutter-common nautilus-data network-manager skrooge-common synaptic
""".split()

CURTO = 150
# Other languages: the catalog folder of each, "" for the English originals (msgid).
OUTROS_IDIOMAS = {"espanhol": "es", "frances": "fr", "italiano": "it", "galego": "gl",
                  "ingles": ""}
MINIMO_CURTO = 100
CURTOS_POR_FONTE = 4
FILME_MINIMO = 1000
FILME_MAXIMO = 1600
# Elements of a help page whose text is a paragraph (Mallard and DocBook).
PARAGRAFOS = {"p", "title", "desc", "para", "term", "entry", "td", "th"}


def parte_do_pacote(pacote):
    """"apartado" for about two packages in five, "afinacao" for the rest."""
    return "apartado" if hashlib.sha1(pacote.encode()).digest()[0] % 5 < 2 else "afinacao"


def excluidos(ficheiro):
    """The held-out packages: the catalog generator's and those of the file (one a line)."""
    nomes = {p.lower() for p in RESERVADOS}
    if ficheiro:
        with open(ficheiro, encoding="utf-8") as f:
            nomes |= {l.strip().lower() for l in f if l.strip() and not l.startswith("#")}
    return nomes


def textos_pagina(caminho):
    """The paragraphs of a help page, in order; markup inside a paragraph is kept as text."""
    try:
        raiz = ET.parse(caminho).getroot()
    except (ET.ParseError, OSError):
        return []
    textos = []

    def visitar(e, dentro):
        nome = e.tag.rsplit("}", 1)[-1]
        if nome in ("info", "credit", "license", "code", "screen", "cmd", "media"):
            return
        if nome in PARAGRAFOS and not dentro:
            texto = " ".join("".join(e.itertext()).split())
            if texto:
                textos.append(texto)
            return
        for filho in e:
            visitar(filho, dentro)

    visitar(raiz, False)
    return textos


def paginas_ajuda(raiz_ajuda):
    """Pairs (pt, pt_BR) of help paragraphs of every page held in both variants, without the
    paragraphs left in English (equal to the original's)."""
    pares = []
    pt_dir = next((os.path.join(raiz_ajuda, v) for v in ("pt", "pt_PT")
                   if os.path.isdir(os.path.join(raiz_ajuda, v))), None)
    br_dir = os.path.join(raiz_ajuda, "pt_BR")
    if not pt_dir or not os.path.isdir(br_dir):
        return pares
    for dominio in sorted(os.listdir(pt_dir)):
        for atual, _, nomes in os.walk(os.path.join(pt_dir, dominio)):
            for nome in sorted(nomes):
                if not nome.endswith((".page", ".xml")):
                    continue
                rel = os.path.relpath(os.path.join(atual, nome), pt_dir)
                br = os.path.join(br_dir, rel)
                original = os.path.join(raiz_ajuda, "C", rel)
                if not os.path.exists(br):
                    continue
                ingles = set(textos_pagina(original)) if os.path.exists(original) else set()
                pt_t = [t for t in textos_pagina(os.path.join(atual, nome)) if t not in ingles]
                br_t = [t for t in textos_pagina(br) if t not in ingles]
                if len(pt_t) == len(br_t):
                    pares += list(zip(pt_t, br_t))
    return pares


def frases(texto):
    """A long paragraph cut at its sentences, so each subtitle stays short."""
    partes = re.split(r"(?<=[.!?:])\s+", texto)
    return [p for p in partes if p]


def pares_de_ajuda(pares):
    saida = []
    for pt, br in pares:
        fp, fb = frases(pt), frases(br)
        if len(fp) != len(fb):
            fp, fb = [pt], [br]
        for a, b in zip(fp, fb):
            if len(re.findall(r"[^\W\d_]{2,}", b)) >= 2 and len(a) <= 200 and len(b) <= 200:
                saida.append((a, b))
    return saida


def pacote_do_deb(deb):
    for campo in ("Source", "Package"):
        v = subprocess.run(["dpkg-deb", "-f", deb, campo], capture_output=True,
                           text=True).stdout.strip()
        if v:
            return v.split(" ")[0]
    return os.path.basename(deb)


def pacote_instalado(caminho):
    saida = subprocess.run(["dpkg", "-S", caminho], capture_output=True, text=True).stdout
    pacote = saida.split(":")[0].strip()
    origem = subprocess.run(["dpkg-query", "-W", "-f=${source:Package}", pacote],
                            capture_output=True, text=True).stdout.strip()
    return origem or pacote or "desconhecido"


def mensagens_catalogos(raiz_locale, pacote_fixo):
    """{package: [(pt, pt_BR)]} of the catalogs of a locale folder."""
    por_pacote = {}
    pt_dir = next((os.path.join(raiz_locale, v, "LC_MESSAGES") for v in ("pt", "pt_PT")
                   if os.path.isdir(os.path.join(raiz_locale, v, "LC_MESSAGES"))), None)
    br_dir = os.path.join(raiz_locale, "pt_BR", "LC_MESSAGES")
    if not pt_dir or not os.path.isdir(br_dir):
        return por_pacote
    for nome in sorted(os.listdir(pt_dir)):
        dominio = nome[:-3]
        br_mo = os.path.join(br_dir, nome)
        if not nome.endswith(".mo") or SO_NOMES.match(dominio) or not os.path.exists(br_mo):
            continue
        pt_mo = os.path.join(pt_dir, nome)
        pacote = pacote_fixo or pacote_instalado(pt_mo)
        pt, br = ler_mo(pt_mo), ler_mo(br_mo)
        pares = [(pt[c], br[c]) for c in sorted(pt) if c in br and mensagem_util(c[1], pt[c], br[c])]
        por_pacote.setdefault(pacote, []).extend(pares)
    return por_pacote


def mensagens_outros_idiomas(raiz_locale, pacote_fixo):
    """{package: {variante: [message]}} of the other-language catalogs of a locale folder, and
    the English originals of its Portuguese catalogs."""
    por_pacote = {}
    for variante, pasta in OUTROS_IDIOMAS.items():
        dirs = [os.path.join(raiz_locale, v, "LC_MESSAGES") for v in
                ((pasta,) if pasta else ("pt", "pt_BR"))]
        dirs = [d for d in dirs if os.path.isdir(d)]
        vistos = set()
        for d in dirs:
            for nome in sorted(os.listdir(d)):
                if not nome.endswith(".mo") or SO_NOMES.match(nome[:-3]) or nome in vistos:
                    continue
                vistos.add(nome)
                mo = os.path.join(d, nome)
                pacote = pacote_fixo or pacote_instalado(mo)
                entradas = ler_mo(mo)
                textos = [c[1] if not pasta else entradas[c] for c in sorted(entradas)]
                textos = [t for t in textos if mensagem_util(t, t, t)]
                por_pacote.setdefault(pacote, {}).setdefault(variante, []).extend(textos)
    return por_pacote


def legendas(pares):
    """(European subtitles, Brazilian subtitles), the pairs shuffled the same way each run."""
    pares = list(pares)
    random.Random(len(pares)).shuffle(pares)
    saida = [(limpar(p), limpar(b)) for p, b in pares]
    saida = [(p, b) for p, b in saida if p and b]
    return saida


def escrever(pasta_saida, parte, comprimento, nome, pares):
    for variante, i in (("europeu", 0), ("brasileiro", 1)):
        pasta = os.path.join(pasta_saida, parte, comprimento, variante)
        os.makedirs(pasta, exist_ok=True)
        with open(os.path.join(pasta, nome + ".srt"), "w", encoding="utf-8", newline="") as f:
            f.write(srt([p[i] for p in pares]))


def copiar_fixtures(saida):
    """The committed files, each in the part of its package (a dialogue file is its own source)."""
    n = 0
    for variante in ("europeu", "brasileiro"):
        for nome in sorted(os.listdir(os.path.join(FIXTURES, variante))):
            destino = os.path.join(saida, parte_do_pacote("dialogo/" + nome), "curto", variante)
            os.makedirs(destino, exist_ok=True)
            shutil.copy(os.path.join(FIXTURES, variante, nome), os.path.join(destino, nome))
            n += 1
    with open(os.path.join(FIXTURES, "catalogos", "README.md"), encoding="utf-8") as f:
        pacotes = {m.group(1): m.group(2) for m in
                   re.finditer(r"^\| (\S+\.srt) \| ([^|]+) \|", f.read(), re.M)}
    for nome, pacote in pacotes.items():
        # A file of several small catalogs goes by its first package.
        parte = parte_do_pacote(pacote.split(",")[0].strip())
        for variante in ("europeu", "brasileiro"):
            destino = os.path.join(saida, parte, "curto", variante)
            os.makedirs(destino, exist_ok=True)
            shutil.copy(os.path.join(FIXTURES, "catalogos", variante, nome),
                        os.path.join(destino, nome))
            n += 1
    return n


def escrever_outro(pasta_saida, parte, variante, nome, textos):
    textos = list(dict.fromkeys(textos))
    random.Random(len(textos)).shuffle(textos)
    linhas = [l for l in (limpar(t) for t in textos) if l][:CURTO]
    if len(linhas) < MINIMO_CURTO:
        return 0
    pasta = os.path.join(pasta_saida, parte, "curto", variante)
    os.makedirs(pasta, exist_ok=True)
    with open(os.path.join(pasta, nome + ".srt"), "w", encoding="utf-8", newline="") as f:
        f.write(srt(linhas))
    return 1


def main():
    argumentos = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    argumentos.add_argument("--saida", required=True)
    argumentos.add_argument("--excluidos", help="held-out packages, one a line")
    argumentos.add_argument("--descarregar", action="store_true",
                            help="apt-get download the packages of the set and add them")
    argumentos.add_argument("fontes", nargs="*")
    a = argumentos.parse_args()
    if os.path.isdir(a.saida):
        shutil.rmtree(a.saida)
    fora = excluidos(a.excluidos)
    n = copiar_fixtures(a.saida)

    por_pacote = {}
    outros = {}
    with tempfile.TemporaryDirectory() as temporaria:
        fontes = list(a.fontes)
        if a.descarregar:
            debs = os.path.join(temporaria, "debs")
            os.makedirs(debs)
            subprocess.run(["apt-get", "download"] + PACOTES, cwd=debs, check=True)
            fontes += sorted(os.path.join(debs, n) for n in os.listdir(debs))
        for i, fonte in enumerate(fontes):
            if fonte.endswith(".deb"):
                pasta = os.path.join(temporaria, str(i))
                os.makedirs(pasta)
                subprocess.run(["dpkg-deb", "-x", fonte, pasta], check=True)
                pacote = pacote_do_deb(fonte)
                locale = os.path.join(pasta, "usr", "share", "locale")
                ajuda = os.path.join(pasta, "usr", "share", "help")
            else:
                pacote, locale, ajuda = None, fonte, None
            for p, pares in mensagens_catalogos(locale, pacote).items():
                por_pacote.setdefault(p, []).extend(pares)
            for p, idiomas in mensagens_outros_idiomas(locale, pacote).items():
                for variante, textos in idiomas.items():
                    outros.setdefault(p, {}).setdefault(variante, []).extend(textos)
            if ajuda and os.path.isdir(ajuda):
                por_pacote.setdefault(pacote, []).extend(pares_de_ajuda(paginas_ajuda(ajuda)))

    resumo = []
    for pacote in sorted(por_pacote):
        if pacote.lower() in fora:
            continue
        subtitulos = legendas(dict.fromkeys(por_pacote[pacote]))
        parte = parte_do_pacote(pacote)
        base = re.sub(r"[^a-z0-9]+", "_", pacote.lower()).strip("_")
        curtos = 0
        for k in range(CURTOS_POR_FONTE):
            bloco = subtitulos[k * CURTO:(k + 1) * CURTO]
            if len(bloco) >= MINIMO_CURTO:
                escrever(a.saida, parte, "curto", f"{base}_{k + 1}", bloco)
                curtos += 1
        filme = len(subtitulos) >= FILME_MINIMO
        if filme:
            escrever(a.saida, parte, "filme", f"{base}_filme", subtitulos[:FILME_MAXIMO])
        resumo.append(f"{parte}\t{pacote}\t{len(subtitulos)}\t{curtos}\t{int(filme)}")
        n += 2 * (curtos + filme)
    for pacote in sorted(outros):
        if pacote.lower() in fora:
            continue
        base = re.sub(r"[^a-z0-9]+", "_", pacote.lower()).strip("_")
        for variante, textos in sorted(outros[pacote].items()):
            n += escrever_outro(a.saida, parte_do_pacote(pacote), variante, base, textos)
    with open(os.path.join(a.saida, "fontes.tsv"), "w", encoding="utf-8") as f:
        f.write("parte\tpacote\tlegendas\tcurtos\tfilme\n" + "\n".join(resumo) + "\n")
    print(n, "ficheiros", file=sys.stderr)


if __name__ == "__main__":
    main()
