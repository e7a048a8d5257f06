#!/usr/bin/env bash
# Pictures of the calm before a wave at the design size (896 x 512) and at a wide phone's
# 2400 x 1080, headless, on battle 1-1: the first wave's strip during the start hold, the next
# wave's strip with the start sign's early-call badge counting down, and the coins it paid just
# after the call.
#
#   scripts/screenshots-lookahead.sh [BUILD_DIR] [OUT_DIR]
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="${1:-$ROOT/build}"
OUT="${2:-$ROOT/build/screenshots-lookahead}"
SEED=7
source "$ROOT/scripts/screenshot-kit.sh"
calls="$ROOT/tests/fixtures/resume/earlycall.script"

for size in 896x512 2400x1080; do
    shot() { echo "$OUT/$1-$size.png"; }
    fresh; game --window "$size" --start battle:1-1 --frames 300 --data-dir "$SCRATCH/run" --screenshot "$(shot preview-first-wave)"
    fresh; game --window "$size" --start battle:1-1 --frames 1200 --data-dir "$SCRATCH/run" --screenshot "$(shot early-call-badge)"
    fresh; game --window "$size" --start battle:1-1 --frames 1215 --data-dir "$SCRATCH/run" --script "$calls" \
        --screenshot "$(shot early-call-paid)"
done
echo "pictures in $OUT"
