#!/usr/bin/env bash
# Sets up with the test packages, builds and runs every test (unit, widget and end-to-end under
# Xvfb, the Windows program under Wine). Arguments after the build folder go to CMake and may
# override these.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir="${1:-build}"
shift || true
scripts/setup.sh --tests "$build_dir" -DVORLEN_BUILD_WINDOWS=ON "$@"
ctest --test-dir "$build_dir" --output-on-failure -j2 --timeout 600
