#!/usr/bin/env bash
# Pictures of the settings and about panels and the small mends around them, at the design size
# (896 x 512) and at a wide phone's 2400 x 1080, headless: the main menu with its gear and About
# button, the settings over it and over the pause dialog, the about page over the menu and over
# the win and fail dialogs, the resume offer in the rounded face, the tutorial's icon step and
# prop labels, a focused stump in the top row, and the in-battle shop's gold.
#
#   scripts/screenshots-settings.sh [BUILD_DIR] [OUT_DIR]
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="${1:-$ROOT/build}"
OUT="${2:-$ROOT/build/screenshots-settings}"
source "$ROOT/scripts/screenshot-kit.sh"
cp "$ROOT/tests/fixtures/screens/build-refused.script" "$SCRATCH/won.script"

for size in 896x512 2400x1080; do
    shot() { echo "$OUT/$1-$size.png"; }
    # The visible bottom above the design area's bottom: 0 at the design size, 54 on the wide phone.
    if [ "$size" = 896x512 ]; then bottom=0; else bottom=54; fi
    fresh; game --window "$size" --start menu --frames 30 --data-dir "$SCRATCH/run" --screenshot "$(shot menu)"
    fresh; game --window "$size" --start menu --frames 40 --data-dir "$SCRATCH/run" \
        --script <(echo "20 tap 615 $((bottom + 50))") --screenshot "$(shot settings-menu)"
    fresh; game --window "$size" --start menu --frames 40 --data-dir "$SCRATCH/run" \
        --script <(echo "20 tap 187 $((bottom + 79))") --screenshot "$(shot about-menu)"
    fresh; game --window "$size" --start menu --frames 50 --data-dir "$SCRATCH/run" \
        --script <(echo "20 tap 615 $((bottom + 50))"; echo "30 tap 328 $((256 - 135))") --screenshot "$(shot reset-question)"
    fresh; game --window "$size" --start battle:1-1 --frames 140 --data-dir "$SCRATCH/run" \
        --script <(echo "100 key back") --screenshot "$(shot pause-gear)"
    fresh; game --window "$size" --start battle:1-1 --frames 160 --data-dir "$SCRATCH/run" \
        --script <(echo "100 key back"; echo "140 tap 598 $((bottom + 104))") --screenshot "$(shot settings-battle)"
    fresh; game --window "$size" --start battle:1-1 --frames 4600 --data-dir "$SCRATCH/run" \
        --script <(cat "$SCRATCH/won.script"; echo "4585 tap 603 135") --screenshot "$(shot about-win)"
    fresh; game --window "$size" --start battle:1-1 --frames 3110 --data-dir "$SCRATCH/run" \
        --script <(printf '220 tap 352 160\n230 tap 357 237\n3100 tap 608 170\n') --screenshot "$(shot about-fail)"
    # A battle left after five seconds is offered on the next start.
    fresh; game --window "$size" --start battle:1-1 --frames 300 --data-dir "$SCRATCH/run"
    game --window "$size" --start menu --frames 30 --data-dir "$SCRATCH/run" --screenshot "$(shot resume-offer)"
    rm -rf "$SCRATCH/new"
    game --window "$size" --start battle:1-1 --frames 95 --data-dir "$SCRATCH/new" \
        --script <(echo "80 tap 350 160") --screenshot "$(shot tutorial-icon)"
    rm -rf "$SCRATCH/new"
    game --window "$size" --start battle:1-1 --frames 1560 --data-dir "$SCRATCH/new" \
        --script "$SCRATCH/tutorial.script" --screenshot "$(shot tutorial-props)"
    # The stump of 1-1 stands in the row under the top bar, which covers it on the wide phone.
    fresh; game --window "$size" --start battle:1-1 --frames 260 --data-dir "$SCRATCH/run" \
        --script <(echo "240 tap 416 400") --screenshot "$(shot focus-top-row)"
    fresh; game --window "$size" --start battle:1-1 --frames 280 --data-dir "$SCRATCH/run" \
        --script <(echo "240 tap 795 $((bottom + 37))") --screenshot "$(shot battle-shop)"
done
ls "$OUT"
