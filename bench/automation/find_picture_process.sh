#!/usr/bin/env bash
# `vorlen find-picture` as a whole process (start, X connection, grab, search, exit) on a
# real X server showing a benchmark screen, against OpenCV's matchTemplate in the same run.
# Usage: find_picture_process.sh BUILD_DIR [SCREEN [RUNS]]
#   SCREEN: 0 desktop, 1 text page, 2 plasma, 3 photo, 4 plasma with a noise picture (default)
set -euo pipefail
build=$1
screen=${2:-4}
runs=${3:-15}
source "$(dirname "$0")/bench_screen_lib.sh"
run_in_bench_xvfb "$0" "$@"
work=$bench_work
export QT_QPA_PLATFORM=offscreen
show_bench_screen "$screen"

# Wall and CPU (user + system) of each run, in ms; medians printed.
for _ in $(seq 1 "$runs"); do
    /usr/bin/time -f "%e %U %S" -o "$work/time" \
        "$build/src/vorlen" find-picture "$work/picture.bmp" --sim 0.9 >/dev/null || true
    tail -n1 "$work/time" | awk '{ printf "%.0f %.0f\n", $1 * 1000, ($2 + $3) * 1000 }' >>"$work/times"
done
wall=$(cut -d' ' -f1 "$work/times" | sort -n | awk '{ a[NR] = $1 } END { print a[int((NR + 1) / 2)] }')
cpu=$(cut -d' ' -f2 "$work/times" | sort -n | awk '{ a[NR] = $1 } END { print a[int((NR + 1) / 2)] }')
echo "vorlen find-picture, whole process: median ${wall} ms wall, ${cpu} ms CPU ($runs runs)"
# What waiting costs: polling for an absent picture for 3 s.
/usr/bin/time -f "%e %U %S" -o "$work/time" \
    "$build/src/vorlen" find-picture "$work/picture.bmp" --sim 0.9 --wait 3 >/dev/null || true
tail -n1 "$work/time" | awk '{ printf "vorlen find-picture --wait 3, picture absent: %.2f s wall, %.0f ms CPU (%.1f %% of one core)\n", $1, ($2 + $3) * 1000, ($2 + $3) * 100 / $1 }'
"$build/bench/automation/bench_picture_search" --benchmark_filter="OpenCv.*screen:$screen/" \
    --benchmark_min_time=0.1 2>/dev/null | grep OpenCv
