# Sourced by the picture benchmarks' scripts, which run against a real X server showing the
# benchmark screens. The caller sets `build` (the build folder) first.

bench_here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

# Runs the calling script (its path and arguments given) again inside a throwaway Xvfb,
# unless it already runs in one; there, makes the work folder $bench_work, removed at exit.
run_in_bench_xvfb() {
    if [ -z "${DISPLAY:-}" ] || [ "${VORLEN_BENCH_IN_XVFB:-}" != 1 ]; then
        VORLEN_BENCH_IN_XVFB=1 exec "$bench_here/../../tests/e2e/with-xvfb.sh" "$@"
    fi
    bench_work=$(mktemp -d)
    trap 'hide_bench_screen; rm -rf "$bench_work"' EXIT
}

shower=
hide_bench_screen() {
    if [ -n "$shower" ]; then
        kill "$shower" 2>/dev/null || true
        wait "$shower" 2>/dev/null || true
    fi
    shower=
}

# Saves benchmark screen $1 and the picture searched on it as $bench_work/screen.bmp and
# $bench_work/picture.bmp, and shows the screen over the whole display until the next call.
show_bench_screen() {
    hide_bench_screen
    QT_QPA_PLATFORM=offscreen "$build/bench/automation/bench_picture_search" --save "$1" \
        "$bench_work/screen.bmp" "$bench_work/picture.bmp" 2>/dev/null
    rm -f "$bench_work/shown"
    QT_QPA_PLATFORM=xcb "$build/tests/automation/show_picture" "$bench_work/screen.bmp" 0 0 \
        >"$bench_work/shown" &
    shower=$!
    for _ in $(seq 1 100); do grep -q shown "$bench_work/shown" && break; sleep 0.1; done
}
