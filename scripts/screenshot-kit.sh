# Shared by the screenshot scripts: sourced after ROOT, BUILD and OUT (and SEED, default 1) are set. Checks the game is
# built, makes a scratch folder removed on exit, and a data folder of a player who has played the
# first map's tutorial to its end (build, upgrade, the focus on the first enemy, the rock), so that
# battle 1-1 starts with its countdown; `fresh` copies it to $SCRATCH/run before each shot.
BINARY="$BUILD/vantrobel"
[ -x "$BINARY" ] || { echo "no game at $BINARY; build first" >&2; exit 1; }
SCRATCH="$(mktemp -d)"
trap 'rm -rf "$SCRATCH"' EXIT
mkdir -p "$OUT"

# The game reads only regular script files: a script given as a pipe (<(echo ...)) is copied first.
game() {
    local args=() piped=0
    while [ $# -gt 0 ]; do
        if [ "$1" = --script ] && [ ! -f "$2" ]; then
            piped=$((piped + 1))
            cat "$2" > "$SCRATCH/piped-$piped.script"
            args+=(--script "$SCRATCH/piped-$piped.script")
            shift 2
            continue
        fi
        args+=("$1")
        shift
    done
    "$BINARY" --headless --seed "${SEED:-1}" --mute "${args[@]}" > /dev/null 2>&1
}

printf '80 tap 350 160\n100 tap 357 240\n120 tap 350 160\n140 tap 350 240\n870 tap 250 288\n1250 tap 480 218\n' \
    > "$SCRATCH/tutorial.script"
game --start battle:1-1 --frames 1800 --data-dir "$SCRATCH/seen" --script "$SCRATCH/tutorial.script"
rm -f "$SCRATCH/seen/battle.journal"
fresh() {
    rm -rf "$SCRATCH/run"
    cp -r "$SCRATCH/seen" "$SCRATCH/run"
    rm -f "$SCRATCH/run/vantrobel.lock"
}
