#!/usr/bin/env bash
# Installs the game's Debian package with apt into a fresh Debian 12 root, starts the game from it headless,
# removes it again and checks that nothing of it is left. Run as root (it uses chroot and mounts /proc):
#   packaging/check-deb-in-root.sh build/vantrobel_VERSION_ARCH.deb ROOT
# ROOT is made with `debootstrap --variant=minbase bookworm` when it does not exist yet; it is used as it is
# otherwise, so keep a pristine copy and pass a fresh copy of it for a clean run.
set -euo pipefail

if [ $# -ne 2 ] || [ ! -f "$1" ]; then
    echo "usage: $0 PACKAGE.deb ROOT" >&2
    exit 2
fi
package="$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"
root="$2"
if [ "$(id -u)" -ne 0 ]; then
    echo "$0: needs root for chroot and mount" >&2
    exit 2
fi
if [ ! -d "$root" ]; then
    command -v debootstrap >/dev/null || { echo "$0: install debootstrap to make $root" >&2; exit 1; }
    debootstrap --variant=minbase bookworm "$root" http://deb.debian.org/debian
fi

in_root() { chroot "$root" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root "$@"; }
proc_mounted=0
cleanup() { if [ "$proc_mounted" -eq 1 ]; then umount "$root/proc"; fi; }
trap cleanup EXIT

step() { echo "== $*"; }
fail() { echo "FAILED: $*" >&2; exit 1; }

cp "$package" "$root/tmp/vantrobel.deb"
cp /etc/resolv.conf "$root/etc/resolv.conf"
mount -t proc proc "$root/proc"
proc_mounted=1

step "apt-get install /tmp/vantrobel.deb"
in_root apt-get update -q
in_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q /tmp/vantrobel.deb
in_root dpkg -s vantrobel | grep -E '^(Status|Version|Depends):'

# The game's files are where a desktop looks for them.
installed="$(in_root dpkg -L vantrobel)"
for pattern in '^/usr/bin/vantrobel$' '^/usr/share/vantrobel/assets/' '^/usr/share/applications/[^/]*\.desktop$' \
    '^/usr/share/metainfo/[^/]*\.metainfo\.xml$' '^/usr/share/icons/hicolor/48x48/apps/[^/]*\.png$'; do
    grep -q "$pattern" <<<"$installed" || fail "the package installs nothing matching $pattern"
done
files=()
while read -r path; do
    if [ -f "$root$path" ]; then files+=("$path"); fi
done <<<"$installed"
echo "${#files[@]} files installed"

start_game() {
    local output
    output="$(in_root "$@" 2>&1)" || fail "the game failed: $output"
    echo "$output"
    case "$output" in *"no asset folder"*) fail "the game did not find its assets" ;; esac
}
step "vantrobel --headless --frames 120 (started by name through PATH)"
rm -rf "$root/tmp/vantrobel-data"
start_game vantrobel --headless --frames 120 --seed 1 --data-dir /tmp/vantrobel-data --screenshot /tmp/vantrobel.png
[ -s "$root/tmp/vantrobel.png" ] || fail "no screenshot written"
file_size="$(stat -c %s "$root/tmp/vantrobel.png")"
echo "screenshot /tmp/vantrobel.png: $file_size bytes"

# Without /proc the game finds itself through argv[0] and PATH instead.
umount "$root/proc"
proc_mounted=0
step "vantrobel --headless --frames 30 without /proc"
start_game vantrobel --headless --frames 30 --data-dir /tmp/vantrobel-data
mount -t proc proc "$root/proc"
proc_mounted=1

step "apt-get remove --purge vantrobel, then autoremove"
in_root env DEBIAN_FRONTEND=noninteractive apt-get remove --purge -y -q vantrobel
in_root env DEBIAN_FRONTEND=noninteractive apt-get autoremove --purge -y -q
if in_root dpkg -s vantrobel >/dev/null 2>&1; then fail "vantrobel is still installed"; fi
for path in "${files[@]}"; do
    if [ -e "$root$path" ]; then fail "left behind: $path"; fi
done
rm -rf "$root/tmp/vantrobel.deb" "$root/tmp/vantrobel-data"
echo "the game's screenshot from the package is kept in $root/tmp/vantrobel.png"
echo "== the package installed, the game ran and the package was removed without a trace"
