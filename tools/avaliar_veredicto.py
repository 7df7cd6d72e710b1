#!/usr/bin/env python3
"""Prints the verdict table of a folder of subtitles: how many files the quiet run calls
Brazilian or European, the Brazilian findings per 1,000 words (false findings, for a folder of
European files) and the most frequent findings.

  avaliar_veredicto.py PASTA [--programa build/vendrolix] [--mais N] [--ficheiros]
  avaliar_veredicto.py --conjunto PASTA [--programa build/vendrolix]

With --conjunto, PASTA is a set made by gerar_corpus_veredicto.py (<parte>/<comprimento>/
<variante>/): every file whole and cut to its first 100, 50 and 30 subtitles (--cortes), one
table of every part, length and variant (how many files the run called Brazilian, European or
another language; the other-language variants are right when called another language), and the
Brazilian findings per 1,000 words of the European files of each part.

Each file goes through the built program's quiet run (PROGRAMA FICHEIRO -q) from a copy of the
program in a folder of its own, where the run writes its result file."""
import argparse
import collections
import concurrent.futures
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


class Programa:
    """A copy of the program per worker, each in a folder of its own."""

    def __init__(self, programa, pasta, textos):
        self.copia = os.path.join(pasta, os.path.basename(programa))
        shutil.copy2(programa, self.copia)
        self.resultado = os.path.join(pasta, textos["txt_ficheiro_resultado"])

    def examinar(self, caminho):
        """The lines of the result file of one file; None without one."""
        if os.path.exists(self.resultado):
            os.remove(self.resultado)
        subprocess.run([self.copia, os.path.abspath(caminho), "-q"],
                       env=dict(os.environ, QT_QPA_PLATFORM="offscreen"), timeout=300,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        if not os.path.exists(self.resultado):
            return None
        return ler_resultado(self.resultado)


def achados_e_veredicto(linhas, t):
    marca = t["txt_sep_tipo"] + t["txt_tipo_palavra_brasileira"]
    linhas = [l for l in linhas if l]
    rotulo = linhas.pop() if linhas else ""
    deste = []
    for linha in linhas:
        i = linha.find(marca)
        if i >= 0:
            deste.append(linha[i + len(marca):].split(t["txt_sep_sugestao"])[0])
    return rotulo.split(t["txt_resultado_erros"])[0], deste


def cortar(origem, destino, legendas):
    """Writes the first `legendas` subtitles of a SubRip file, bytes unchanged; False when it
    has no more."""
    with open(origem, "rb") as f:
        blocos = [b for b in re.split(rb"\r?\n[ \t]*\r?\n", f.read().strip()) if b.strip()]
    if len(blocos) <= legendas:
        return False
    os.makedirs(os.path.dirname(destino), exist_ok=True)
    with open(destino, "wb") as f:
        f.write(b"\r\n\r\n".join(blocos[:legendas]) + b"\r\n")
    return True


VARIANTES_PT = ("brasileiro", "europeu")
CORTES = (100, 50, 30)


def conjunto(a, t):
    """Every file of the set whole and cut to its first CORTES subtitles; one line per part,
    length and variant: how many files, and how many the run called Brazilian, European or
    another language."""
    brasileiro = "Resultado: " + t["txt_veredicto_brasileiro"]
    outro = "Resultado: " + t["txt_veredicto_idioma_diferente"]
    tarefas = []
    with tempfile.TemporaryDirectory() as temporaria:
        for parte in ("afinacao", "apartado"):
            for comprimento in ("curto", "filme"):
                raiz = os.path.join(a.conjunto, parte, comprimento)
                if not os.path.isdir(raiz):
                    continue
                for variante in sorted(os.listdir(raiz)):
                    pasta = os.path.join(raiz, variante)
                    for n in sorted(os.listdir(pasta)):
                        if not n.endswith(".srt"):
                            continue
                        origem = os.path.join(pasta, n)
                        tarefas.append((parte, "inteiro", variante, origem))
                        for corte in a.cortes:
                            cortado = os.path.join(temporaria, "cortes", str(corte), parte,
                                                   variante, comprimento + "_" + n)
                            if cortar(origem, cortado, corte):
                                tarefas.append((parte, str(corte), variante, cortado))
        livres = []
        for i in range(a.trabalhos):
            os.makedirs(os.path.join(temporaria, str(i)))
            livres.append(Programa(a.programa, os.path.join(temporaria, str(i)), t))

        def correr(tarefa):
            programa = livres.pop()
            try:
                palavras = len(PALAVRA.findall(texto_legendas(tarefa[3])))
                return tarefa, programa.examinar(tarefa[3]), palavras
            finally:
                livres.append(programa)

        with concurrent.futures.ThreadPoolExecutor(a.trabalhos) as executor:
            resultados = list(executor.map(correr, tarefas))
    # (parte, comprimento, variante) -> [files, Brazilian, another language]
    tabela = collections.defaultdict(lambda: [0, 0, 0])
    falhados = collections.defaultdict(list)
    taxa = collections.defaultdict(lambda: [0, 0])
    for (parte, comprimento, variante, caminho), linhas, palavras in resultados:
        if linhas is None:
            print(f"{caminho}: sem resultado", file=sys.stderr)
        veredicto, achados = achados_e_veredicto(linhas or [], t)
        chave = (parte, comprimento, variante)
        tabela[chave][0] += 1
        tabela[chave][1] += veredicto == brasileiro
        tabela[chave][2] += veredicto == outro
        if variante == "brasileiro":
            certo = veredicto == brasileiro
        elif variante == "europeu":
            certo = veredicto not in (brasileiro, outro)
        else:
            certo = veredicto == outro
        if not certo:
            falhados[chave].append(f"{os.path.basename(caminho)} [{veredicto[11:]}] "
                                   f"({len(set(achados))}: {', '.join(sorted(set(achados))[:8])})")
        if variante == "europeu" and comprimento == "inteiro":
            taxa[parte][0] += len(achados)
            taxa[parte][1] += palavras
    ordem = {c: i for i, c in enumerate(("inteiro",) + tuple(str(c) for c in a.cortes))}
    print("| parte | comprimento | variante | ficheiros | brasileiro | europeu | outro idioma |")
    print("|---|---|---|---|---|---|---|")
    for chave in sorted(tabela, key=lambda k: (k[0], ordem.get(k[1], 99),
                                               k[2] not in VARIANTES_PT, k[2])):
        n, br, outros = tabela[chave]
        pt = n - br - outros
        print(f"| {' | '.join(chave)} | {n} | {br} ({100 * br / n:.1f}%) | {pt} | {outros} |")
    for parte, (achados, palavras) in sorted(taxa.items()):
        print(f"{parte}: europeus, {achados} achados brasileiros em {palavras} palavras "
              f"({1000 * achados / max(palavras, 1):.2f} por 1000)")
    if a.ficheiros:
        for chave, nomes in sorted(falhados.items()):
            print(f"errados em {'/'.join(chave)}:")
            for nome in nomes:
                print(f"  {nome}")


def main():
    argumentos = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    argumentos.add_argument("pasta", nargs="?")
    argumentos.add_argument("--conjunto", help="a set made by gerar_corpus_veredicto.py")
    argumentos.add_argument("--trabalhos", type=int, default=4, help="runs at once")
    argumentos.add_argument("--cortes", type=int, nargs="+", default=list(CORTES),
                            help="with --conjunto, every file also cut to these many subtitles")
    argumentos.add_argument("--programa", default=os.path.join(RAIZ, "build", "vendrolix"))
    argumentos.add_argument("--mais", type=int, default=25, help="how many frequent findings")
    argumentos.add_argument("--ficheiros", action="store_true", help="one line per file too")
    a = argumentos.parse_args()

    t = textos_catalogo()
    if a.conjunto:
        conjunto(a, t)
        return
    if not a.pasta:
        argumentos.error("PASTA or --conjunto")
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
