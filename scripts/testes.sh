#!/bin/sh
# Sets everything up, builds and runs the whole test suite.
set -eu
cd "$(dirname "$0")/.."
./scripts/setup.sh
git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run --Werror
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVX_WERROR=ON
cmake --build build -j "$(nproc)"
cd build
QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy ctest --output-on-failure --timeout 300 -j "$(nproc)"
