#!/usr/bin/env bash
# Pictures of the screens that answer every tap, at the design size (896 x 512) and at a wide
# phone's 2400 x 1080, headless: a refusal's note over the in-battle shop, the tornado armed by a
# tap, the pause dialog opened by the back key during the countdown, the main menu's question
# before leaving, the help with its page dots, the map and theme cards with their medals, the
# new-turret card with its line, and the win and fail dialogs.
#
#   scripts/screenshots-feedback.sh [BUILD_DIR] [OUT_DIR]
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="${1:-$ROOT/build}"
OUT="${2:-$ROOT/build/screenshots-feedback}"
source "$ROOT/scripts/screenshot-kit.sh"

# A turret (100) and its upgrade (180) leave 170 coins, short of the second upgrade: tapped.
printf '220 tap 352 160\n230 tap 357 237\n250 tap 352 160\n260 tap 352 230\n280 tap 352 160\n290 tap 352 230\n' \
    > "$SCRATCH/refused.script"
# Four turrets early win battle 1-1 on frame 4496.
cp "$ROOT/tests/fixtures/screens/build-refused.script" "$SCRATCH/won.script"
# The tornado tapped on its button: armed, glowing, with its hint.
echo "260 tap 562 37" > "$SCRATCH/armed.script"
echo "100 key back" > "$SCRATCH/countdown-back.script"
echo "10 key back" > "$SCRATCH/menu-back.script"
# Three pages on in the guide.
for f in 10 20 30; do printf '%d down 600 256\n%d move 450 256\n%d up 300 256\n' $f $((f + 1)) $((f + 2)); done \
    > "$SCRATCH/help.script"
# Battle 1-2 won by the autoplayer's greedy taps (the same seed starts the same battle), then Next
# to 1-3, which brings in the arrow turret: its card.
"$BUILD/tools/autoplay/vantrobel-autoplay" --theme 1 --level 2 --strategy greedy --seed 1 \
    --trace "$SCRATCH/greedy.jsonl" > /dev/null
won=$(grep '"battle_won"' "$SCRATCH/greedy.jsonl" | sed 's/.*"frame":\([0-9]*\).*/\1/')
{
    grep '"touch"' "$SCRATCH/greedy.jsonl" | grep '"began"' |
        sed 's/.*"frame":\([0-9]*\).*"x":\([0-9]*\),"y":\([0-9]*\).*/\1 tap \2 \3/'
    echo "$((won + 122)) tap 448 135"
} > "$SCRATCH/next.script"

for size in 896x512 2400x1080; do
    shot() { echo "$OUT/$1-$size.png"; }
    fresh; game --window "$size" --start battle:1-1 --frames 330 --data-dir "$SCRATCH/run" \
        --script "$SCRATCH/refused.script" --screenshot "$(shot refusal-upgrade)"
    fresh; game --window "$size" --start battle:1-1 --frames 280 --data-dir "$SCRATCH/run" \
        --script "$SCRATCH/armed.script" --screenshot "$(shot tornado-armed)"
    fresh; game --window "$size" --start battle:1-1 --frames 140 --data-dir "$SCRATCH/run" \
        --script "$SCRATCH/countdown-back.script" --screenshot "$(shot countdown-pause)"
    fresh; game --window "$size" --start shop --frames 90 --data-dir "$SCRATCH/run" \
        --script <(echo "60 tap 666 331"; echo "70 tap 667 60") --screenshot "$(shot refusal-shop)"
    fresh; game --window "$size" --start menu --frames 40 --data-dir "$SCRATCH/run" \
        --script "$SCRATCH/menu-back.script" --screenshot "$(shot leave-question)"
    fresh; game --window "$size" --start help --frames 70 --data-dir "$SCRATCH/run" \
        --script "$SCRATCH/help.script" --screenshot "$(shot help-dots)"
    fresh; game --window "$size" --start battle:1-1 --frames 4580 --data-dir "$SCRATCH/run" \
        --script "$SCRATCH/won.script" --screenshot "$(shot win)"
    rm -f "$SCRATCH/run/battle.journal"
    game --window "$size" --start maps --frames 60 --data-dir "$SCRATCH/run" --screenshot "$(shot map-card)"
    game --window "$size" --start themes --frames 60 --data-dir "$SCRATCH/run" --screenshot "$(shot theme-card)"
    game --window "$size" --start battle:1-2 --frames "$((won + 250))" --data-dir "$SCRATCH/run" \
        --script "$SCRATCH/next.script" --screenshot "$(shot new-turret-card-by-next)"
    fresh; game --window "$size" --start battle:1-1 --frames 3090 --data-dir "$SCRATCH/run" \
        --script <(printf '220 tap 352 160\n230 tap 357 237\n') --screenshot "$(shot fail)"
done
ls "$OUT"
