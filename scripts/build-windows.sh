#!/usr/bin/env bash
# Builds the program for 64-bit Windows: a static vorlen.exe that runs from one folder, with
# its installer and portable zip. Cross-compiled with Debian's mingw-w64 against Qt 6 and giflib
# for Windows, which scripts/build-qt-windows.sh and scripts/build-giflib-windows.sh keep in a
# cache folder. Everything else lands in BUILD_DIR (default: build-windows):
#   BUILD_DIR/src/vorlen.exe, BUILD_DIR/Vorlen-<version>-setup.exe, BUILD_DIR/Vorlen-<version>-portable.zip
# Usage: build-windows.sh [BUILD_DIR] [extra CMake arguments]
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib/packages.sh

build_dir="${1:-build-windows}"
shift || true
install_missing_packages cmake ninja-build qt6-base-dev qt6-base-dev-tools g++-mingw-w64-x86-64 \
    nsis >&2
kit=$(scripts/build-qt-windows.sh)
gif=$(scripts/build-giflib-windows.sh)

"$kit/bin/qt-cmake" -S . -B "$build_dir" -G Ninja \
    -DQT_CHAINLOAD_TOOLCHAIN_FILE="$PWD/cmake/mingw-w64-x86_64.cmake" -DQT_HOST_PATH=/usr \
    -DCMAKE_BUILD_TYPE=Release -DVORLEN_BUILD_TESTS=OFF -DVORLEN_BUILD_BENCH=OFF \
    -DGIF_INCLUDE_DIR="$gif/include" -DGIF_LIBRARY="$gif/lib/libgif.a" "$@" >/dev/null
cmake --build "$build_dir"
echo "build-windows: $build_dir/src/vorlen.exe, $(cd "$build_dir" && ls Vorlen-*-setup.exe Vorlen-*-portable.zip | tr '\n' ' ')"
