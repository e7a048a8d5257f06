#!/usr/bin/env bash
# The web build against the desktop build, in one run, on this machine:
#   1. load to the main menu: the page (navigation to its first frame and to the main menu's first
#      frame, headless chromium) and the desktop (scripts/measure-menu-launch.sh: process start to
#      the first frame and to the frame that asks for the main menu, headless and in a window);
#   2. a heavy battle (60 turrets firing at 31 enemies on map 1-1): the page's turret bench and the
#      desktop's bench/BattleTurretsBench (its step, offscreen draw and window draw);
#   3. the download: wasm, data, script and page, as served and compressed (gzip -9).
#   usage: scripts/web/measure.sh [NATIVE_BUILD_DIR] [CPU]
# Needs the native build (with its benchmarks), the web libraries (./play --web --build-only) and
# chromium; the desktop runs are pinned to CPU (default 2), the browser is not.
set -euo pipefail
HERE="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
ROOT="$(cd "$HERE/../.." && pwd)"
native="$(cd "${1:-$ROOT/build}" && pwd)"
cpu="${2:-2}"
CACHE="${VANTROBEL_WEB_CACHE:-$HOME/.cache/vantrobel-web}"
modules="$CACHE/node"
[ -d "$modules/node_modules/puppeteer-core" ] ||
    { echo "measure.sh: no puppeteer-core in $modules (run the web test once: ctest -R Web)" >&2; exit 1; }
web="$native/web-build"
"$HERE/build.sh" "$native" "$web" --jobs 4 > "$web.log" 2>&1 || { tail -30 "$web.log"; exit 1; }
site="$web/site"

echo "== load to the main menu"
server_log="$(mktemp)"
python3 "$HERE/serve.py" "$site" --port 0 --quiet > "$server_log" &
server=$!
trap 'kill $server 2>/dev/null; rm -f "$server_log"' EXIT
for _ in $(seq 50); do [ -s "$server_log" ] && break; sleep 0.1; done
url="$(head -1 "$server_log")"
page="$(NODE_PATH="$modules/node_modules" node "$HERE/measure.mjs" "$url" "$modules" 5 600)"
echo "page: $page"
"$ROOT/scripts/measure-menu-launch.sh" "$native" "$cpu" 5

echo "== heavy battle, desktop (bench_BattleTurretsBench, cpu $cpu)"
xvfb-run -a -s "-screen 0 1280x800x24" taskset -c "$cpu" "$native/bench/bench_BattleTurretsBench" \
    --benchmark_filter='Step/0|DrawOffscreen|DrawWindow' --benchmark_repetitions=3 \
    --benchmark_report_aggregates_only=true 2>/dev/null | grep -E 'median|turrets='

echo "== download"
for file in vantrobel.wasm vantrobel.data vantrobel.js vantrobel.html; do
    raw=$(stat -c %s "$site/$file")
    packed=$(gzip -9 -c "$site/$file" | wc -c)
    printf '%-16s %10d bytes, gzip -9 %10d bytes\n' "$file" "$raw" "$packed"
done
total=$(cat "$site"/vantrobel.{wasm,data,js,html} | wc -c)
packed=0
for file in vantrobel.wasm vantrobel.data vantrobel.js vantrobel.html; do
    packed=$((packed + $(gzip -9 -c "$site/$file" | wc -c)))
done
printf '%-16s %10d bytes, gzip -9 %10d bytes\n' "all" "$total" "$packed"
