#!/usr/bin/env bash
# Sets up, builds and runs every test (unit, widget and end-to-end under Xvfb).
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir="${1:-build}"
shift || true
scripts/setup.sh "$build_dir" "$@"
ctest --test-dir "$build_dir" --output-on-failure -j2 --timeout 600
