#!/usr/bin/env bash
# Builds the game as a browser page: a static site in build/web/, ready to publish on any static
# host (index.html, the game's files under content names such as aqueduct.<hash>.wasm, the
# service worker, manifest and icons, and a compressed .br and .gz beside each file), after
# installing what that needs (Emscripten, Chromium and the browser test's puppeteer-core,
# pinned in tests/web/package-lock.json).
#   scripts/web.sh                       build the page
#   scripts/web.sh --serve               build it and serve it on http://127.0.0.1:8080/ as a
#                                        host should (media types, compressed copies, caching)
#   scripts/web.sh --test [--aqueduct BIN]
#                                        build it and run the browser test (tests/web/), which
#                                        also compares save files with the desktop game's (BIN, or
#                                        the player's build in build/release, made if need be)
set -euo pipefail
cd "$(dirname "$0")/.."
mode=${1:-}
[ $# -gt 0 ] && shift
case "$mode" in
  ""|--serve|--test) ;;
  *) echo "usage: scripts/web.sh [--serve | --test [--aqueduct BIN]]" >&2; exit 2 ;;
esac

scripts/deps.sh --web
# Debian's node-acorn lives where a node from elsewhere does not look; Emscripten's JavaScript
# optimiser needs it. The list is read whole first: grep stopping at its first match would end
# dpkg with a broken pipe, which pipefail makes a failure of the script.
acorn_files=$(dpkg -L node-acorn)
acorn=$(grep -m1 '/acorn$' <<<"$acorn_files")
export NODE_PATH="$(dirname "$acorn")${NODE_PATH:+:$NODE_PATH}"

emcmake cmake -S . -B build/web-cmake -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DAQ_WEB_SITE="$PWD/build/web" >/dev/null
cmake --build build/web-cmake -j"$(nproc)"

case "$mode" in
  --serve)
    exec node tests/web/site-server.mjs build/web 8080 ;;
  --test)
    # The test's node modules, as the lock file pins them; installed again when it changes.
    if ! cmp -s tests/web/package-lock.json tests/web/node_modules/.installed-lock.json; then
      (cd tests/web && npm ci --no-audit --no-fund)
      cp tests/web/package-lock.json tests/web/node_modules/.installed-lock.json
    fi
    desktop=()
    if [[ " $* " != *" --aqueduct "* ]]; then
      scripts/deps.sh
      scripts/desktop-build.sh aqueduct aqueduct-save
      desktop=(--aqueduct build/release/app/aqueduct)
    fi
    exec node tests/web/browser-test.mjs --site build/web --out build/web-test "${desktop[@]}" "$@" ;;
esac
