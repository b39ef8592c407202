#!/usr/bin/env bash
# Makes the game's Debian package, build/package/packages/aqueduct_<version>_<arch>.deb: installs
# what building it needs, builds the game and its tools for /usr (Release, in build/package) and
# packs what they install with CPack. Install it with
#   sudo apt-get install ./build/package/packages/aqueduct_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh --package
build=build/package
rm -rf "$build/packages"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
    -DAQ_TESTS=OFF -DAQ_BENCH=OFF -DAQ_WERROR=OFF >/dev/null
cmake --build "$build"
desktop-file-validate "$build/packaging/aqueduct.desktop"
cpack --config "$build/CPackConfig.cmake" >/dev/null
package=$(ls "$build"/packages/aqueduct_*.deb)
# A package without the menu's icon would still install; refuse to hand one out.
contents=$(dpkg-deb -c "$package")
grep -q "/icons/hicolor/48x48/apps/aqueduct.png" <<<"$contents" ||
  { echo "package.sh: $package has no icons" >&2; exit 1; }
dpkg-deb -f "$package" Package Version Depends
echo "$package"
