#!/bin/sh
# Sets everything up, builds and runs the whole test suite; then builds the libraries and the
# fuzz targets with clang (sanitizers on) and runs each target a short while over its seeds.
set -eu
cd "$(dirname "$0")/.."
./scripts/setup.sh
git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run --Werror
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVX_WERROR=ON
cmake --build build -j "$(nproc)"
(
    cd build
    QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy ctest --output-on-failure --timeout 300 -j "$(nproc)"
)

# The clang build: no tests, no windows; the libraries the fuzz targets link, and the targets.
ALVOS_FUZZ="fuzz_detectores fuzz_legendas fuzz_definicoes fuzz_db_externa"
SEGUNDOS_FUZZ="${SEGUNDOS_FUZZ:-20}"
cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVX_WERROR=ON \
    -DCMAKE_CXX_COMPILER=clang++ -DVX_FUZZ=ON -DVX_TESTES=OFF
# shellcheck disable=SC2086
cmake --build build-fuzz -j "$(nproc)" --target vx_services vx_arquivos vx_rules vx_legendas \
    vx_analysis $ALVOS_FUZZ
CORPO="$(mktemp -d)"
trap 'rm -rf "$CORPO"' EXIT
for alvo in $ALVOS_FUZZ; do
    sementes="fuzz/sementes/${alvo#fuzz_}"
    mkdir -p "$CORPO/$alvo"
    echo "== $alvo: ${SEGUNDOS_FUZZ} s over $sementes"
    # New inputs go to the scratch corpus; the committed seeds are only read.
    "build-fuzz/fuzz/$alvo" -max_total_time="$SEGUNDOS_FUZZ" -timeout=60 -print_final_stats=1 \
        "$CORPO/$alvo" "$sementes"
done
