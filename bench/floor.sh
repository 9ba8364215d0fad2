#!/usr/bin/env bash
# The game against the floor: what an SDL program costs that opens a window of the game's size
# with the same software renderer, clears it and presents once (bench/floor/floor.c). Both run
# side by side under Xvfb, alternating, and the medians and their ratios are printed:
#   - fork to the window's first pixels (the first XDamage after the map), and to the map;
#   - CPU and page faults of a run to its first presented frame (the game's --exit-after-frames 1,
#     the floor's --once);
#   - peak and anonymous resident memory HOLD seconds after the first pixels (the game's splash
#     has gone and the main menu stands);
#   - CPU of an empty headless replay against `crateswitch --version`, and of `--version` against
#     /bin/true;
#   - CPU, wall time and peak memory of a headless replay of the 1000 x 1000 board with 83 250 crates.
# Costs are read by bench/floor/watch.c (wait4's CPU and faults, /proc for memory, XDamage for
# pixels). Nothing fails on a slow figure: it reports. Targets are printed beside the ratios.
# The times to the map and to the first pixels are wall-clock and wait on the X server: on a busy
# machine they grow for both programs, the game's more (its path to the first present is longer);
# the load is printed with the table, so measure on a quiet machine.
#
# Usage: bench/floor.sh [BINARY]   (default build/crateswitch)
# Environment: RUNS (default 11), HOLD seconds (default 3).
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
bench=floor
# shellcheck source=desktop-common.sh
source "$here/desktop-common.sh"
binary=$(realpath "${1:-$here/../build/crateswitch}")
runs=${RUNS:-11}
hold=${HOLD:-3}

need Xvfb xvfb
need cc gcc
need pkg-config pkg-config
need_library sdl2 libsdl2-dev
need_library x11 libx11-dev
need_library xdamage libxdamage-dev
[[ -x "$binary" ]] || { echo "floor: no game binary at $binary" >&2; exit 1; }

work=$(mktemp -d)
xvfb_pid=""
cleanup() {
    [[ -n "$xvfb_pid" ]] && kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

cc -O2 -o "$work/floor" "$here/floor/floor.c" $(pkg-config --cflags --libs sdl2)
cc -O2 -o "$work/watch" "$here/floor/watch.c" $(pkg-config --cflags --libs x11 xdamage)
mkdir -p "$work/big"
write_big_board "$work/big/level_1.txt"
start_xvfb
load_before=$(cut -d' ' -f1 /proc/loadavg)

results="$work/results"
: >"$results"
# record NAME [-p HOLD] COMMAND...: what one run of the command cost (see bench/floor/watch.c),
# one sample of each of its numbers, NAME.1, NAME.2 ...
record() {
    local name=$1 i=1 values
    shift
    values=$("$work/watch" "$@") || { echo "floor: the run of $* failed" >&2; exit 1; }
    for value in $values; do
        echo "$name.$i $value" >>"$results"
        i=$((i + 1))
    done
}
data() { mktemp -d -p "$work"; }

for run in $(seq "$runs"); do
    echo "floor: run $run of $runs" >&2
    # Which goes first changes every run, so that neither always meets a warm or a cold cache.
    for who in $( ((run % 2)) && echo "floor game" || echo "game floor"); do
        if [[ $who == floor ]]; then
            record floor_window -p "$hold" "$work/floor"
            record floor_cpu "$work/floor" --once
        else
            record game_window -p "$hold" "$binary" --data-dir "$(data)"
            record game_cpu "$binary" --data-dir "$(data)" --exit-after-frames 1
        fi
    done
    record replay "$binary" replay --level 1 --moves ""
    record version "$binary" --version
    record true /bin/true
    started=$(date +%s.%N)
    record big "$binary" replay --level 1 --moves "" --levels-dir "$work/big"
    echo "big_wall.1 $(awk -v s="$started" -v e="$(date +%s.%N)" 'BEGIN { printf "%.3f", e - s }')" >>"$results"
done

# The median of every measure, then the table.
awk -v hold="$hold" -v load="$load_before $(cut -d' ' -f1 /proc/loadavg)" '
{ v[$1, ++n[$1]] = $2 }
function median(key,    k, i, j, t, a) {
    k = n[key]
    for (i = 1; i <= k; ++i) a[i] = v[key, i]
    for (i = 1; i <= k; ++i) for (j = i + 1; j <= k; ++j) if (a[j] + 0 < a[i] + 0) { t = a[i]; a[i] = a[j]; a[j] = t }
    return k % 2 ? a[(k + 1) / 2] : (a[k / 2] + a[k / 2 + 1]) / 2
}
function row(what, game, floor, unit, target) {
    printf "%-50s %9.1f %9.1f %-3s %6.2fx   %s\n", what, game, floor, unit, game / floor, target
}
END {
    printf "%-50s %9s %9s %-3s %7s   %s\n", "measure (median of " n["true.1"] " runs)", "game", "floor", "", "ratio", "target"
    row("fork to window mapped", median("game_window.1"), median("floor_window.1"), "ms", "")
    row("fork to first pixels drawn", median("game_window.2"), median("floor_window.2"), "ms", "1.25x")
    row("CPU to the first frame", median("game_cpu.1"), median("floor_cpu.1"), "ms", "1.5x")
    row("  page faults to the first frame", median("game_cpu.2"), median("floor_cpu.2"), "", "")
    row("peak resident memory " hold " s after the first pixels", median("game_window.3") / 1024, median("floor_window.3") / 1024, "MB", "1.6x")
    row("anonymous memory " hold " s after the first pixels", median("game_window.4") / 1024, median("floor_window.4") / 1024, "MB", "")
    printf "\n%-50s %9s %9s %-3s %7s   %s\n", "", "game", "against", "", "ratio", "target"
    row("empty replay CPU against --version", median("replay.1"), median("version.1"), "ms", "1.5x")
    row("--version CPU against /bin/true", median("version.1"), median("true.1"), "ms", "8x")
    printf "\n%-50s %9.2f s CPU, %.2f s wall, %.0f MB peak   target 0.3 s, 60 MB\n",
        "1000 x 1000 board, 83 250 crates (replay)", median("big.1") / 1000, median("big_wall.1"), median("big.3") / 1024
    split(load, loads, " ")
    printf "\nload average (1 min) at the start and the end: %s, %s\n", loads[1], loads[2]
}' "$results"
