#!/usr/bin/env bash
# Installs what the game needs, builds it (and the level tool) and starts it. Arguments go to the game, e.g.
#   scripts/play.sh --headless --seconds 10 --events
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DAQ_TESTS=OFF -DAQ_BENCH=OFF \
    -DAQ_WERROR=OFF >/dev/null
cmake --build build/release --target aqueduct aqueduct-levels
exec build/release/app/aqueduct "$@"
