#!/bin/sh
# Sets everything up, builds, examines the example subtitle without a display (quiet run) and
# shows the result file the run writes into the program folder.
set -eu
cd "$(dirname "$0")/.."
./scripts/setup.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$(nproc)"
./build/vendrolix exemplos/exemplo.srt -q
# One line per rule occurrence, then the result label; Windows-1252 unless it needs UTF-8.
if [ "$(head -c3 build/res.txt | od -An -tx1 | tr -d ' \n')" = "efbbbf" ]; then
    tail -c +4 build/res.txt
else
    iconv -f WINDOWS-1252 -t UTF-8 build/res.txt
fi
