#!/usr/bin/env bash
# A fresh process's first picture search against its later ones, on a real X server showing
# each benchmark screen in turn (bench_first_search times each search from within).
# Usage: first_search_process.sh BUILD_DIR [ROUNDS]
set -euo pipefail
build=$1
rounds=${2:-9}
here=$(cd "$(dirname "$0")" && pwd)
if [ -z "${DISPLAY:-}" ] || [ "${FIRST_SEARCH_IN_XVFB:-}" != 1 ]; then
    FIRST_SEARCH_IN_XVFB=1 exec "$here/../../tests/e2e/with-xvfb.sh" "$0" "$@"
fi
work=$(mktemp -d)
shower=
cleanup() { [ -n "$shower" ] && kill "$shower" 2>/dev/null; rm -rf "$work"; }
trap cleanup EXIT
export QT_QPA_PLATFORM=offscreen
names=("desktop" "text page" "plasma" "photo" "plasma, noise picture")
for screen in 0 1 2 3 4; do
    "$build/bench/automation/bench_picture_search" --save "$screen" "$work/screen.bmp" \
        "$work/picture.bmp" 2>/dev/null
    rm -f "$work/shown"
    QT_QPA_PLATFORM=xcb "$build/tests/automation/show_picture" "$work/screen.bmp" 0 0 \
        >"$work/shown" &
    shower=$!
    for _ in $(seq 1 100); do grep -q shown "$work/shown" && break; sleep 0.1; done
    echo "${names[$screen]}:"
    "$build/bench/automation/bench_first_search" "$work/picture.bmp" "$rounds"
    kill "$shower"
    wait "$shower" 2>/dev/null || true
    shower=
done
