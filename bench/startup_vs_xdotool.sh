#!/usr/bin/env bash
# Start-up of `vorlen` commands as whole processes against `xdotool getmouselocation`, run in
# turn (A B A B ...) in a throwaway Xvfb of 1920x1080; prints the median CPU (user + system)
# of each and the median of the pairwise ratios.
# Usage: startup_vs_xdotool.sh BUILD_DIR [RUNS]
set -euo pipefail
build=$(cd "$1" && pwd)
runs=${2:-9}
here=$(cd "$(dirname "$0")" && pwd)
if [ "${STARTUP_IN_XVFB:-}" != 1 ]; then
    STARTUP_IN_XVFB=1 exec "$here/../tests/e2e/with-xvfb.sh" "$0" "$@"
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export HOME=$work
vorlen=$build/src/vorlen
printf 'mouse:type=鼠标静止,time1=10,time2=1,x=5,y=6,dy=-1,policy=\\\\,keyboard:' |
    "$vorlen" encode --utf8 >"$work/one-row.qscr"
# A 1x1 magenta BMP: absent from the empty screen, so the whole screen is searched.
zeros24='\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0'
printf "BM\x3a\0\0\0\0\0\0\0\x36\0\0\0\x28\0\0\0\x01\0\0\0\x01\0\0\0\x01\0\x18\0${zeros24}\xff\0\xff\0" \
    >"$work/absent.bmp"

cpu_ms() { # command... -> CPU ms (user + system) of one run
    "$build/bench/bench_process_cpu" "$@"
}
median() { sort -n | awk '{ a[NR] = $1 } END { print a[int((NR + 1) / 2)] }'; }

for command in "--help" "--version" "decode $work/one-row.qscr" "find-picture $work/absent.bmp" \
    "play $work/one-row.qscr"; do
    : >"$work/a"; : >"$work/b"; : >"$work/ratio"
    # shellcheck disable=SC2086 # the command's words
    cpu_ms "$vorlen" $command >/dev/null # warm-up
    for _ in $(seq 1 "$runs"); do
        # shellcheck disable=SC2086
        a=$(cpu_ms "$vorlen" $command)
        b=$(cpu_ms xdotool getmouselocation)
        echo "$a" >>"$work/a"; echo "$b" >>"$work/b"
        awk -v a="$a" -v b="$b" 'BEGIN { printf "%.2f\n", (b > 0 ? a / b : 0) }' >>"$work/ratio"
    done
    printf "vorlen %-28s %7s ms CPU, xdotool %6s ms, ratio %s (medians of %d)\n" "${command//$work\//}" \
        "$(median <"$work/a")" "$(median <"$work/b")" "$(median <"$work/ratio")" "$runs"
done
