#!/usr/bin/env bash
# ./play --web: builds the web libraries (once), the web game from the native build's assets, and
# serves it on 127.0.0.1.   usage: play-web.sh [--build-only] [--port N]
set -euo pipefail
HERE="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
ROOT="$(cd "$HERE/../.." && pwd)"
build_only=0
port=8017
while [ $# -gt 0 ]; do
    case "$1" in
        --build-only) build_only=1 ;;
        --port)
            [[ "${2:-}" =~ ^[0-9]+$ ]] || { echo "./play --web: --port needs a number" >&2; exit 2; }
            port="$2"
            shift
            ;;
        *) echo "usage: ./play --web [--build-only] [--port N]" >&2; exit 2 ;;
    esac
    shift
done
# At most 4 jobs: the machine is shared.
jobs=$(( $(nproc 2>/dev/null || echo 2) < 4 ? $(nproc 2>/dev/null || echo 2) : 4 ))
"$HERE/build-deps.sh" --jobs "$jobs" > /dev/null
mkdir -p "$ROOT/build-web"
"$HERE/build.sh" "$ROOT/build" "$ROOT/build-web" --jobs "$jobs" > "$ROOT/build-web/build.log" 2>&1 ||
    { tail -40 "$ROOT/build-web/build.log"; exit 1; }
echo "web build: $ROOT/build-web/site"
[ "$build_only" = 1 ] && exit 0
exec python3 "$HERE/serve.py" "$ROOT/build-web/site" --port "$port"
