#!/usr/bin/env bash
# Builds targets of the desktop game as a player's build: g++ (or $CXX) Release in build/release,
# without the tests and benchmarks, and with warnings reported but never fatal.
#   scripts/desktop-build.sh TARGET...
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DAQ_TESTS=OFF -DAQ_BENCH=OFF \
    -DAQ_WERROR=OFF >/dev/null
cmake --build build/release --target "$@"
