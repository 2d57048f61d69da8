#!/usr/bin/env bash
# Installs the Debian packages that are missing, then configures and builds into the given
# directory (default: build).
#   scripts/setup.sh [build-dir] [cmake args...]           the program alone
#   scripts/setup.sh --tests [build-dir] [cmake args...]   with the tests and the benchmarks
# Without --tests nothing but the program is installed for or built, so the window opens
# sooner; the CMake arguments given last win either way.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib/packages.sh
source scripts/lib/locales.sh

with_tests=OFF
if [ "${1:-}" = "--tests" ]; then
    with_tests=ON
    shift
fi
packages=("${program_packages[@]}")
[ "$with_tests" = OFF ] || packages+=("${test_packages[@]}")
install_missing_packages "${packages[@]}"
# The language tests start the program in these; the program itself needs none of them.
if [ "$with_tests" = ON ]; then
    case " $* " in *" -DVORLEN_BUILD_TESTS=OFF "*) ;; *) generate_test_locales ;; esac
fi

build_dir="${1:-build}"
shift || true
# ccache makes a rebuild of an unchanged file, in this checkout or another one, a copy; paths are
# taken relative to the checkout so clones in other folders share the cache.
export CCACHE_BASEDIR="$PWD"
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache \
    -DVORLEN_BUILD_TESTS="$with_tests" -DVORLEN_BUILD_BENCH="$with_tests" \
    -DVORLEN_BUILD_WINDOWS=OFF "$@" >/dev/null
cmake --build "$build_dir"
