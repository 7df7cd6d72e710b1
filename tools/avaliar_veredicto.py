#!/usr/bin/env python3
"""Prints the verdict table of a folder of subtitles: how many files the quiet run calls
Brazilian or European, the Brazilian findings per 1,000 words (false findings, for a folder of
European files) and the most frequent findings.

  avaliar_veredicto.py PASTA [--programa build/vendrolix] [--mais N] [--ficheiros]

Each file goes through the built program's quiet run (PROGRAMA FICHEIRO -q) from a copy of the
program in a folder of its own, where the run writes its result file."""
import argparse
import collections
import os
import re
import shutil
import subprocess
import sys
import tempfile

RAIZ = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
PALAVRA = re.compile(r"[^\W_]+(?:-[^\W_]+)*")
TEMPO = re.compile(r"^\d+:\d+:\d+[,.]\d+\s*-->")
MICRODVD = re.compile(r"^\{\d+\}\{\d*\}")


def textos_catalogo():
    """Values of the built-in texts (resources/textos/*.tsv), with the "\\s" spaces restored."""
    valores = {}
    pasta = os.path.join(RAIZ, "resources", "textos")
    for nome in os.listdir(pasta):
        if nome.endswith(".tsv"):
            with open(os.path.join(pasta, nome), encoding="utf-8") as f:
                for linha in f:
                    campos = linha.rstrip("\n").split("\t")
                    if len(campos) == 3 and campos[0].startswith("txt_"):
                        valores[campos[0]] = campos[2].replace("\\s", " ")
    return valores


def texto_legendas(caminho):
    """The subtitle text of a SubRip or MicroDVD file (numbers, times and codes left out)."""
    with open(caminho, "rb") as f:
        dados = f.read()
    try:
        texto = dados.decode("utf-8-sig")
    except UnicodeDecodeError:
        texto = dados.decode("cp1252", errors="replace")
    linhas = []
    for linha in texto.splitlines():
        linha = linha.strip()
        if MICRODVD.match(linha):
            linhas.append(MICRODVD.sub("", linha).replace("|", " "))
        elif linha and not linha.isdigit() and not TEMPO.match(linha):
            linhas.append(linha)
    return "\n".join(linhas)


def ler_resultado(caminho):
    with open(caminho, "rb") as f:
        dados = f.read()
    if dados.startswith(b"\xef\xbb\xbf"):
        return dados[3:].decode("utf-8").split("\r\n")
    return dados.decode("cp1252", errors="replace").split("\r\n")


def main():
    argumentos = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    argumentos.add_argument("pasta")
    argumentos.add_argument("--programa", default=os.path.join(RAIZ, "build", "vendrolix"))
    argumentos.add_argument("--mais", type=int, default=25, help="how many frequent findings")
    argumentos.add_argument("--ficheiros", action="store_true", help="one line per file too")
    a = argumentos.parse_args()

    t = textos_catalogo()
    marca = t["txt_sep_tipo"] + t["txt_tipo_palavra_brasileira"]
    sep_sugestao = t["txt_sep_sugestao"]
    brasileiro = "Resultado: " + t["txt_veredicto_brasileiro"]
    nomes = sorted(n for n in os.listdir(a.pasta) if n.lower().endswith((".srt", ".sub")))
    if not nomes:
        sys.exit(f"{a.pasta}: sem legendas")

    veredictos = collections.Counter()
    achados = collections.Counter()
    total_palavras = total_achados = 0
    with tempfile.TemporaryDirectory() as pasta_programa:
        programa = os.path.join(pasta_programa, os.path.basename(a.programa))
        shutil.copy2(a.programa, programa)
        resultado = os.path.join(pasta_programa, t["txt_ficheiro_resultado"])
        ambiente = dict(os.environ, QT_QPA_PLATFORM="offscreen")
        for nome in nomes:
            caminho = os.path.abspath(os.path.join(a.pasta, nome))
            if os.path.exists(resultado):
                os.remove(resultado)
            subprocess.run([programa, caminho, "-q"], env=ambiente, timeout=120,
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            if not os.path.exists(resultado):
                print(f"{nome}: sem resultado", file=sys.stderr)
                veredictos["(sem resultado)"] += 1
                continue
            linhas = [l for l in ler_resultado(resultado) if l]
            rotulo = linhas.pop() if linhas else ""
            veredicto = rotulo.split(t["txt_resultado_erros"])[0]
            veredictos[veredicto] += 1
            deste = []
            for linha in linhas:
                i = linha.find(marca)
                if i >= 0:
                    deste.append(linha[i + len(marca):].split(sep_sugestao)[0])
            achados.update(deste)
            palavras = len(PALAVRA.findall(texto_legendas(caminho)))
            total_palavras += palavras
            total_achados += len(deste)
            if a.ficheiros:
                sinal = "BR" if veredicto == brasileiro else "PT"
                print(f"{sinal} {nome}: {len(set(deste))} distintas, {len(deste)} achados, "
                      f"{palavras} palavras: {', '.join(sorted(set(deste)))}")

    chamados_br = veredictos[brasileiro]
    print(f"pasta: {a.pasta}")
    print(f"ficheiros: {len(nomes)}  brasileiros: {chamados_br} "
          f"({100 * chamados_br / len(nomes):.1f}%)  europeus: {len(nomes) - chamados_br}")
    for veredicto, n in veredictos.most_common():
        print(f"  {n:5}  {veredicto}")
    por_mil = 1000 * total_achados / total_palavras if total_palavras else 0
    print(f"palavras: {total_palavras}  achados brasileiros: {total_achados} "
          f"({por_mil:.2f} por 1000 palavras)")
    print("achados mais frequentes:")
    for erro, n in achados.most_common(a.mais):
        print(f"  {n:5}  {erro}")


if __name__ == "__main__":
    main()
