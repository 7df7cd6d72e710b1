#!/usr/bin/env python3
"""The planted-error evaluation set (tests/fixtures/avaliacao/recolha).

  avaliar_recolha.py plantar [pasta]          writes <nome>.erros.srt from <nome>.srt and
                                              <nome>.chave.tsv
  avaliar_recolha.py tabela [build] [pasta]   prints recall per kind and false alarms per 1,000
                                              words per type, both with every box on and with
                                              the default boxes

pasta is the folder of the set (recolha unless given); another folder is examined the same way.

A key line is: subtitle number TAB kind TAB wrong text TAB right text. The right text must stand
in that subtitle of the clean original (<nome>.srt beside the key, or the European file of the
same name); the planted copy holds the wrong text in its place (the
first occurrence). A "|" in either text stands for a line break inside the subtitle.
"""
import os
import pathlib
import re
import subprocess
import sys

RAIZ = pathlib.Path(__file__).resolve().parent.parent
PASTA = RAIZ / "tests" / "fixtures" / "avaliacao" / "recolha"


def original(pasta, nome):
    """The clean original: beside the key, or among the European files of the set."""
    proprio = pasta / f"{nome}.srt"
    return proprio if proprio.exists() else PASTA.parent / "europeu" / f"{nome}.srt"


def ler_srt(caminho):
    dados = caminho.read_bytes()
    try:
        texto, codificacao = dados.decode("utf-8"), "utf-8"
    except UnicodeDecodeError:
        texto, codificacao = dados.decode("cp1252"), "cp1252"
    blocos = [b for b in re.split(r"\r?\n\r?\n", texto.strip()) if b.strip()]
    legendas = []
    for bloco in blocos:
        linhas = bloco.splitlines()
        legendas.append((linhas[0], linhas[1], "\n".join(linhas[2:])))
    return legendas, codificacao


def escrever_srt(caminho, legendas, codificacao):
    partes = [f"{n}\r\n{tempo}\r\n{texto.replace(chr(10), chr(13) + chr(10))}\r\n"
              for n, tempo, texto in legendas]
    caminho.write_bytes("\r\n".join(partes).encode(codificacao))


def plantar(pasta):
    erros = 0
    for chave in sorted(pasta.glob("*.chave.tsv")):
        nome = chave.name[: -len(".chave.tsv")]
        legendas, codificacao = ler_srt(original(pasta, nome))
        for linha in chave.read_text(encoding="utf-8").splitlines():
            if not linha or linha.startswith("#"):
                continue
            numero, tipo, errado, certo = linha.split("\t")
            i = int(numero) - 1
            n, tempo, texto = legendas[i]
            certo = certo.replace("|", "\n")
            errado = errado.replace("|", "\n")
            if certo not in texto:
                sys.exit(f"{chave.name}: legenda {numero} não tem «{certo}» ({tipo})")
            legendas[i] = (n, tempo, texto.replace(certo, errado, 1))
            erros += 1
        escrever_srt(pasta / f"{nome}.erros.srt", legendas, codificacao)
    print(f"{erros} erros plantados")


def tabela(build, pasta):
    exe = pathlib.Path(build) / "tests" / "analysis" / "testes_analysis"
    ambiente = dict(os.environ, VX_PASTA_RECOLHA=str(pasta.resolve()))
    r = subprocess.run([str(exe), "--gtest_filter=AvaliacaoRecolha.*"], capture_output=True,
                       text=True, check=False, env=ambiente)
    print(r.stdout)
    return r.returncode


def main():
    if len(sys.argv) >= 2 and sys.argv[1] == "plantar":
        plantar(pathlib.Path(sys.argv[2]) if len(sys.argv) > 2 else PASTA)
    elif len(sys.argv) >= 2 and sys.argv[1] == "tabela":
        build = sys.argv[2] if len(sys.argv) > 2 else RAIZ / "build"
        sys.exit(tabela(build, pathlib.Path(sys.argv[3]) if len(sys.argv) > 3 else PASTA))
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main()
