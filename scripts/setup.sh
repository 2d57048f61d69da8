#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need (only those missing), then
# configures and builds into the given directory (default: build).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib/packages.sh
source scripts/lib/locales.sh

packages=(cmake ninja-build g++ pkg-config qt6-base-dev libgtest-dev libgmock-dev
    libbenchmark-dev libx11-dev libxtst-dev libxext-dev libxi-dev libgif-dev fonts-wqy-microhei
    xvfb xdotool x11-utils xterm openbox clang qt6-tools-dev qt6-l10n-tools qt6-translations-l10n libclang-rt-14-dev clang-format
    g++-mingw-w64-x86-64 wine wine64 nsis dpkg-dev make xz-utils ccache)
install_missing_packages "${packages[@]}"
# The language tests start the program in these; the program itself needs none of them.
case " $* " in *" -DVORLEN_BUILD_TESTS=OFF "*) ;; *) generate_test_locales ;; esac

build_dir="${1:-build}"
shift || true
# ccache makes a rebuild of an unchanged file, in this checkout or another one, a copy; paths are
# taken relative to the checkout so clones in other folders share the cache.
export CCACHE_BASEDIR="$PWD"
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache "$@" >/dev/null
cmake --build "$build_dir"
