#!/bin/sh
# Benchmark, run by hand (not a test): builds Release in build-rapidez/, writes the generated
# films, then prints the quiet run against a bare Qt Core program that reads the same film and
# writes a small result (the floor any quiet run costs on this machine) and against
# "hunspell -l -d pt_PT", on the same 1,500-entry film (whole processes, in turn, wall time and
# peak memory, median of several runs), and the examination figures at 750, 1,500, 3,000 and
# 12,000 entries.
#   scripts/bench_rapidez.sh [RUNS]     (RUNS: runs of each command, 15 by default)
set -eu
cd "$(dirname "$0")/.."
PASTA=build-rapidez
VOLTAS="${1:-15}"
cmake -S . -B "$PASTA" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$PASTA" -j 4 --target vendrolix bench_analise bench_chao >/dev/null
FILMES="$(mktemp -d)"
trap 'rm -rf "$FILMES"' EXIT
"$PASTA/tests/analysis/bench_analise" --filmes "$FILMES"

/usr/bin/python3 - "$VOLTAS" "$PASTA/vendrolix" "$PASTA/tests/analysis/bench_chao" \
    "$FILMES/filme_1500.srt" <<'PY'
import os, statistics, subprocess, sys, time

voltas, programa, chao, filme = int(sys.argv[1]), sys.argv[2], sys.argv[3], sys.argv[4]
comandos = {
    "vendrolix FILM -q": [programa, filme, "-q"],
    "Qt Core floor": [chao, filme, filme + ".res"],
    "hunspell -l -d pt_PT FILM": ["hunspell", "-l", "-d", "pt_PT", filme],
}

def correr(argumentos):
    inicio = time.perf_counter()
    p = subprocess.Popen(argumentos, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    _, estado, uso = os.wait4(p.pid, 0)
    parede = time.perf_counter() - inicio
    if estado != 0:
        sys.exit(f"{argumentos[0]} ended with status {estado}")
    return parede, uso.ru_maxrss / 1024.0  # KiB -> MiB

for argumentos in comandos.values():  # warm-up
    correr(argumentos)
medidas = {nome: [] for nome in comandos}
razoes_chao, razoes_hunspell = [], []
for _ in range(voltas):  # in turn, so a drift of the machine hits both
    par = [correr(argumentos) for argumentos in comandos.values()]
    for nome, medida in zip(comandos, par):
        medidas[nome].append(medida)
    razoes_chao.append(par[0][0] / par[1][0])
    razoes_hunspell.append(par[0][0] / par[2][0])

print(f"\nwhole processes on the 1,500-entry film, {voltas} runs each, in turn (median)")
print(f"{'command':<28}{'wall ms':>10}{'peak MiB':>10}")
for nome, m in medidas.items():
    print(f"{nome:<28}{statistics.median(x[0] for x in m) * 1000:>10.1f}"
          f"{statistics.median(x[1] for x in m):>10.1f}")
print(f"wall ratio vendrolix/floor, median of the pairs: {statistics.median(razoes_chao):.3f} "
      f"(goal at most 1.25); peak goal at most 16 MiB")
print(f"wall ratio vendrolix/hunspell, median of the pairs: "
      f"{statistics.median(razoes_hunspell):.3f}")
PY

echo
echo "examination at four film sizes (the program's own elapsed figure; goal under 20 ms at 1,500)"
"$PASTA/tests/analysis/bench_analise"
