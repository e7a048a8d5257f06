#!/usr/bin/env bash
# The web build against the desktop build, in one run, on this machine, as one table:
#   1. load to the main menu: the page (a first visit, headless chromium: the navigation to its first
#      frame and to the main menu's first frame) and the desktop (scripts/measure-menu-launch.sh:
#      process start to the first frame and to the main menu fully faded in, headless);
#   2. a busy battle (60 turrets firing at 31 enemies on map 1-1): the page's turret bench, as the
#      machine is and with the CPU throttled 4 times, and the desktop's bench/BattleTurretsBench
#      (its step, and its offscreen draw for the frame);
#   3. the transfer: the bytes a first visit moves until the main menu is up, and each file raw and
#      as served (brotli, else gzip).
#   usage: scripts/web/measure.sh [NATIVE_BUILD_DIR] [CPU]
# Needs the native build (with its benchmarks), the web game built in NATIVE_BUILD_DIR/web-build
# (./test --web, or scripts/web/build.sh) and chromium; the desktop runs are pinned to CPU (default 2),
# the browser is not.
set -euo pipefail
HERE="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
ROOT="$(cd "$HERE/../.." && pwd)"
native="$(cd "${1:-$ROOT/build}" && pwd)"
cpu="${2:-2}"
site="$native/web-build/site"
[ -f "$site/sw.js" ] || { echo "measure.sh: no web game in $site (./test --web builds it)" >&2; exit 1; }
scratch="$(mktemp -d)"
server=""
trap '[ -n "$server" ] && kill "$server" 2>/dev/null; rm -rf "$scratch"' EXIT
python3 "$HERE/serve.py" "$site" --port 0 --quiet > "$scratch/server" &
server=$!
for _ in $(seq 100); do [ -s "$scratch/server" ] && break; sleep 0.1; done
url="$(head -1 "$scratch/server")"

echo "measuring the page (5 first visits, the busy battle twice)..." >&2
node "$HERE/measure.mjs" "$url" 5 600 > "$scratch/page.json"
echo "measuring the desktop (cpu $cpu)..." >&2
"$ROOT/scripts/measure-menu-launch.sh" "$native" "$cpu" 5 2>/dev/null | grep '^headless' > "$scratch/launch.txt"
taskset -c "$cpu" "$native/bench/bench_BattleTurretsBench" --benchmark_filter='Step/0|DrawOffscreen' \
    --benchmark_repetitions=3 --benchmark_report_aggregates_only=true --benchmark_format=json \
    2>/dev/null > "$scratch/bench.json"

python3 - "$scratch" "$site" <<'TABLE'
import json, os, re, sys
scratch, site = sys.argv[1], sys.argv[2]
page = json.load(open(os.path.join(scratch, "page.json")))
launch = open(os.path.join(scratch, "launch.txt")).read()
bench = json.load(open(os.path.join(scratch, "bench.json")))

def desktop_seconds(name):
    found = re.search(name + r" ([0-9.]+)s", launch)
    return float(found.group(1)) * 1000 if found else float("nan")

def bench_ms(pattern):
    for entry in bench["benchmarks"]:
        if re.search(pattern, entry["name"]) and entry.get("aggregate_name") == "median":
            scale = {"ns": 1e-6, "us": 1e-3, "ms": 1.0}[entry["time_unit"]]
            return entry["real_time"] * scale
    return float("nan")

step = bench_ms("Step/0")
draw = bench_ms("DrawOffscreen")
rows = [
    ("load to the first frame", page["firstFrameMedianMs"], desktop_seconds("to-loading"), "ms"),
    ("load to the main menu", page["mainMenuMedianMs"], desktop_seconds("menu-shown"), "ms"),
    ("busy battle: step", page["battle"]["stepMsPerFrame"], step, "ms"),
    ("busy battle: step, CPU 4x slower", page["battleThrottled"]["stepMsPerFrame"], None, "ms"),
    ("busy battle: frame (step + draw)", page["battle"]["frameMs"], step + draw, "ms"),
    ("busy battle: frame, CPU 4x slower", page["battleThrottled"]["frameMs"], None, "ms"),
]
print("%-36s %12s %12s %8s" % ("", "page", "desktop", "ratio"))
for name, web, desktop, unit in rows:
    ratio = "%.2fx" % (web / desktop) if desktop else ""
    shown = "%.3f %s" % (desktop, unit) if desktop is not None else "-"
    print("%-36s %9.3f %s %12s %8s" % (name, web, unit, shown, ratio))
battle = page["battle"]
print("busy battle: %d turrets, %d enemies, %d bullets when armed, %d frames stepped" %
      (battle["turrets"], battle["enemies"], battle["bulletsWhenArmed"], battle["frames"]))
print("renderer: " + page["renderer"])
print("first visit to the main menu: %.2f MB over the network" % (page["firstVisitBytes"] / 1e6))
total_raw = total_sent = 0
for name in ["vantrobel.html", "vantrobel.js", "vantrobel.wasm", "vantrobel.data", "sw.js", "manifest.webmanifest",
             "icon-192.png", "icon-512.png"]:
    path = os.path.join(site, name)
    raw = os.path.getsize(path)
    sent, how = raw, "as is"
    for suffix, encoding in ((".br", "brotli"), (".gz", "gzip")):
        if os.path.isfile(path + suffix):
            sent, how = os.path.getsize(path + suffix), encoding
            break
    total_raw += raw
    total_sent += sent
    print("  %-22s %11d bytes, served %11d (%s)" % (name, raw, sent, how))
print("  %-22s %11d bytes, served %11d" % ("all", total_raw, total_sent))
TABLE
