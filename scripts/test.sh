#!/usr/bin/env bash
# Installs what the tests need, builds everything with AddressSanitizer and
# UndefinedBehaviorSanitizer and runs the whole test suite.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
jobs=$(nproc)
cmake -S . -B build/ci -G Ninja -DCMAKE_BUILD_TYPE=Debug -DAQ_SANITIZE=ON >/dev/null
cmake --build build/ci -j"$jobs"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# The window front end's tests render under Xvfb with Mesa's software renderer.
run_display=()
if command -v xvfb-run >/dev/null 2>&1; then
  run_display=(xvfb-run -a -s "-screen 0 1280x720x24")
fi
"${run_display[@]}" ctest --test-dir build/ci -j"$jobs" --output-on-failure --timeout 600
# Every shipped level must load, be winnable within its limits and be won in the headless game.
build/ci/tools/aqueduct-levels check content --play

# The browser page: built with Emscripten and played in headless Chromium (its own build in
# build/web-cmake/, the page in build/web/, screenshots and figures in build/web-test/).
scripts/web.sh --test --aqueduct build/ci/app/aqueduct

# A short fuzz run of the save reader, when clang is at hand (its own build in build-fuzz/).
# A crash, leak or timeout makes the fuzzer exit non-zero and so fails the whole run.
if command -v clang++ >/dev/null 2>&1; then
  scripts/fuzz-save.sh 60
fi
