#!/usr/bin/env bash
# Makes the shipped levels from the level plan (content/LevelPlan.txt): every level planned with
# a seed is generated again, never won in fewer than its planned turns; levels written by hand
# ("hand") or kept from the tool's first generator ("kept") stay as they are. The generator draws
# its random numbers itself, so the same plan makes the same files on every machine; the seeded
# levels were made with version 1 of the generator, which the tool keeps for them (a later
# version makes other levels from the same seeds). Run from the repository root with the tool
# built: tools/levels/make-chapters.sh build/tools/aqueduct-levels
set -euo pipefail
tool=${1:-build/tools/aqueduct-levels}
out=content/Resources
plan=content/LevelPlan.txt
sed 's/#.*//' "$plan" | while read -r chapter level cols rows mode difficulty seed turns; do
    [ -z "$chapter" ] && continue
    case "$seed" in hand | kept) continue ;; esac
    "$tool" generate --cols "$cols" --rows "$rows" --mode "$mode" --difficulty "$difficulty" \
        --chapter "$chapter" --level "$level" --seed "$seed" --min-turns "$turns" --generator 1 \
        --out "$out/Level_${chapter}_${level}.json"
done
