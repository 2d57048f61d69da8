#!/usr/bin/env bash
# Makes giflib for Windows (x86_64-w64-mingw32, static) from Debian's own giflib source package,
# the version of the installed libgif-dev, with its Debian patches applied, into the cache
# folder (VORLEN_CACHE_DIR, by default ~/.cache/vorlen). Kept there: a second run only prints
# where it is. Prints the folder that holds include/gif_lib.h and lib/libgif.a.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib/packages.sh
source scripts/lib/debian-source.sh

install_missing_packages dpkg-dev make libgif-dev g++-mingw-w64-x86-64 >&2
version=$(installed_version libgif-dev)
prefix="$(vorlen_cache_dir)/giflib-mingw-$version"
if [ -f "$prefix/lib/libgif.a" ] && [ -f "$prefix/include/gif_lib.h" ]; then
    echo "$prefix"
    exit 0
fi

mkdir -p "$(vorlen_cache_dir)"
work=$(mktemp -d "$(vorlen_cache_dir)/giflib-work.XXXXXX")
trap 'rm -rf "$work"' EXIT
echo "build-giflib-windows: giflib $version from Debian's source package" >&2
fetch_debian_source "giflib=$version" "$work" >&2
source_dir=$(find "$work" -mindepth 1 -maxdepth 1 -type d -name 'giflib-*')
# The library alone, with the upstream makefile's own file list and flags.
make -C "$source_dir" -j"$(nproc)" libgif.a CC=x86_64-w64-mingw32-gcc-posix \
    AR=x86_64-w64-mingw32-ar CFLAGS="-std=gnu99 -Wall -O2" >&2
mkdir -p "$work/out/include" "$work/out/lib"
cp "$source_dir/gif_lib.h" "$work/out/include/"
cp "$source_dir/libgif.a" "$work/out/lib/"
rm -rf "$prefix"
mv "$work/out" "$prefix"
echo "$prefix"
