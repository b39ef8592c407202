#!/usr/bin/env bash
# Installs what the tests need and runs every check of the tree:
#   1. the format of every source (clang-format);
#   2. the README's first command as a player runs it (scripts/play.sh: g++ Release, warnings
#      not fatal there, so they are looked for in its output): a level must start;
#   3. g++, Debug, with AddressSanitizer and UndefinedBehaviorSanitizer: every test, and every
#      shipped level played to its win (side by side, a worker a core, at the check's step);
#   4. clang, Release: every test again (an optimised build and a second compiler), every
#      shipped level played again at the check's step and at the game's own 1/60 s with their
#      results compared, and the clang-tidy checks over the sources with that build's compile
#      commands;
#   5. the browser page, built and played as the README says (scripts/web.sh --test);
#   6. a short fuzz run of the save reader.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
jobs=$(nproc)
started=$SECONDS
stage() { echo "== $1 ($(((SECONDS - started) / 60)) min in)"; }

stage "format"
scripts/format-check.sh

# The window front end's tests render under Xvfb with Mesa's software renderer.
run_display=()
if command -v xvfb-run >/dev/null 2>&1; then
  run_display=(xvfb-run -a -s "-screen 0 1280x720x24")
fi

stage "the first command"
# A player's first launch (a data folder of its own) goes straight into the first level.
first_run=$(mktemp -d)
XDG_DATA_HOME="$first_run" scripts/play.sh --headless --seconds 5 --events >"$first_run/play.log" 2>&1 || {
  tail -n 40 "$first_run/play.log"
  echo "scripts/play.sh failed" >&2
  exit 1
}
if grep -q 'warning:' "$first_run/play.log"; then
  grep -A3 'warning:' "$first_run/play.log"
  echo "the g++ Release build of scripts/play.sh warns" >&2
  exit 1
fi
grep -q '"event":"SceneLoaded","scene":"LevelScene"' "$first_run/play.log" &&
  grep -q '"event":"BoardLoadingFinishedEvent"' "$first_run/play.log" || {
  tail -n 40 "$first_run/play.log"
  echo "scripts/play.sh --headless started no level" >&2
  exit 1
}
rm -rf "$first_run"

stage "g++ Debug with sanitizers"
cmake -S . -B build/ci -G Ninja -DCMAKE_BUILD_TYPE=Debug -DAQ_SANITIZE=ON >/dev/null
cmake --build build/ci -j"$jobs"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
"${run_display[@]}" ctest --test-dir build/ci -j"$jobs" --output-on-failure --timeout 600
# Every shipped level must load, keep its plan, be winnable within its limits and be won in the
# headless game.
build/ci/tools/aqueduct-levels check content --play

stage "clang Release"
# The benchmarks are built (and so kept compiling) by the first build only.
CXX=clang++ CC=clang cmake -S . -B build/clang -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DAQ_BENCH=OFF >/dev/null
cmake --build build/clang -j"$jobs"
"${run_display[@]}" ctest --test-dir build/clang -j"$jobs" --output-on-failure --timeout 600
# The check's coarse step changes no result of any shipped level.
build/clang/tools/aqueduct-levels check content --play --compare-steps
stage "clang-tidy"
scripts/tidy.sh build/clang

# The browser page: built with Emscripten and played in headless Chromium (its own build in
# build/web-cmake/, the page in build/web/, screenshots and figures in build/web-test/).
stage "web"
scripts/web.sh --test

# A short fuzz run of the save reader (its own clang build in build-fuzz/). A crash, leak or
# timeout makes the fuzzer exit non-zero and so fails the whole run.
stage "fuzz"
scripts/fuzz-save.sh 60
stage "done"
