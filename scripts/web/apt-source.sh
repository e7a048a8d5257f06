#!/usr/bin/env bash
# Fetches Debian source packages by name into a folder, through a private apt setup (its own
# sources list with deb-src lines, its own lists and cache), so that the system's apt setup stays
# as it is.   usage: apt-source.sh CACHE_DIR PACKAGE...
set -euo pipefail
cache="$1"
shift
apt_dir="$cache/apt"
mkdir -p "$apt_dir/lists/partial" "$apt_dir/archives/partial" "$apt_dir/etc" "$cache/src"

# The archive and suites of the system's own binary lines, as source lines (the security archive
# serves no sources here; its fixes reach the point releases of the main archive).
cat > "$apt_dir/etc/sources.list" <<LINES
deb-src http://deb.debian.org/debian bookworm main
deb-src http://deb.debian.org/debian bookworm-updates main
LINES

apt_options=(
    -o "Dir::Etc::SourceList=$apt_dir/etc/sources.list"
    -o "Dir::Etc::SourceParts=/dev/null"
    -o "Dir::State::Lists=$apt_dir/lists"
    -o "Dir::Cache=$apt_dir"
    -o "Debug::NoLocking=1"
)
if [ ! -f "$apt_dir/updated" ]; then
    apt-get "${apt_options[@]}" update -q
    touch "$apt_dir/updated"
fi
cd "$cache/src"
for package in "$@"; do
    [ -f "$cache/src/.fetched-$package" ] && continue
    apt-get "${apt_options[@]}" source -q "$package"
    touch "$cache/src/.fetched-$package"
done
