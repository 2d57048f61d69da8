#!/usr/bin/env bash
# The Windows layer against a real outside client: the test program runs in Wine's virtual
# desktop (the only mode in which other X clients' input reaches Wine's hooks), and xdotool
# moves the pointer and types once the program says its hooks are in. Wine's desktop does not
# pass the program's exit status on, so the run passes on the test program's own summary.
# Usage: outside_input.sh WINE64 WINESERVER PREFIX PROGRAM.exe
set -euo pipefail
here=$(dirname "$0")
wine=$1
wineserver=$2
prefix=$3
program=$4
output=$(mktemp)
desktop=vorlen-outside

"$here/run-under-wine.sh" --expect "[  PASSED  ] 1 test." "$wine" "$wineserver" "$prefix" \
    explorer "/desktop=$desktop,800x600" "$program" --gtest_filter='OutsideInput.*' >"$output" 2>&1 &
runner=$!
finish() {
    kill "$runner" 2>/dev/null || true
    wait "$runner" 2>/dev/null || true
    cat "$output"
    rm -f "$output"
}
trap finish EXIT

# Making a fresh prefix comes first (about 15 s), then the program.
for _ in $(seq 1 1800); do
    grep -q outside-input-ready "$output" && break
    kill -0 "$runner" 2>/dev/null || break
    sleep 0.1
done
if ! grep -q outside-input-ready "$output"; then
    echo "outside_input: the program never said its hooks were in" >&2
    exit 1
fi
window=$(xdotool search --name "$desktop" | head -n1)
origin=$(xwininfo -id "$window" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4} END {print x, y}')
read -r x y <<<"$origin"
xdotool mousemove $((x + 40)) $((y + 40)) # a first move, so the next one is a real change
xdotool mousemove $((x + 123)) $((y + 234))
xdotool key q
status=0
wait "$runner" || status=$?
runner=
exit "$status"
