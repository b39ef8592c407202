#!/bin/sh
# Builds the save reader fuzz target with clang and runs it for N seconds (default 60).
#   scripts/fuzz-save.sh [SECONDS] [extra libFuzzer options...]
# The working corpus grows in build-fuzz/corpus-save, seeded from fuzz/corpus/save; crashes
# are written to build-fuzz/ as crash-* files.
set -eu
cd "$(dirname "$0")/.."
seconds=${1:-60}
[ $# -gt 0 ] && shift
build=build-fuzz
CXX=clang++ CC=clang cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DAQ_FUZZ=ON -DAQ_DESKTOP=OFF -DAQ_TESTS=OFF -DAQ_BENCH=OFF >/dev/null
cmake --build "$build" --target save_reader_fuzz
mkdir -p "$build/corpus-save"
cd "$build"
./fuzz/save_reader_fuzz -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -max_len=4096 -print_final_stats=1 "$@" corpus-save ../fuzz/corpus/save
