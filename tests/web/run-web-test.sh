#!/usr/bin/env bash
# The web test's runner: finds the tools, builds the web game from the native build's assets, and
# drives it in Debian's chromium (web-test.mjs). Without emscripten, chromium, node or the web
# libraries built by scripts/web/build-deps.sh it skips (status 77) with one line saying why; the
# libraries take minutes to build, so a test run never builds them (./play --web --build-only does).
#   usage: run-web-test.sh NATIVE_BUILD_DIR DESKTOP_PROGRAM
set -euo pipefail
HERE="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
ROOT="$(cd "$HERE/../.." && pwd)"
native="$1"
desktop="$2"
CACHE="${VANTROBEL_WEB_CACHE:-$HOME/.cache/vantrobel-web}"

missing=()
command -v emcc >/dev/null 2>&1 || missing+=("emscripten")
command -v chromium >/dev/null 2>&1 || missing+=("chromium")
command -v node >/dev/null 2>&1 || missing+=("node")
command -v npm >/dev/null 2>&1 || missing+=("npm")
[ -f "$CACHE/prefix/.complete" ] || missing+=("the web libraries in $CACHE")
if [ ${#missing[@]} -gt 0 ]; then
    echo "web test skipped: missing ${missing[*]} (./play --web --build-only brings emscripten and the libraries; apt-get install chromium)"
    exit 77
fi

# puppeteer-core, from npm into the cache; it drives the installed chromium and downloads no browser.
modules="$CACHE/node"
if ! cmp -s "$HERE/package.json" "$modules/package.json" || [ ! -d "$modules/node_modules/puppeteer-core" ]; then
    mkdir -p "$modules"
    cp "$HERE/package.json" "$modules/package.json"
    (cd "$modules" && npm install --no-audit --no-fund --loglevel=error >/dev/null)
fi

web="$native/web-build"
if ! "$ROOT/scripts/web/build.sh" "$native" "$web" --jobs 4 > "$web.log" 2>&1; then
    tail -30 "$web.log"
    echo "the web build failed (log: $web.log)"
    exit 1
fi
out="$native/web-test"
mkdir -p "$out"
exec node "$HERE/web-test.mjs" --site "$web/site" --desktop "$desktop" --script "$HERE/menus-to-battle-1-1.script" \
    --reload-script "$HERE/sound-switch-again.script" --seed 7 --frames 1400 --hold 180 --out "$out" --modules "$modules" --chromium "$(command -v chromium)"
