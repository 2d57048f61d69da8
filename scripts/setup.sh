#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need (only those missing), then
# configures and builds into the given directory (default: build).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib/packages.sh

packages=(cmake ninja-build g++ pkg-config qt6-base-dev libgtest-dev libgmock-dev
    libbenchmark-dev libx11-dev libxtst-dev libxext-dev libxi-dev libgif-dev fonts-wqy-microhei
    xvfb xdotool x11-utils xterm openbox clang libclang-rt-14-dev clang-format
    g++-mingw-w64-x86-64 wine wine64 nsis dpkg-dev make xz-utils)
install_missing_packages "${packages[@]}"

build_dir="${1:-build}"
shift || true
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
cmake --build "$build_dir"
