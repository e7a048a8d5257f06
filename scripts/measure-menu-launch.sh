#!/usr/bin/env bash
# Launch to the main menu, measured on one core: the real binary started the way a player starts
# it, headless and in a window (under xvfb-run when there is no display), a few runs each.
#
#   scripts/measure-menu-launch.sh [BUILD_DIR] [CPU] [RUNS]
#
# Three figures per mode, each the median of the runs, in seconds of wall time:
#   to-loading  process start to the first frame of the loading screen, its atlases and the
#               animation catalog loaded (--frames 1);
#   to-menu     process start to the frame on which the loading screen asks for the main menu
#               (--frames 61: the logo holds its one second, 60 frames, by design);
#   menu-shown  process start to the main menu fully faded in (--frames 121).
# Headless frames run unpaced, so there the holds cost nothing and the figures are the work; in a
# window frames are paced at 60 a second and the holds show as they would to a player.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="${1:-$ROOT/build}"
CPU="${2:-0}"
RUNS="${3:-5}"
BINARY="$BUILD/vantrobel"
[ -x "$BINARY" ] || { echo "no game at $BINARY; build first" >&2; exit 1; }
SCRATCH="$(mktemp -d)"
trap 'rm -rf "$SCRATCH"' EXIT

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

# One timed run of the game with `$@`; a fresh data directory each time, as on a first start.
timed() {
    local data="$SCRATCH/data-$RANDOM$RANDOM"
    local start end
    start=$(date +%s.%N)
    taskset -c "$CPU" "$BINARY" --seed 1 --data-dir "$data" "$@" > /dev/null 2>&1
    end=$(date +%s.%N)
    rm -rf "$data"
    echo "$end - $start" | bc -l
}

measure() {
    local mode="$1"
    shift
    local line="$mode (cpu $CPU, median of $RUNS):"
    for frames in 1 61 121; do
        local times=()
        for ((i = 0; i < RUNS; ++i)); do times+=("$(timed "$@" --frames "$frames")"); done
        local name
        case $frames in 1) name=to-loading ;; 61) name=to-menu ;; 121) name=menu-shown ;; esac
        line+=" $name $(printf '%s\n' "${times[@]}" | median | xargs printf '%.3f')s"
    done
    echo "$line"
}

if [ -z "${MEASURE_WINDOWED_ONLY:-}" ]; then measure headless --headless; fi
if [ -n "${DISPLAY:-}" ]; then
    measure windowed --mute
elif command -v xvfb-run > /dev/null; then
    MEASURE_WINDOWED_ONLY=1 xvfb-run -a -s "-screen 0 1280x800x24" "$0" "$BUILD" "$CPU" "$RUNS"
else
    echo "windowed: no display and no xvfb-run" >&2
fi
