#!/usr/bin/env bash
# Makes Qt 6.4.2 for Windows (qtbase for x86_64-w64-mingw32: posix threads, static, Release; Core,
# Gui, Widgets, Test, the Windows platform plugin and its styles) available in the cache folder
# (VORLEN_CACHE_DIR, by default ~/.cache/vorlen), and prints the kit's folder (the one with
# bin/qt-cmake).
# - VORLEN_QT_WINDOWS_KIT=FILE.tar.xz, a kit built the same way (its tree unpacks to one folder,
#   qt6-mingw/): unpacked once; a later run with the same file only prints the folder. A
#   FILE.tar.xz.sha256 beside it is checked first.
# - otherwise the kit the cache holds, however it came there; and when it holds none, one built
#   from Debian's own qt6-base source package, the version of the installed qt6-base-dev whose
#   moc, rcc and uic the kit uses (QT_HOST_PATH=/usr). About an hour on 2 cores.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib/packages.sh
source scripts/lib/debian-source.sh

qt_version=6.4.2
install_missing_packages qt6-base-dev qt6-base-dev-tools xz-utils >&2
host_version=$(installed_version qt6-base-dev)
case "$host_version" in
"$qt_version"+*) ;;
*)
    echo "build-qt-windows: the installed qt6-base-dev is $host_version, not Qt $qt_version" >&2
    exit 1
    ;;
esac

cache=$(vorlen_cache_dir)
kit_root="$cache/qt6-mingw-$qt_version"
kit="$kit_root/qt6-mingw"
origin_file="$kit_root/origin"
mkdir -p "$cache"

# Puts a finished tree in place of the kit in one rename, with the line that says where it
# came from, so an interrupted run never leaves a half kit that looks whole.
install_kit() {
    local tree=$1 origin=$2
    local staged
    staged=$(mktemp -d "$cache/qt6-mingw-staged.XXXXXX")
    mv "$tree" "$staged/qt6-mingw"
    echo "$origin" >"$staged/origin"
    rm -rf "$kit_root"
    mv "$staged" "$kit_root"
}

if [ -n "${VORLEN_QT_WINDOWS_KIT:-}" ]; then
    archive=$VORLEN_QT_WINDOWS_KIT
    if [ ! -f "$archive" ]; then
        echo "build-qt-windows: VORLEN_QT_WINDOWS_KIT names no file: $archive" >&2
        exit 1
    fi
    sum=$(sha256sum "$archive" | cut -d' ' -f1)
    if [ -f "$archive.sha256" ] && [ "$(cut -d' ' -f1 "$archive.sha256")" != "$sum" ]; then
        echo "build-qt-windows: $archive does not match its checksum file" >&2
        exit 1
    fi
    origin="archive sha256 $sum"
    if [ -x "$kit/bin/qt-cmake" ] && [ "$(cat "$origin_file" 2>/dev/null)" = "$origin" ]; then
        echo "$kit"
        exit 0
    fi
    work=$(mktemp -d "$cache/qt6-mingw-unpack.XXXXXX")
    trap 'rm -rf "$work"' EXIT
    echo "build-qt-windows: unpacking $archive" >&2
    tar -C "$work" -xJf "$archive"
    if [ ! -x "$work/qt6-mingw/bin/qt-cmake" ]; then
        echo "build-qt-windows: $archive holds no qt6-mingw/bin/qt-cmake" >&2
        exit 1
    fi
    install_kit "$work/qt6-mingw" "$origin"
    echo "$kit"
    exit 0
fi

if [ -x "$kit/bin/qt-cmake" ] && [ -f "$origin_file" ]; then
    echo "$kit"
    exit 0
fi

install_missing_packages dpkg-dev g++-mingw-w64-x86-64 ninja-build cmake >&2
work=$(mktemp -d "$cache/qt6-mingw-build.XXXXXX")
trap 'rm -rf "$work"' EXIT
echo "build-qt-windows: building Qt $qt_version for Windows from qt6-base=$host_version (about an hour)" >&2
fetch_debian_source --download-only "qt6-base=$host_version" "$work" >&2
tar -C "$work" -xJf "$work"/qt6-base_*.orig.tar.xz
source_dir="$work/qtbase-everywhere-src-$qt_version"
# 6.4.2's Windows plugin uses the dynamic-GL context even when OpenGL is off; guard it.
sed -i 's/^#if QT_CONFIG(dynamicgl)$/#if QT_CONFIG(dynamicgl) \&\& QT_CONFIG(opengl)/' \
    "$source_dir/src/plugins/platforms/windows/qwindowswindow.cpp"
# Debian's "dfsg" source has no wintab.h, so tablet events are off; the libraries Debian
# builds against its own packages come bundled here, as there are none for mingw-w64.
cmake -S "$source_dir" -B "$work/build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/mingw-w64-x86_64.cmake" -DQT_HOST_PATH=/usr \
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DCMAKE_INSTALL_PREFIX="$work/qt6-mingw" -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF \
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
    -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DFEATURE_opengl=OFF \
    -DFEATURE_testlib=ON -DFEATURE_printsupport=OFF -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF \
    -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_png=OFF \
    -DFEATURE_system_jpeg=OFF -DFEATURE_system_freetype=OFF -DFEATURE_system_harfbuzz=OFF \
    -DFEATURE_icu=OFF -DFEATURE_zstd=OFF -DFEATURE_gif=ON -DFEATURE_tabletevent=OFF >&2
cmake --build "$work/build" -j"$(nproc)" >&2
cmake --install "$work/build" >&2
install_kit "$work/qt6-mingw" "debian source qt6-base=$host_version"
echo "$kit"
