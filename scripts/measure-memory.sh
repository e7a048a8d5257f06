#!/usr/bin/env bash
# The game's memory, measured from the real binary with --trace-memory (the process's resident
# memory, VmRSS, each time a new screen is on stage, and its peak, VmHWM, at the run's end):
#   battle-peak  the peak of a run that plays battle 1-1 to its end with no defence (lost after
#                about 3000 frames, every wave on the road), headless and in a window (under
#                xvfb-run when there is no display);
#   soak         20 battles in one process, headless and in a window: map select starts map 1, and
#                the battle is left back to map select, three times in four by the pause dialog's
#                menu button once the countdown is over, every fourth time by the fail dialog's
#                menu button once the crop has fallen to a player who builds nothing. The
#                resident memory on each return to map select is listed, and the growth from the
#                first return to the last. Headless, pictures are decoded only for a screenshot,
#                so the window's run is the one that counts the textures; at 60 frames a second a
#                left battle takes 400 frames, a lost one 3300 (20 battles: about 6 minutes).
#
#   scripts/measure-memory.sh [BUILD_DIR] [BATTLES]
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="${1:-$ROOT/build}"
BATTLES="${2:-20}"
BINARY="$BUILD/vantrobel"
[ -x "$BINARY" ] || { echo "no game at $BINARY; build first" >&2; exit 1; }
SCRATCH="$(mktemp -d)"
trap 'rm -rf "$SCRATCH"' EXIT

# A player who has been through the first map's tutorial (played by taps, to the battle's win), so
# that map 1 starts with its countdown.
seenTutorial() {
    "$BINARY" --headless --seed 1 --start battle:1-1 --frames 4300 --data-dir "$1" \
        --script "$ROOT/tests/fixtures/resume/tutorial.script" > /dev/null 2>&1
}

field() { sed -n "s/.*\"$1\":\([0-9]*\).*/\1/p"; }
mb() { awk '{ printf "%.1f MB", $1 / 1024 }'; }

battlePeak() {
    local mode="$1"
    shift
    rm -rf "$SCRATCH/data-peak"
    seenTutorial "$SCRATCH/data-peak"
    # Measured twice over: by the game itself, and from outside by /usr/bin/time.
    /usr/bin/time -f "%M" -o "$SCRATCH/peak.time" "$BINARY" --seed 7 --start battle:1-1 --frames 3200 --trace-memory \
        --data-dir "$SCRATCH/data-peak" --trace "$SCRATCH/peak.jsonl" "$@" > "$SCRATCH/peak.log" 2>&1
    local outcome
    outcome=$(grep -c '"event":"battle_lost"\|"event":"battle_won"' "$SCRATCH/peak.jsonl" || true)
    echo "battle-peak $mode: $(grep '"run-end"' "$SCRATCH/peak.jsonl" | field peak_kb | mb)," \
        "from outside $(tail -1 "$SCRATCH/peak.time" | mb) (battle ended within the run: $outcome)"
}

soak() {
    local mode="$1"
    shift
    # The tap on map select at frame f starts map 1 (its fade ends at f + 60, the countdown 204
    # frames later). Left: the menu button at f + 290 opens the pause dialog, its map-select button
    # at f + 320 fades back to map select by f + 380; the next battle starts at f + 400. Lost: the
    # crop falls at f + 2992 and the fail dialog's map-select button is tapped at f + 3150; the
    # next battle starts at f + 3300.
    local script="$SCRATCH/soak.script"
    : > "$script"
    local f=10 frames=0
    for ((i = 0; i < BATTLES; ++i)); do
        if ((i % 4 == 3)); then
            printf '%d tap 448 300\n%d tap 288 170\n' "$f" $((f + 3150)) >> "$script"
            f=$((f + 3300))
        else
            printf '%d tap 448 300\n%d tap 755 486\n%d tap 448 118\n' "$f" $((f + 290)) $((f + 320)) >> "$script"
            f=$((f + 400))
        fi
    done
    frames=$((f + 10))
    rm -rf "$SCRATCH/data-soak"
    seenTutorial "$SCRATCH/data-soak"
    "$BINARY" "$@" --seed 7 --start maps --frames "$frames" --trace-memory \
        --script "$script" --data-dir "$SCRATCH/data-soak" --trace "$SCRATCH/soak.jsonl" > "$SCRATCH/soak.log" 2>&1
    # Each memory line follows the "scene" line of the screen it measured; keep those of map select.
    # The first is map select at launch, before any battle.
    awk '/"event":"scene"/ { mapSelect = /LayerMapSelect/ }
         /"event":"memory"/ && mapSelect { print }' "$SCRATCH/soak.jsonl" | tail -n +2 > "$SCRATCH/returns.jsonl"
    local starts lost
    starts=$(grep -c '"event":"battle_started"' "$SCRATCH/soak.jsonl" || true)
    lost=$(grep -c '"event":"battle_lost"' "$SCRATCH/soak.jsonl" || true)
    echo "soak $mode: $starts battles started, $lost of them lost; on each return to map select, resident /" \
        "allocator in use (kB):"
    paste -d/ <(field rss_kb < "$SCRATCH/returns.jsonl") <(field heap_kb < "$SCRATCH/returns.jsonl") | paste -sd' '
    local firstRss lastRss firstHeap lastHeap
    firstRss=$(field rss_kb < "$SCRATCH/returns.jsonl" | head -1)
    lastRss=$(field rss_kb < "$SCRATCH/returns.jsonl" | tail -1)
    firstHeap=$(field heap_kb < "$SCRATCH/returns.jsonl" | head -1)
    lastHeap=$(field heap_kb < "$SCRATCH/returns.jsonl" | tail -1)
    echo "soak $mode: after the first battle $(echo "$firstRss" | mb) resident, $(echo "$firstHeap" | mb) in use;" \
        "after battle $starts $(echo "$lastRss" | mb), $(echo "$lastHeap" | mb); growth $((lastRss - firstRss)) kB" \
        "resident, $((lastHeap - firstHeap)) kB in use; peak $(grep '"run-end"' "$SCRATCH/soak.jsonl" | field peak_kb | mb)"
}

if [ -z "${MEASURE_WINDOWED_ONLY:-}" ]; then
    battlePeak headless --headless
    soak headless --headless
fi
if [ -n "${DISPLAY:-}" ]; then
    battlePeak windowed --mute
    soak windowed --mute
elif command -v xvfb-run > /dev/null; then
    MEASURE_WINDOWED_ONLY=1 xvfb-run -a -s "-screen 0 1280x800x24" "$0" "$BUILD" "$BATTLES"
else
    echo "windowed: no display and no xvfb-run" >&2
fi
