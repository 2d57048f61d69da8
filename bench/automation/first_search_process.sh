#!/usr/bin/env bash
# A fresh process's first picture search against its later ones, on a real X server showing
# each benchmark screen in turn (bench_first_search times each search from within).
# Usage: first_search_process.sh BUILD_DIR [ROUNDS]
set -euo pipefail
build=$1
rounds=${2:-9}
source "$(dirname "$0")/bench_screen_lib.sh"
run_in_bench_xvfb "$0" "$@"
names=("desktop" "text page" "plasma" "photo" "plasma, noise picture")
for screen in 0 1 2 3 4; do
    show_bench_screen "$screen"
    echo "${names[$screen]}:"
    "$build/bench/automation/bench_first_search" "$bench_work/picture.bmp" "$rounds"
done
