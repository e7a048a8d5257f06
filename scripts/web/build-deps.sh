#!/usr/bin/env bash
# Builds the libraries the platform uses for the web, from Debian's own source packages, with
# Debian's emscripten, into a cache folder:
#   $VANTROBEL_WEB_CACHE (default ~/.cache/vantrobel-web)/src     the unpacked source packages
#                                                         /build   one build folder per library
#                                                         /prefix  what the game's web build links
# Each library is built once; a finished one leaves prefix/.built-NAME, all of them prefix/.complete.
# Prints the prefix last.
#   usage: build-deps.sh [--jobs N]
#
# What each library is built with, and why:
#   SDL2        its own emscripten video (canvas), audio (Web Audio) and events backends
#   SDL2_image  PNG through its built-in stb_image (no libpng port needed); only PNG is enabled
#   SDL2_mixer  MP3 through its built-in dr_mp3 (no libmpg123 port needed), WAV built in; nothing else
#   SDL2_ttf    over freetype, without harfbuzz (the game lays out plain left-to-right text)
#   freetype    over that zlib, without its optional png/bzip2/brotli/harfbuzz links
#   sqlite3     the amalgamation made from Debian's source tree with the host's tclsh, then compiled
#               with emcc without threads or a shared-library loader
#   zlib, pugixml as they are
set -euo pipefail

HERE="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
CACHE="${VANTROBEL_WEB_CACHE:-$HOME/.cache/vantrobel-web}"
JOBS=4
while [ $# -gt 0 ]; do
    case "$1" in
        --jobs) JOBS="$2"; shift ;;
        *) echo "usage: build-deps.sh [--jobs N]" >&2; exit 2 ;;
    esac
    shift
done

SRC="$CACHE/src"
BUILD="$CACHE/build"
PREFIX="$CACHE/prefix"
LOGS="$CACHE/logs"
mkdir -p "$SRC" "$BUILD" "$PREFIX/lib" "$PREFIX/include" "$LOGS"

# The toolchain and the host tools the builds need, installed from Debian when missing.
need=()
for pair in emcc:emscripten tclsh:tcl dpkg-source:dpkg-dev cmake:cmake make:make brotli:brotli; do
    command -v "${pair%%:*}" >/dev/null 2>&1 || need+=("${pair##*:}")
done
if [ ${#need[@]} -gt 0 ]; then
    echo "Installing: ${need[*]}"
    apt-get update -q
    DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${need[@]}"
fi

"$HERE/apt-source.sh" "$CACHE" libsdl2 libsdl2-image libsdl2-mixer libsdl2-ttf freetype zlib pugixml sqlite3 \
    > "$LOGS/fetch.log" 2>&1 || { tail -20 "$LOGS/fetch.log"; exit 1; }

# source_dir PACKAGE: the unpacked tree of a source package.
source_dir() {
    local dir
    dir="$(find "$SRC" -mindepth 1 -maxdepth 1 -type d -name "$1-[0-9]*" | sort | tail -1)"
    [ -n "$dir" ] || { echo "no unpacked source of $1 in $SRC" >&2; exit 1; }
    echo "$dir"
}

# Every CMake build looks for its dependencies in the prefix only.
CMAKE_COMMON=(
    -DCMAKE_BUILD_TYPE=Release
    -DCMAKE_INSTALL_PREFIX="$PREFIX"
    -DCMAKE_PREFIX_PATH="$PREFIX"
    -DCMAKE_FIND_ROOT_PATH="$PREFIX"
    -DBUILD_SHARED_LIBS=OFF
)

# cmake_library NAME SOURCE [cmake options...]
cmake_library() {
    local name="$1" source="$2"
    shift 2
    [ -f "$PREFIX/.built-$name" ] && return 0
    echo "building $name (log: $LOGS/$name.log)"
    rm -rf "${BUILD:?}/$name"
    {
        emcmake cmake -S "$source" -B "$BUILD/$name" "${CMAKE_COMMON[@]}" "$@" &&
            cmake --build "$BUILD/$name" -j "$JOBS" &&
            cmake --install "$BUILD/$name"
    } > "$LOGS/$name.log" 2>&1 || { tail -30 "$LOGS/$name.log"; echo "building $name failed" >&2; exit 1; }
    touch "$PREFIX/.built-$name"
}

# zlib: its own configure script builds in the source tree (and Debian's tree lacks what its CMake
# file asks for), so a copy is built.
if [ ! -f "$PREFIX/.built-zlib" ]; then
    echo "building zlib (log: $LOGS/zlib.log)"
    rm -rf "$BUILD/zlib"
    cp -r "$(source_dir zlib)" "$BUILD/zlib"
    {
        cd "$BUILD/zlib" &&
            emconfigure ./configure --static --prefix="$PREFIX" &&
            emmake make -j "$JOBS" libz.a &&
            emmake make install
    } > "$LOGS/zlib.log" 2>&1 || { tail -30 "$LOGS/zlib.log"; echo "building zlib failed" >&2; exit 1; }
    touch "$PREFIX/.built-zlib"
fi

cmake_library SDL2 "$(source_dir libsdl2)" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_TESTS=OFF \
    -DSDL_PTHREADS=OFF -DSDL_THREADS=OFF

# freetype links the zlib above: its built-in copy would export zlib's names a second time.
cmake_library freetype "$(source_dir freetype)" -DFT_REQUIRE_ZLIB=ON -DZLIB_LIBRARY="$PREFIX/lib/libz.a" \
    -DZLIB_INCLUDE_DIR="$PREFIX/include" -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON \
    -DFT_DISABLE_BROTLI=ON

cmake_library pugixml "$(source_dir pugixml)" -DPUGIXML_BUILD_TESTS=OFF

sdl_extras=(-DSDL2_DIR="$PREFIX/lib/cmake/SDL2" -DCMAKE_POSITION_INDEPENDENT_CODE=OFF)

cmake_library SDL2_image "$(source_dir libsdl2-image)" "${sdl_extras[@]}" -DSDL2IMAGE_SAMPLES=OFF \
    -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_PNG=ON \
    -DSDL2IMAGE_BMP=OFF -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF \
    -DSDL2IMAGE_PNM=OFF -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_SVG=OFF -DSDL2IMAGE_TGA=OFF -DSDL2IMAGE_XCF=OFF \
    -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF \
    -DSDL2IMAGE_WEBP=OFF

cmake_library SDL2_mixer "$(source_dir libsdl2-mixer)" "${sdl_extras[@]}" -DSDL2MIXER_SAMPLES=OFF \
    -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF \
    -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=OFF \
    -DSDL2MIXER_MP3=ON -DSDL2MIXER_MP3_DRMP3=ON -DSDL2MIXER_MP3_MPG123=OFF -DSDL2MIXER_WAVE=ON

cmake_library SDL2_ttf "$(source_dir libsdl2-ttf)" "${sdl_extras[@]}" -DSDL2TTF_SAMPLES=OFF \
    -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF -DFREETYPE_DIR="$PREFIX"

# SQLite: Debian ships the full source tree, whose amalgamation (one sqlite3.c) is generated by
# host tools; that one file is then compiled for the web.
if [ ! -f "$PREFIX/.built-sqlite3" ]; then
    echo "building sqlite3 (log: $LOGS/sqlite3.log)"
    sqlite_source="$(source_dir sqlite3)"
    rm -rf "$BUILD/sqlite3"
    mkdir -p "$BUILD/sqlite3"
    {
        cd "$BUILD/sqlite3" &&
            "$sqlite_source/configure" --disable-tcl --disable-readline --disable-threadsafe &&
            make -j "$JOBS" sqlite3.c &&
            emcc -O2 -c sqlite3.c -o sqlite3.o -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION \
                -DSQLITE_OMIT_DEPRECATED -DSQLITE_DEFAULT_MEMSTATUS=0 &&
            emar rcs "$PREFIX/lib/libsqlite3.a" sqlite3.o &&
            cp sqlite3.h sqlite3ext.h "$PREFIX/include/"
    } > "$LOGS/sqlite3.log" 2>&1 || { tail -30 "$LOGS/sqlite3.log"; echo "building sqlite3 failed" >&2; exit 1; }
    touch "$PREFIX/.built-sqlite3"
fi

# The web test runs only where this stands: every library is in.
touch "$PREFIX/.complete"
echo "$PREFIX"
