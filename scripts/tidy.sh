#!/usr/bin/env bash
# Runs clang-tidy (the checks of .clang-tidy) over every source of the layers, the command and the
# tools, with the compile commands of a clang build folder (default build/clang).
#   scripts/tidy.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/clang}
run-clang-tidy -p "$build" -j"$(nproc)" -quiet "$(pwd)/(engine|game|content|frontends|app|tools)/" \
    >"$build/tidy.log" 2>&1 || {
  grep -E 'warning:|error:' "$build/tidy.log" | sed 's/\x1b\[[0-9;]*m//g' | sort -u
  echo "clang-tidy found faults (the whole output is in $build/tidy.log)" >&2
  exit 1
}
