#!/usr/bin/env bash
# The web test's runner: drives the web game built in NATIVE_BUILD_DIR/web-build/site in Debian's
# chromium (web-test.mjs, over the DevTools protocol on a pipe: no package to fetch). It never builds:
# ./test builds the web game before the tests where it was built before, ./test --web always (the
# web libraries included). Without the web game, chromium or node it skips (status 77) with one line.
#   usage: run-web-test.sh NATIVE_BUILD_DIR DESKTOP_PROGRAM
set -euo pipefail
HERE="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
native="$1"
desktop="$2"
site="$native/web-build/site"

missing=()
command -v chromium >/dev/null 2>&1 || missing+=("chromium")
command -v node >/dev/null 2>&1 || missing+=("node")
[ -f "$site/vantrobel.html" ] && [ -f "$site/sw.js" ] || missing+=("the web game in $site")
if [ ${#missing[@]} -gt 0 ]; then
    echo "web test skipped: missing ${missing[*]} (./test --web builds and runs it)"
    exit 77
fi
out="$native/web-test"
mkdir -p "$out"
exec node "$HERE/web-test.mjs" --site "$site" --desktop "$desktop" --script "$HERE/menus-to-battle-1-1.script" \
    --reload-script "$HERE/sound-switch-again.script" --seed 7 --frames 1400 --hold 180 --out "$out" \
    --chromium "$(command -v chromium)"
