#!/usr/bin/env bash
# Installs every Debian 12 package the game, its tests and its tools need; with --web, those of
# the browser page instead (scripts/web.sh).
set -euo pipefail
packages=(
  g++ cmake ninja-build pkg-config git
  libglm-dev nlohmann-json3-dev libcpp-httplib-dev libstb-dev
  libsdl2-dev libsdl2-mixer-dev libsdl2-ttf-dev libepoxy-dev libfontconfig-dev
  fonts-dejavu-core fonts-wqy-microhei
  libgtest-dev libgmock-dev libbenchmark-dev
  mono-mcs mono-runtime
  clang libclang-rt-14-dev clang-format clang-tidy
  xvfb xauth libgl1-mesa-dri
)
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
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo_cmd=""
  [ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
  $sudo_cmd apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
