#!/usr/bin/env bash
# Sets the level generator's time beside a peer's: Debian's sgt-puzzles network puzzle
# (`sgt-net --generate N WxH`), another rotate-the-tiles game whose generator makes boards with a
# unique solution, timed here only as a yardstick. Both are timed in this run on this machine, in
# CPU time on one core: the peer over many boards, ours from BM_Generate (a new seed each call).
# For each mode it shows difficulty 5 and the slowest difficulty of the ten, and the largest
# ratio of ours to the peer's in the row. Usage, from the repository root:
#   bench/compare-generators.sh [build/release/bench/aqueduct-bench]
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh --bench
bench=${1:-build/release/bench/aqueduct-bench}
net=/usr/games/sgt-net
[ -x "$net" ] || { echo "needs $net (the sgt-puzzles package)" >&2; exit 2; }
[ -x "$bench" ] || { echo "needs the benchmark binary $bench" >&2; exit 2; }

# Milliseconds of CPU time per board the peer makes, the best of three runs of `count` boards.
peer_ms() {
    local size=$1 count=$2 best=""
    for _ in 1 2 3; do
        TIMEFORMAT='%3U %3S'
        local seconds
        seconds=$({ time "$net" --generate "$count" "$size" >/dev/null; } 2>&1 | awk '{print $1 + $2}')
        local ms
        ms=$(awk -v s="$seconds" -v n="$count" 'BEGIN {printf "%.4f", 1000 * s / n}')
        if [ -z "$best" ] || awk -v a="$ms" -v b="$best" 'BEGIN {exit !(a < b)}'; then best=$ms; fi
    done
    echo "$best"
}

ours=$(mktemp)
trap 'rm -f "$ours"' EXIT
"$bench" --benchmark_filter='^BM_Generate/' --benchmark_format=csv --benchmark_min_time=0.3 \
    2>/dev/null >"$ours"

echo "| size | peer makes one | Simple d5 | Simple slowest | LimitedSteps d5 | LimitedSteps slowest | LimitedWater d5 | LimitedWater slowest | ours / peer at most |"
echo "|---|---|---|---|---|---|---|---|---|"
for row in 8:4000 16:1000 32:150 64:15; do
    side=${row%:*}
    size=${side}x${side}
    peer=$(peer_ms "$size" "${row#*:}")
    awk -F, -v size="$size" -v peer="$peer" '
        # CSV rows: "name",iterations,real_time,cpu_time,time_unit,...
        function ms(t, unit) { return unit == "ns" ? t / 1e6 : unit == "us" ? t / 1e3 : unit == "s" ? t * 1e3 : t }
        $1 ~ "^\"BM_Generate/" {
            name = $1; gsub(/"/, "", name)
            split(name, part, "/")
            if (part[3] != size) next
            t = ms($4, $5)
            if (part[4] == "d5") mid[part[2]] = t
            if (t > worst[part[2]]) { worst[part[2]] = t; which[part[2]] = part[4] }
        }
        END {
            line = sprintf("| %s | %.3f ms |", size, peer)
            most = 0
            n = split("Simple LimitedSteps LimitedWater", modes, " ")
            for (i = 1; i <= n; i++) {
                m = modes[i]
                line = line sprintf(" %.3f ms | %.3f ms (%s) |", mid[m], worst[m], which[m])
                if (worst[m] / peer > most) most = worst[m] / peer
            }
            print line sprintf(" %.2f x |", most)
        }' "$ours"
done
