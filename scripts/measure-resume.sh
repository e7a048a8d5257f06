#!/usr/bin/env bash
# The time to resume a battle killed near its end: the scripted battle of the resume tests on map
# 1-1 (lost at battle frame 2992 with no defence, 50 seconds of play) is killed with SIGKILL before
# frame KILL, then the game is started on the main menu, accepts the offer on frame 5 and has
# replayed the journal before frame 6. Measured on one core, headless, the median of RUNS runs:
#   menu-only   launch to frame 6 on the main menu with no journal left
#   resume      the same launch with the journal replayed to its last frame
# Their difference is the replay; divided by the frames replayed, the cost of one replayed frame.
#
#   scripts/measure-resume.sh [BUILD_DIR] [KILL] [CPU] [RUNS]
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="${1:-$ROOT/build}"
KILL="${2:-2991}"
CPU="${3:-0}"
RUNS="${4:-7}"
BINARY="$BUILD/vantrobel"
[ -x "$BINARY" ] || { echo "no game at $BINARY; build first" >&2; exit 1; }
SCRATCH="$(mktemp -d)"
trap 'rm -rf "$SCRATCH"' EXIT
SCRIPT="$ROOT/tests/fixtures/resume/battle.script"
echo "5 tap 348 166" > "$SCRATCH/yes.script"

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

killedBattle() {
    rm -rf "$1"
    (VANTROBEL_TEST_KILL_AT_FRAME="$KILL" "$BINARY" --headless --seed 7 --start battle:1-1 --frames 4000 \
        --script "$SCRIPT" --data-dir "$1") > /dev/null 2>&1 || true
    [ -f "$1/battle.journal" ] || { echo "the killed battle left no journal" >&2; exit 1; }
}

timedMenu() {
    local start end
    start=$(date +%s.%N)
    taskset -c "$CPU" "$BINARY" --headless --seed 9 --start menu --frames 6 --script "$SCRATCH/yes.script" \
        --data-dir "$1" > /dev/null 2>&1
    end=$(date +%s.%N)
    echo "$end - $start" | bc -l
}

menuOnly=$(for _ in $(seq "$RUNS"); do rm -rf "$SCRATCH/empty"; timedMenu "$SCRATCH/empty"; done | median)
resume=$(for _ in $(seq "$RUNS"); do killedBattle "$SCRATCH/killed"; timedMenu "$SCRATCH/killed"; done | median)
killedBattle "$SCRATCH/killed"
frames=$(tail -n 30 "$SCRATCH/killed/battle.journal" | grep -E '^[0-9]+$' | tail -n 1)
bytes=$(stat -c %s "$SCRATCH/killed/battle.journal")
printf 'journal: %s frames, %s bytes\n' "$frames" "$bytes"
printf 'menu-only %.3f s, resume %.3f s, replay %.3f s, %.1f us a replayed frame\n' "$menuOnly" "$resume" \
    "$(echo "$resume - $menuOnly" | bc -l)" "$(echo "($resume - $menuOnly) * 1000000 / $frames" | bc -l)"
