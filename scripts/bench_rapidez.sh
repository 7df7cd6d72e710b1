#!/bin/sh
# Benchmark, run by hand (not a test): builds Release in build-rapidez/, writes the generated
# films, then prints the quiet run against "hunspell -l -d pt_PT" on the same 1,500-entry film
# (whole processes, in turn, wall time and peak memory, median of several runs) and the
# examination figures at 750, 1,500, 3,000 and 12,000 entries.
#   scripts/bench_rapidez.sh [RUNS]     (RUNS: runs of each command, 15 by default)
set -eu
cd "$(dirname "$0")/.."
PASTA=build-rapidez
VOLTAS="${1:-15}"
cmake -S . -B "$PASTA" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$PASTA" -j 4 --target vendrolix bench_analise >/dev/null
FILMES="$(mktemp -d)"
trap 'rm -rf "$FILMES"' EXIT
"$PASTA/tests/analysis/bench_analise" --filmes "$FILMES"

/usr/bin/python3 - "$VOLTAS" "$PASTA/vendrolix" "$FILMES/filme_1500.srt" <<'PY'
import os, statistics, subprocess, sys, time

voltas, programa, filme = int(sys.argv[1]), sys.argv[2], sys.argv[3]
comandos = {
    "vendrolix FILM -q": [programa, filme, "-q"],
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
razoes = []
for _ in range(voltas):  # in turn, so a drift of the machine hits both
    par = [correr(argumentos) for argumentos in comandos.values()]
    for nome, medida in zip(comandos, par):
        medidas[nome].append(medida)
    razoes.append(par[0][0] / par[1][0])

print(f"\nwhole processes on the 1,500-entry film, {voltas} runs each, in turn (median)")
print(f"{'command':<28}{'wall ms':>10}{'peak MiB':>10}")
for nome, m in medidas.items():
    print(f"{nome:<28}{statistics.median(x[0] for x in m) * 1000:>10.1f}"
          f"{statistics.median(x[1] for x in m):>10.1f}")
print(f"wall ratio vendrolix/hunspell, median of the pairs: {statistics.median(razoes):.3f} "
      f"(goal at most 0.25); peak goal at most 16 MiB")
PY

echo
echo "examination at four film sizes (the program's own elapsed figure; goal under 20 ms at 1,500)"
"$PASTA/tests/analysis/bench_analise"
