#!/usr/bin/env bash
# What the desktop game costs when a player looks at it: the real window under Xvfb, driven by
# xdotool, measured from /proc. Reports, over several runs, the minimum and the median of:
#   - start to first presented frame (the game's own report with --exit-after-frames 1);
#   - CPU of the game and of the X server while the main menu's figure walks, on the main menu at
#     rest, on level selection, on a level at rest, and while the player walks up and down;
#   - CPU per frame while the player walks (CPU seconds over the frames the game presented);
#   - peak resident memory, anonymous resident memory and the heap at the end of the run.
# CPU is a share of one core. Nothing here fails on a slow figure: it reports.
#
# Usage: bench/desktop-rest.sh [BINARY]   (default build/crateswitch)
# Environment: RUNS (default 3), WINDOW seconds per measured screen (default 10),
#              SCREEN (default 1280x1200x24: room for the default 540 x 960 window),
#              SHOTS a folder for an xwd picture of each measured screen (needs xwd),
#              BOARD=big for a 1000 x 1000 level with 83 250 crates instead of the small room
#              (the player walks in its middle; the level's camera shows the board's height).
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
bench=desktop-rest
# shellcheck source=desktop-common.sh
source "$here/desktop-common.sh"
binary=$(realpath "${1:-$here/../build/crateswitch}")
runs=${RUNS:-3}
window=${WINDOW:-10}
screen=${SCREEN:-1280x1200x24}

need Xvfb xvfb
need xdotool xdotool

[[ -x "$binary" ]] || { echo "desktop-rest: no game binary at $binary" >&2; exit 1; }

work=$(mktemp -d)
xvfb_pid=""
game_pid=""
cleanup() {
    [[ -n "$game_pid" ]] && kill "$game_pid" 2>/dev/null || true
    [[ -n "$xvfb_pid" ]] && kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# A room wide enough to walk up and down in without touching its only crate.
mkdir -p "$work/levels"
cat >"$work/levels/level_1.txt" <<'EOF'
{
    "star3": 3,
    "star2": 5,
    "star1": 10,
    "cameraSize": 8.2,
    "cameraHorizontal": 4.5,
    "cameraVertical": -1.3,
    "startPositionX": 0,
    "startPositionY": 2
}
#;#;#;#;#;#;#;#;#
#;;;;;;;;#
#;P;;;;;;;#
#;;;;;;;;#
#;L;;;;;;l;#
#;#;#;#;#;#;#;#;#
EOF
if [[ "${BOARD:-}" == big ]]; then
    write_big_board "$work/levels/level_1.txt"
fi

# User plus system CPU time of a process, in clock ticks (all its threads).
ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
hz=$(getconf CLK_TCK)

# CPU shares of the game and the X server over $1 seconds, as "game x".
measure() {
    local g0 x0 t0 g1 x1 t1
    g0=$(ticks "$game_pid"); x0=$(ticks "$xvfb_pid"); t0=$(date +%s.%N)
    sleep "$1"
    g1=$(ticks "$game_pid"); x1=$(ticks "$xvfb_pid"); t1=$(date +%s.%N)
    awk -v g="$((g1 - g0))" -v x="$((x1 - x0))" -v t0="$t0" -v t1="$t1" -v hz="$hz" \
        'BEGIN { t = t1 - t0; printf "%.1f %.1f\n", 100 * g / hz / t, 100 * x / hz / t }'
}

status_kb() { awk -v key="$2:" '$1 == key { print $2 }' "/proc/$1/status"; }
heap_kb() {
    awk '/\[heap\]/ { heap = 1; next } heap && /^Rss:/ { print $2; exit } /^[0-9a-f]+-/ { heap = 0 }' \
        "/proc/$1/smaps"
}

# Presented frames so far, from the count the game logs every second when asked to.
frames() { tail -n 1 "$work/frames.log" 2>/dev/null | awk '{ print $1 + 0 }'; }

click() { xdotool mousemove --sync "$1" "$2" click 1; }

results="$work/results"
: >"$results"
record() {
    echo "$1 $2" >>"$results"
    if [[ -n "${SHOTS:-}" && -n "$game_pid" ]]; then
        mkdir -p "$SHOTS"
        xwd -root -silent -out "$SHOTS/$1.xwd" || true
    fi
}

start_xvfb
for run in $(seq "$runs"); do
    echo "desktop-rest: run $run of $runs" >&2
    data="$work/data$run"
    mkdir -p "$data"
    for _ in 1 2 3; do
        line=$("$binary" --data-dir "$data" --exit-after-frames 1 2>"$work/first.err" | tail -n 1) || true
        ms=$(echo "$line" | sed -n 's/.* the first \([0-9.]*\) ms after start/\1/p')
        if [[ -z "$ms" ]]; then
            echo "desktop-rest: the game did not show a frame:" >&2
            cat "$work/first.err" >&2
            exit 1
        fi
        record first_frame_ms "$ms"
    done

    # The tutorial has been answered, so a touch on the menu opens level selection.
    cat >"$data/settings.json" <<'EOF'
{"format": 1, "values": {"Tutorial": {"text": "False"}, "MaxLevel": {"int": 1}}}
EOF
    CRATESWITCH_FRAME_LOG="$work/frames.log" "$binary" --data-dir "$data" --levels-dir "$work/levels" \
        >/dev/null 2>"$work/game.err" &
    game_pid=$!
    for _ in $(seq 200); do
        wid=$(xdotool search --name "Crate Switch" 2>/dev/null | head -n 1) && [[ -n "$wid" ]] && break
        sleep 0.05
    done
    xdotool windowmove "$wid" 0 0 windowfocus --sync "$wid" 2>/dev/null || true
    # The splash lasts 1.2 s; the figure then walks for 6 s.
    sleep 1.5
    record menu_walking "$(measure 5)"
    sleep 2
    record menu_rest "$(measure "$window")"
    click 270 730 # the menu, clear of its buttons
    sleep 1.5
    record level_selection "$(measure "$window")"
    click 84 267 # level 1
    sleep 1.5
    record level_rest "$(measure "$window")"
    (
        end=$(($(date +%s) + window))
        while (($(date +%s) < end)); do
            xdotool keydown Right; sleep 1.1; xdotool keyup Right
            xdotool keydown Left; sleep 1.1; xdotool keyup Left
        done
    ) &
    walker=$!
    f0=$(frames); g0=$(ticks "$game_pid"); x0=$(ticks "$xvfb_pid")
    wait "$walker"
    f1=$(frames); g1=$(ticks "$game_pid"); x1=$(ticks "$xvfb_pid")
    record walking "$(awk -v g="$((g1 - g0))" -v x="$((x1 - x0))" -v t="$window" -v hz="$hz" \
        'BEGIN { printf "%.1f %.1f\n", 100 * g / hz / t, 100 * x / hz / t }')"
    record walking_frame_ms "$(awk -v g="$((g1 - g0))" -v f="$((f1 - f0))" -v hz="$hz" \
        'BEGIN { if (f > 0) printf "%.2f\n", 1000 * g / hz / f; else print "nan" }')"
    record walking_frames "$((f1 - f0))"
    record peak_rss_mb "$(status_kb "$game_pid" VmHWM | awk '{ printf "%.1f", $1 / 1024 }')"
    record anon_rss_mb "$(status_kb "$game_pid" RssAnon | awk '{ printf "%.1f", $1 / 1024 }')"
    record heap_mb "$(heap_kb "$game_pid" | awk '{ printf "%.1f", $1 / 1024 }')"
    record threads "$(status_kb "$game_pid" Threads)"
    kill "$game_pid"
    wait "$game_pid" 2>/dev/null || true
    game_pid=""
    rm -f "$work/frames.log"
done

# min / median per measure; CPU lines carry the game's share and the X server's.
awk '
{
    key = $1; if (!(key in n)) order[++keys] = key
    for (c = 2; c <= NF; ++c) v[key, c, ++m[key, c]] = $c
    n[key] = NF - 1
}
function stats(key, c,    i, j, k, t, a) {
    k = m[key, c]
    for (i = 1; i <= k; ++i) a[i] = v[key, c, i]
    for (i = 1; i <= k; ++i) for (j = i + 1; j <= k; ++j) if (a[j] + 0 < a[i] + 0) { t = a[i]; a[i] = a[j]; a[j] = t }
    return sprintf("min %6s  median %6s", a[1], a[int((k + 1) / 2)])
}
END {
    for (i = 1; i <= keys; ++i) {
        key = order[i]
        if (n[key] == 2)
            printf "%-18s game %%CPU %s   X %%CPU %s\n", key, stats(key, 2), stats(key, 3)
        else
            printf "%-18s %s\n", key, stats(key, 2)
    }
}' "$results"
