#!/usr/bin/env bash
# Installs every Debian 12 package the game, its tests and its tools need; with --package, also
# those that make its Debian package (scripts/package.sh); with --bench, also the generator's
# yardstick (bench/compare-generators.sh); with --web, those of the browser page
# instead (scripts/web.sh).
set -euo pipefail
packages=(
  g++ cmake ninja-build pkg-config git
  libglm-dev nlohmann-json3-dev libcpp-httplib-dev libssl-dev libstb-dev
  libsdl2-dev libsdl2-mixer-dev libsdl2-ttf-dev libepoxy-dev libfontconfig-dev
  fonts-dejavu-core fonts-wqy-microhei
  libgtest-dev libgmock-dev libbenchmark-dev
  mono-mcs mono-runtime
  clang libclang-rt-14-dev clang-format clang-tidy
  xvfb xauth libgl1-mesa-dri libx11-dev
)
if [ "${1:-}" = "--bench" ]; then
  # The generator's yardstick beside the benchmarks (bench/compare-generators.sh): another
  # tile-turning puzzle's generator, timed only.
  packages+=(sgt-puzzles)
fi
if [ "${1:-}" = "--package" ]; then
  # dpkg-shlibdeps finds the package's library dependencies, node paints the icons (unless a node
  # of another origin is there), desktop-file-validate checks the menu entry.
  packages+=(dpkg-dev desktop-file-utils)
  command -v node >/dev/null 2>&1 || packages+=(nodejs)
fi
if [ "${1:-}" = "--web" ]; then
  # The build tools and header-only libraries, Emscripten (with clang 14 and Debian's node),
  # its JavaScript optimiser's parser, Binaryen (Emscripten's own, named because the build
  # checks the module with its wasm-opt), the browser that the page's test drives with the fonts
  # its texts need, and npm for that test's puppeteer-core unless a node of another origin
  # brings its own npm.
  packages=(cmake ninja-build libglm-dev nlohmann-json3-dev emscripten node-acorn binaryen
            chromium fonts-dejavu-core fonts-wqy-microhei)
  command -v npm >/dev/null 2>&1 || packages+=(npm)
fi
missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [ "$status" = "install ok installed" ] || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo_cmd=""
  [ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
  $sudo_cmd apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
