#!/usr/bin/env bash
# The windowed program in a real X server: its title, the single-instance guard, and the two
# ways out (closing the window, Ctrl+T). Run through with-xvfb.sh.
# Usage: app_lifecycle.sh VORLEN XCLOSE CASE
set -euo pipefail
vorlen=$1
xclose=$2
case_name=$3
source "$(dirname "$0")/e2e_lib.sh"

"$vorlen" &
first=$!
window=$(timeout 20 xdotool search --sync --name '脚本模拟' | head -n1) || fail "no main window"
title=$(xdotool getwindowname "$window")
[ "$title" = "脚本模拟 - 纯前台 Vorlen 2017.7-8" ] || fail "title is '$title'"

case "$case_name" in
title)
    geometry=$(xwininfo -id "$window" | awk '/Width:/{w=$2} /Height:/{h=$2} END{print w"x"h}')
    [ "$geometry" = "467x422" ] || fail "window is $geometry"
    ;;
second-instance)
    start=$(date +%s%N)
    "$vorlen" &
    second=$!
    wait_exit "$second" 10
    [ "$code" = 0 ] || fail "second start ended with $code"
    elapsed_ms=$((($(date +%s%N) - start) / 1000000))
    [ "$elapsed_ms" -lt 5000 ] || fail "second start took ${elapsed_ms} ms"
    kill -0 "$first" || fail "the first instance died"
    [ "$(xdotool search --name '脚本模拟' | wc -l)" = 1 ] || fail "a second window appeared"
    ;;
close-window)
    "$xclose" "$window"
    wait_exit "$first" 10
    [ "$code" = 0 ] || fail "closing the window ended with $code"
    ;;
ctrl-t)
    sleep 0.5
    xdotool key ctrl+t
    wait_exit "$first" 10
    [ "$code" = 0 ] || fail "Ctrl+T ended with $code"
    ;;
hand-over)
    # A script whose one row puts the cursor at (123, 456), made with the program itself.
    printf 'mouse:type=鼠标静止,time1=10,time2=1,x=123,y=456,dy=-1,policy=\\\\,keyboard:' |
        "$vorlen" encode --utf8 >"$home/a.qscr"
    "$vorlen" "$home/a.qscr" &
    second=$!
    wait_exit "$second" 10
    [ "$code" = 0 ] || fail "second start with a file ended with $code"
    [ "$(xdotool search --name '脚本模拟' | wc -l)" = 1 ] || fail "a second window appeared"
    # The running window opened it: playing moves the cursor where its row says.
    xdotool mousemove 5 5
    sleep 0.5
    xdotool key F2
    for _ in $(seq 1 100); do
        eval "$(xdotool getmouselocation --shell)"
        [ "$X,$Y" = "123,456" ] && break
        sleep 0.05
    done
    [ "$X,$Y" = "123,456" ] || fail "the running window did not play the handed-over script ($X,$Y)"
    ;;
*) fail "unknown case $case_name" ;;
esac
echo "PASS: $case_name"
