#!/usr/bin/env bash
# Remakes the shipped levels from their plan: chapter, level, columns, rows, mode, difficulty and
# seed each. Levels 0_0 (the first lesson), 0_1 (the first turn limit), 0_2 (the first water
# limit) and 1_4 are written by hand and kept. Run from the repository root with
# the tool built: tools/levels/make-chapters.sh build/tools/aqueduct-levels
set -euo pipefail
tool=${1:-build/tools/aqueduct-levels}
out=content/Resources
plan="
0 3 3 2 Simple 1 13
0 4 3 3 Simple 1 14
0 5 4 3 Simple 1 15
0 6 4 3 Simple 1 16
0 7 4 4 Simple 1 17
0 8 5 3 Simple 1 18
0 9 5 4 Simple 1 19
0 10 5 4 Simple 1 20
0 11 6 4 Simple 1 21
1 0 3 2 LimitedSteps 1 31
1 1 4 3 LimitedSteps 1 32
1 2 4 4 LimitedSteps 1 33
1 3 4 3 Simple 2 34
1 5 5 4 Simple 2 36
1 6 5 4 LimitedSteps 2 37
1 7 5 4 LimitedSteps 2 38
1 8 5 5 Simple 2 39
1 9 6 4 LimitedSteps 2 40
1 10 6 5 LimitedSteps 2 41
1 11 6 5 LimitedSteps 2 42
2 0 4 3 Simple 3 51
2 1 5 4 Simple 3 52
2 2 5 4 LimitedSteps 3 53
2 3 4 3 LimitedWater 1 54
2 4 5 4 LimitedWater 2 55
2 5 5 4 LimitedWater 3 56
2 6 6 4 LimitedSteps 3 57
2 7 6 5 Simple 3 58
2 8 6 5 LimitedWater 3 59
2 9 6 5 LimitedSteps 3 60
2 10 6 5 LimitedWater 3 61
2 11 7 5 LimitedSteps 3 62
3 0 5 4 Simple 4 71
3 1 5 4 LimitedSteps 4 72
3 2 6 4 LimitedWater 4 73
3 3 6 5 Simple 4 74
3 4 6 5 Simple 5 75
3 5 6 5 LimitedSteps 5 76
3 6 6 5 LimitedWater 5 77
3 7 7 5 LimitedSteps 5 78
3 8 7 5 Simple 5 79
3 9 7 5 LimitedWater 5 80
3 10 7 6 LimitedSteps 5 81
3 11 7 6 LimitedWater 5 82
4 0 7 6 Simple 6 91
4 1 7 6 LimitedSteps 6 92
4 2 7 6 LimitedWater 6 93
4 3 8 6 Simple 6 94
4 4 8 6 LimitedSteps 6 95
4 5 8 6 LimitedWater 7 96
4 6 8 6 LimitedSteps 7 97
4 7 8 6 Simple 7 98
4 8 8 6 LimitedWater 8 99
4 9 8 6 LimitedSteps 8 100
4 10 8 6 LimitedWater 9 101
4 11 8 6 LimitedSteps 9 102
"
while read -r chapter level cols rows mode difficulty seed; do
    [ -z "$chapter" ] && continue
    "$tool" generate --cols "$cols" --rows "$rows" --mode "$mode" --difficulty "$difficulty" \
        --chapter "$chapter" --level "$level" --seed "$seed" \
        --out "$out/Level_${chapter}_${level}.json"
done <<< "$plan"
