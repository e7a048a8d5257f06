#!/usr/bin/env bash
# Builds the web game (vantrobel.html, .js, .wasm, .data, its manifest, icons and service worker, in
# WEB_DIR/site) from the libraries of build-deps.sh and the asset root of a native build.
#   usage: build.sh NATIVE_BUILD_DIR WEB_BUILD_DIR [--jobs N]
set -euo pipefail
HERE="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
ROOT="$(cd "$HERE/../.." && pwd)"
[ $# -ge 2 ] || { echo "usage: build.sh NATIVE_BUILD_DIR WEB_BUILD_DIR [--jobs N]" >&2; exit 2; }
native="$1"
web="$2"
jobs=4
[ "${3:-}" = "--jobs" ] && jobs="${4:-4}"
CACHE="${VANTROBEL_WEB_CACHE:-$HOME/.cache/vantrobel-web}"
[ -d "$native/assets" ] || { echo "build.sh: no asset root in $native (build the native game first)" >&2; exit 1; }
[ -f "$CACHE/prefix/.complete" ] || { echo "build.sh: no web libraries in $CACHE (run scripts/web/build-deps.sh)" >&2; exit 1; }
# Debian's emscripten runs its JavaScript tools with the node on the path; their modules (acorn)
# are Debian's, in /usr/share/nodejs, which a node from elsewhere does not search by itself.
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"
mkdir -p "$web"
# The page's asset root is a lighter copy of the desktop's: the sounds synthesised again at web bit
# rates, palette pictures where they hold, each shared file stored once.
[ -x "$native/tools/webassets/vantrobel-webassets" ] ||
    { echo "build.sh: no vantrobel-webassets in $native (build the native tools first)" >&2; exit 1; }
"$native/tools/assetgen/assetgen" --web-sounds "$web/web-sounds" --threads "$jobs"
"$native/tools/webassets/vantrobel-webassets" "$native/assets" "$web/assets" --web-sounds "$web/web-sounds" \
    --threads "$jobs"
emcmake cmake -S "$ROOT" -B "$web" -DCMAKE_BUILD_TYPE=Release -DVANTROBEL_WEB_PREFIX="$CACHE/prefix" \
    -DVANTROBEL_WEB_ASSETS="$(cd "$web/assets" && pwd)" > "$web/configure.log" 2>&1 ||
    { tail -20 "$web/configure.log"; exit 1; }
cmake --build "$web" -j "$jobs"
# The install icons, the manifest, the service worker of this version and the compressed copies.
python3 "$HERE/finish-site.py" "$web/site" "$(cd "$native/assets" && pwd)"
