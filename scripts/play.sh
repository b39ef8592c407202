#!/usr/bin/env bash
# Installs what the game needs, builds it (and the level tool) and starts it. Arguments go to the game, e.g.
#   scripts/play.sh --headless --seconds 10 --events
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
scripts/desktop-build.sh aqueduct aqueduct-levels
exec build/release/app/aqueduct "$@"
