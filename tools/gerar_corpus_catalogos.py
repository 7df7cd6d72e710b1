#!/usr/bin/env python3
"""Turns the European (pt) and Brazilian (pt_BR) translation catalogs of Debian packages into
pairs of SubRip files for the evaluation set: the same messages, one file per variant.

Sources are .deb files (taken apart with dpkg-deb) or locale folders of this machine
(/usr/share/locale); each catalog is named by its source package in the README it writes.
The catalogs of the packages in RESERVADOS are held out and never used.

  gerar_corpus_catalogos.py --saida tests/fixtures/avaliacao/catalogos FONTE...
"""
import argparse
import os
import random
import re
import subprocess
import sys
import tempfile

# Held out: their catalogs are kept for a later evaluation.
RESERVADOS = {
    "pam", "linux-pam", "packagekit", "adduser", "appstream", "apt", "at-spi2-core", "bash",
    "coreutils", "diffutils", "dpkg", "findutils", "gdk-pixbuf", "gettext", "glib2.0", "grep",
    "gsettings-desktop-schemas", "gtk+2.0", "gtk+3.0", "hunspell", "glibc", "libc", "make",
    "make-dfsg", "man-db", "psmisc", "python-apt", "sed", "shadow", "shared-mime-info",
    "software-properties", "systemd", "tar", "wget", "xkeyboard-config", "xz-utils",
}
# Catalogs of names (countries, languages, places, time zones, characters): no sentences.
SO_NOMES = re.compile(r"^(iso_|libgweather|gucharmap|.*timezones)")

ENTRADAS_POR_FICHEIRO = 150
MINIMO_ENTRADAS = 100
FICHEIROS_POR_CATALOGO = 3
CARACTERES_POR_LINHA = 42
MAXIMO_CARACTERES = 160


def ler_mo(caminho):
    """{(contexto, msgid): msgstr} of a compiled catalog, through msgunfmt; a plural message
    gives its singular."""
    po = subprocess.run(["msgunfmt", "--no-wrap", caminho], check=True, capture_output=True,
                        text=True).stdout
    entradas = {}
    campo, atual = None, {}
    for linha in po.splitlines() + [""]:
        m = re.match(r'^(msgctxt|msgid|msgid_plural|msgstr(?:\[\d+\])?) "(.*)"$', linha)
        if m:
            campo = "msgstr" if m.group(1) == "msgstr[0]" else m.group(1)
            atual[campo] = descodificar(m.group(2))
        elif linha.startswith('"') and campo:
            atual[campo] += descodificar(linha[1:-1])
        elif not linha.strip():
            if atual.get("msgid") and atual.get("msgstr"):
                entradas[(atual.get("msgctxt", ""), atual["msgid"])] = atual["msgstr"]
            campo, atual = None, {}
    return entradas


ESCAPES = {"n": "\n", "t": " ", '"': '"', "\\": "\\"}


def descodificar(texto):
    return re.sub(r"\\(.)", lambda m: ESCAPES.get(m.group(1), m.group(1)), texto)


def limpar(texto):
    """The message as a subtitle would show it: no mnemonic marks, no markup, wrapped lines."""
    texto = re.sub(r"_(?=\w)", "", texto)
    texto = re.sub(r"&(?=\w)(?!\w+;)", "", texto)
    texto = re.sub(r"<[^>]*>", "", texto)
    linhas = []
    for paragrafo in texto.split("\n"):
        paragrafo = " ".join(paragrafo.split())
        while len(paragrafo) > CARACTERES_POR_LINHA and " " in paragrafo[:CARACTERES_POR_LINHA]:
            corte = paragrafo.rfind(" ", 0, CARACTERES_POR_LINHA + 1)
            linhas.append(paragrafo[:corte])
            paragrafo = paragrafo[corte + 1:]
        if paragrafo:
            linhas.append(paragrafo)
    return linhas


def mensagem_util(msgid, pt, br):
    """A message worth a subtitle: words, not a keyword list, a format or a name alone."""
    if not msgid.strip() or "translator" in msgid.lower() or len(msgid) > MAXIMO_CARACTERES or len(pt) > MAXIMO_CARACTERES or len(br) > MAXIMO_CARACTERES:
        return False
    if ";" in msgid and " " not in msgid.strip(";"):
        return False
    if len(re.findall(r"[^\W\d_]{2,}", br)) < 2:
        return False
    return True


def fonte_do_deb(deb, pasta):
    subprocess.run(f"dpkg-deb --fsys-tarfile '{deb}' | tar -x -C '{pasta}' "
                   "--wildcards './usr/share/locale/pt/*' './usr/share/locale/pt_BR/*'",
                   shell=True, check=False, stderr=subprocess.DEVNULL)
    origem = subprocess.run(["dpkg-deb", "-f", deb, "Source"], capture_output=True,
                            text=True).stdout.strip()
    if not origem:
        origem = subprocess.run(["dpkg-deb", "-f", deb, "Package"], capture_output=True,
                                text=True).stdout.strip()
    return origem.split(" ")[0], os.path.join(pasta, "usr", "share", "locale")


def pacote_instalado(caminho):
    saida = subprocess.run(["dpkg", "-S", caminho], capture_output=True, text=True).stdout
    pacote = saida.split(":")[0].strip()
    origem = subprocess.run(["dpkg-query", "-W", "-f=${source:Package}", pacote],
                            capture_output=True, text=True).stdout.strip()
    return origem or pacote


def catalogos(fontes, temporaria):
    """(source package, domain, pt .mo, pt_BR .mo) of every catalog present in both variants."""
    vistos = {}
    for i, fonte in enumerate(fontes):
        if fonte.endswith(".deb"):
            pasta = os.path.join(temporaria, str(i))
            os.makedirs(pasta)
            origem, raiz = fonte_do_deb(fonte, pasta)
        else:
            origem, raiz = None, fonte
        pt_dir = os.path.join(raiz, "pt", "LC_MESSAGES")
        br_dir = os.path.join(raiz, "pt_BR", "LC_MESSAGES")
        if not os.path.isdir(pt_dir) or not os.path.isdir(br_dir):
            continue
        for nome in sorted(os.listdir(pt_dir)):
            dominio = nome[:-3]
            if not nome.endswith(".mo") or SO_NOMES.match(dominio) or dominio in vistos:
                continue
            br = os.path.join(br_dir, nome)
            if not os.path.exists(br):
                continue
            pt = os.path.join(pt_dir, nome)
            pacote = origem or pacote_instalado(pt)
            if pacote.lower() in RESERVADOS:
                continue
            vistos[dominio] = (pacote, dominio, pt, br)
    return sorted(vistos.values(), key=lambda c: c[1])


def srt(entradas):
    blocos = []
    for n, linhas in enumerate(entradas, 1):
        inicio = n * 3
        blocos.append(f"{n}\r\n{tempo(inicio)} --> {tempo(inicio + 2)}\r\n" + "\r\n".join(linhas))
    return "\ufeff" + "\r\n\r\n".join(blocos) + "\r\n"


def tempo(segundos):
    return f"{segundos // 3600:02}:{segundos // 60 % 60:02}:{segundos % 60:02},000"


def partes(lista):
    """Near-equal runs of about ENTRADAS_POR_FICHEIRO entries, none shorter than the minimum."""
    n = max(1, round(len(lista) / ENTRADAS_POR_FICHEIRO))
    tamanho = -(-len(lista) // n)
    return [lista[i:i + tamanho] for i in range(0, len(lista), tamanho)]


def main():
    argumentos = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    argumentos.add_argument("--saida", required=True)
    argumentos.add_argument("fontes", nargs="+")
    a = argumentos.parse_args()

    ficheiros = []  # (name, source package, domain, European entries, Brazilian entries)
    pequenos = []   # pairs of the catalogs too small for a file of their own
    with tempfile.TemporaryDirectory() as temporaria:
        for pacote, dominio, pt_mo, br_mo in catalogos(a.fontes, temporaria):
            pt, br = ler_mo(pt_mo), ler_mo(br_mo)
            pares = [(chave, pt[chave], br[chave]) for chave in sorted(pt) if chave in br
                     and mensagem_util(chave[1], pt[chave], br[chave])]
            random.Random(dominio).shuffle(pares)
            pares = [(limpar(p), limpar(b)) for _, p, b in pares]
            pares = [(p, b) for p, b in pares if p and b]
            if len(pares) < MINIMO_ENTRADAS:
                pequenos += [(pacote, dominio, p, b) for p, b in pares]
                continue
            for k, parte in enumerate(partes(pares)[:FICHEIROS_POR_CATALOGO], 1):
                if len(parte) >= MINIMO_ENTRADAS:
                    nome = re.sub(r"[^a-z0-9]+", "_", dominio.lower()).strip("_")
                    ficheiros.append((f"catalogo_{nome}_{k}", pacote, dominio,
                                      [p for p, _ in parte], [b for _, b in parte]))
        for k, parte in enumerate(partes(pequenos), 1):
            if len(parte) >= MINIMO_ENTRADAS:
                ficheiros.append((f"catalogo_varios_{k}", ", ".join(sorted({x[0] for x in parte})),
                                  ", ".join(sorted({x[1] for x in parte})),
                                  [x[2] for x in parte], [x[3] for x in parte]))

    for variante, indice in (("europeu", 3), ("brasileiro", 4)):
        pasta = os.path.join(a.saida, variante)
        os.makedirs(pasta, exist_ok=True)
        for velho in os.listdir(pasta):
            if velho.endswith(".srt"):
                os.remove(os.path.join(pasta, velho))
        for f in ficheiros:
            with open(os.path.join(pasta, f[0] + ".srt"), "w", encoding="utf-8", newline="") as s:
                s.write(srt(f[indice]))
    with open(os.path.join(a.saida, "README.md"), "w", encoding="utf-8") as leia:
        leia.write("# Subtitle files made from translation catalogs\n\n"
                   "The files of `europeu/` and `brasileiro/` hold the same "
                   "messages, taken from the pt and pt_BR translation catalogs of the Debian "
                   "packages below (free software; the translations carry the licences of their "
                   "packages, as /usr/share/doc/<package>/copyright states) and laid out as "
                   "subtitles by tools/gerar_corpus_catalogos.py.\n\n"
                   "| file | source package | catalog |\n|---|---|---|\n")
        for f in ficheiros:
            leia.write(f"| {f[0]}.srt | {f[1]} | {f[2]} |\n")
    print(len(ficheiros), "pares de ficheiros", file=sys.stderr)


if __name__ == "__main__":
    main()
