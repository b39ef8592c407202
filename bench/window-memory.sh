#!/usr/bin/env bash
# The desktop window's peak memory (resident set, the kernel's VmHWM) on each shipped level and
# on 16 x 16 boards, at 1280 x 720 under Xvfb with Mesa's software renderer. Each board is played
# in a window of its own for long enough to load and play its intro; its peak is read from the
# process's /proc status just before it quits. Prints one line per board and a summary (least,
# median, most, and how many are over the limit). Usage, from the repository root:
#   bench/window-memory.sh [--build DIR] [--jobs N] [--seconds S] [--cores LIST] [--limit MB]
#                          [BOARD...]
# BOARD is a shipped level C:L or "16x16:MODE:SEED" (a generated board); without any, every
# shipped level and three 16 x 16 boards. --cores runs each game under taskset (e.g. 0,1).
set -euo pipefail
cd "$(dirname "$0")/.."
self=bench/window-memory.sh

# Plays one board in a fresh data folder, in the window of the display it is given, and prints
# its peak in KiB. The game runs in the background so that its status can be read while it runs:
# the peak only grows, and the last figure read, a poll before the game quits, is kept.
measure() {
    local data pid peak=""
    data=$(mktemp -d -p "$work")
    local launch=()
    [ -n "$cores" ] && launch=(taskset -c "$cores")
    "${launch[@]}" "$game" --data-dir "$data" --seconds "$seconds" "$@" >/dev/null 2>&1 &
    pid=$!
    while kill -0 "$pid" 2>/dev/null; do
        local now
        now=$(awk '/^VmHWM/ {print $2}' "/proc/$pid/status" 2>/dev/null || true)
        [ -n "$now" ] && peak=$now
        sleep 0.25
    done
    wait "$pid" && [ -n "$peak" ] && echo "$peak"
}

# The script runs itself inside xvfb-run for each board (xvfb-run's shell passes no functions on).
if [ "${1:-}" = --measure ]; then
    shift
    measure "$@"
    exit
fi

build=build/release
jobs=4
seconds=10
cores=""
limit=150
while [ $# -gt 0 ]; do
    case $1 in
    --build) build=$2; shift 2 ;;
    --jobs) jobs=$2; shift 2 ;;
    --seconds) seconds=$2; shift 2 ;;
    --cores) cores=$2; shift 2 ;;
    --limit) limit=$2; shift 2 ;;
    --) shift; break ;;
    -*) echo "unknown option $1" >&2; exit 2 ;;
    *) break ;;
    esac
done
game=$build/app/aqueduct
levels=$build/tools/aqueduct-levels
[ -x "$game" ] || { echo "needs the game binary $game" >&2; exit 2; }
[ -x "$levels" ] || { echo "needs the level tool $levels" >&2; exit 2; }

boards=("$@")
if [ ${#boards[@]} -eq 0 ]; then
    for file in content/Resources/Level_*.json; do
        name=${file##*/Level_}
        name=${name%.json}
        boards+=("${name%_*}:${name#*_}")
    done
    boards+=(16x16:Simple:1 16x16:LimitedSteps:2 16x16:LimitedWater:3)
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The game's arguments that open one board.
board_arguments() {
    local board=$1
    case $board in
    16x16:*)
        local mode seed file
        mode=$(cut -d: -f2 <<<"$board")
        seed=$(cut -d: -f3 <<<"$board")
        file=$work/${board//:/_}.json
        "$levels" generate --cols 16 --rows 16 --mode "$mode" --difficulty 3 --chapter 0 \
            --level 0 --seed "$seed" --out "$file" >/dev/null
        echo --puzzle "$("$levels" code "$file")"
        ;;
    *) echo --level "$board" ;;
    esac
}

# Prints "BOARD PEAK_MB". xvfb-run -a picks a free display; a start that lost the race for one
# to another job is tried again.
run_board() {
    local board=$1 arguments peak=""
    read -ra arguments <<<"$(board_arguments "$board")"
    for _ in 1 2 3; do
        peak=$(xvfb-run -a -s "-screen 0 1280x720x24" "$self" --measure "${arguments[@]}" \
            ) && [ -n "$peak" ] && break
        peak=""
        sleep 1
    done
    if [ -z "$peak" ]; then
        echo "$board failed"
    else
        awk -v b="$board" -v k="$peak" 'BEGIN {printf "%s %.1f\n", b, k / 1024}'
    fi
}

export -f board_arguments run_board
export game levels work seconds cores self
results=$work/results
# shellcheck disable=SC2016 # run_board's argument is expanded by the shell xargs starts
printf '%s\n' "${boards[@]}" | xargs -P "$jobs" -I{} bash -c 'run_board "$1"' _ {} |
    tee "$results"

# The summary of the shipped levels, and each generated board's figure on its own.
sort -k2 -n "$results" | awk -v limit="$limit" '
    $2 == "failed" { failed++; next }
    $1 ~ /^16x16/ { big = big sprintf(" %s", $2); next }
    { peak[n++] = $2; if ($2 > limit) over++ }
    END {
        if (n > 0)
            printf "shipped levels: %d, least %.1f MB, median %.1f MB, most %.1f MB, %d over %d MB\n",
                n, peak[0], (n % 2 ? peak[int(n / 2)] : (peak[n / 2 - 1] + peak[n / 2]) / 2),
                peak[n - 1], over, limit
        if (big != "") printf "16 x 16 boards:%s MB\n", big
        if (failed) { printf "%d boards failed to run\n", failed; exit 1 }
    }'
