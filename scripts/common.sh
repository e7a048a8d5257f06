# Shared by ./play and ./test: install the Debian packages of deps.txt that are missing, then build.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
# VANTROBEL_JOBS caps the parallel jobs (several checkouts building on one machine).
JOBS="${VANTROBEL_JOBS:-$(nproc 2>/dev/null || echo 2)}"

# install_packages NAME...: from Debian, as root or through sudo.
install_packages() {
    echo "Installing: $*"
    if [ "$(id -u)" -eq 0 ]; then
        apt-get update -q
        DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "$@"
    elif command -v sudo >/dev/null 2>&1; then
        sudo apt-get update -q
        sudo DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "$@"
    else
        echo "Missing packages: $*. Install them as root: apt-get install $*" >&2
        exit 1
    fi
}

install_missing_packages() {
    local missing=()
    local package
    while read -r package; do
        package="${package%%#*}"
        package="$(echo "$package" | tr -d '[:space:]')"
        [ -z "$package" ] && continue
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
            missing+=("$package")
        fi
    done < "$ROOT/deps.txt"
    [ ${#missing[@]} -eq 0 ] && return 0
    install_packages "${missing[@]}"
}

# build DIR [cmake options...]
build() {
    local dir="$1"
    shift
    local launcher=()
    # A compiler cache, where one is installed, makes rebuilds in fresh checkouts cheap.
    if command -v ccache >/dev/null 2>&1; then
        launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
        # Paths inside the checkout are hashed relative to it, so that a fresh clone wherever it
        # lies finds what another checkout of the same sources compiled.
        export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$ROOT}"
        # The debug information names the build folder; left out of the hash, so that another
        # checkout's objects are found too (their debug information then names that checkout).
        export CCACHE_NOHASHDIR="${CCACHE_NOHASHDIR:-1}"
    fi
    cmake -S "$ROOT" -B "$dir" "${launcher[@]}" "$@"
    cmake --build "$dir" -j "$JOBS"
}

# Seed folders of each fuzz target: the repository's own files of that kind, and the Tiled editor's
# example maps (Debian package tiled), read where they are.
fuzz_seeds() {
    local folders=()
    case "$1" in
        fuzz_TmxMapFuzz) folders=("$ROOT/tests/fixtures/tmx" /usr/share/doc/tiled/examples) ;;
        fuzz_PlistAtlasFuzz) folders=("$ROOT/tests/fixtures/plist" "$ROOT/tests/fixtures/render") ;;
        fuzz_EncipheredTextureFuzz) folders=("$ROOT/tests/fixtures/plist" "$ROOT/tests/fixtures/render" "$ROOT/tests/fixtures/tmx") ;;
        fuzz_SaveFilesFuzz) folders=("$ROOT/assets/data" "$ROOT/assets/scramble/data") ;;
        fuzz_InputScriptFuzz) folders=("$ROOT/tests/fixtures/replay") ;;
        fuzz_BattleJournalFuzz) folders=("$ROOT/tests/fixtures/journal") ;;
    esac
    local folder
    for folder in "${folders[@]}"; do
        [ -d "$folder" ] && echo "$folder"
    done
    return 0
}

# run_fuzz_targets SECONDS: builds the fuzz targets with clang in build-fuzz/, runs them side by
# side (at most five at once) for SECONDS each, and fails when any of them finds a fault. What a
# target finds is kept in build-fuzz/findings/, its output in build-fuzz/logs/.
run_fuzz_targets() {
    local seconds="$1"
    local dir="$ROOT/build-fuzz"
    if ! command -v clang >/dev/null 2>&1 || ! command -v clang++ >/dev/null 2>&1; then
        echo "./test --fuzz needs clang and clang++ (with libFuzzer)" >&2
        return 1
    fi
    CC=clang CXX=clang++ cmake -S "$ROOT" -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVANTROBEL_FUZZ=ON \
        -DVANTROBEL_BUILD_BENCH=OFF >/dev/null
    cmake --build "$dir" --target vantrobel_fuzz -j "$JOBS"
    local targets=()
    local binary
    for binary in "$dir"/tests/fuzz/fuzz_*; do
        [ -x "$binary" ] && targets+=("$binary")
    done
    if [ ${#targets[@]} -eq 0 ]; then
        echo "no fuzz targets were built (is libFuzzer available?)" >&2
        return 1
    fi
    mkdir -p "$dir/logs" "$dir/findings"
    # The targets write each input to a scratch file; libFuzzer ends without removing them.
    rm -rf "$dir/scratch"
    mkdir -p "$dir/scratch"
    export TMPDIR="$dir/scratch"
    export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1}"
    export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
    export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$ROOT/tests/lsan-suppressions.txt:print_suppressions=0}"
    local parallel=$(( JOBS < 5 ? JOBS : 5 ))
    local pids=() names=()
    local name
    for binary in "${targets[@]}"; do
        name="$(basename "$binary")"
        mkdir -p "$dir/corpus/$name"
        # The first folder receives what the fuzzer learns; the seed folders are only read.
        # shellcheck disable=SC2046
        "$binary" -max_total_time="$seconds" -timeout=30 -rss_limit_mb=2048 -print_final_stats=1 \
            -artifact_prefix="$dir/findings/$name-" "$dir/corpus/$name" $(fuzz_seeds "$name") \
            >"$dir/logs/$name.log" 2>&1 &
        pids+=($!)
        names+=("$name")
        while [ "$(jobs -rp | wc -l)" -ge "$parallel" ]; do sleep 1; done
    done
    local failed=0 index
    for index in "${!pids[@]}"; do
        name="${names[$index]}"
        local executions
        if wait "${pids[$index]}"; then
            executions="$(grep -o 'stat::number_of_executed_units: [0-9]*' "$dir/logs/$name.log" | grep -o '[0-9]*$' || true)"
            echo "$name: no findings in ${executions:-?} executions"
        else
            failed=1
            echo "$name: FOUND A FAULT; see $dir/logs/$name.log and $dir/findings/" >&2
            grep -m 3 -E 'ERROR|SUMMARY|runtime error' "$dir/logs/$name.log" >&2 || true
        fi
    done
    rm -rf "$dir/scratch"
    return "$failed"
}
