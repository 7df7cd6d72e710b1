#!/bin/sh
# Builds the program, examines the example subtitle in the window under Xvfb and saves a
# screenshot of the screen to captura_janela.png (or the path given).
set -eu
cd "$(dirname "$0")/.."
SAIDA="${1:-$PWD/captura_janela.png}"
PASTA="${PASTA_BUILD:-build}"
./scripts/setup.sh
cmake -S . -B "$PASTA" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$PASTA" -j "$(nproc)" --target vendrolix >/dev/null

ECRA=":97"
Xvfb "$ECRA" -screen 0 660x620x24 -nolisten tcp &
XVFB=$!
trap 'kill "$PROGRAMA" 2>/dev/null || true; kill "$XVFB" 2>/dev/null || true' EXIT
sleep 1
# Two arguments (not "-q"): the example is opened and examined, and the window stays open.
DISPLAY="$ECRA" QT_QPA_PLATFORM=xcb "$PASTA/vendrolix" exemplos/exemplo.srt examinar &
PROGRAMA=$!
sleep 4
DISPLAY="$ECRA" xwd -root -silent | convert xwd:- "$SAIDA"
echo "$SAIDA"
