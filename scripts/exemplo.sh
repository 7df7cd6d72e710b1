#!/bin/sh
# Sets everything up, builds, and examines the example subtitle without a display.
set -eu
cd "$(dirname "$0")/.."
./scripts/setup.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$(nproc)"
if [ -x build/vendrolix ]; then
    ./build/vendrolix exemplos/exemplo.srt -q
fi
