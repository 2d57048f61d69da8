#!/usr/bin/env bash
# The windowed program in a real X server: its title, the single-instance guard and its
# hand-overs, the two ways out (closing the window, Ctrl+T), and the end of its X server.
# Run through with-xvfb.sh.
# Usage: app_lifecycle.sh VORLEN XCLOSE ABSTRACT_SOCKET CASE
set -euo pipefail
vorlen=$1
xclose=$2
abstract_socket=$3
case_name=$4
source "$(dirname "$0")/e2e_lib.sh"

# The single-instance name of this user on this display.
instance_name="vorlen-BAN!-$(id -u)-${DISPLAY%.*}"
dialogs() { xdotool search --name '^脚本模拟$' 2>/dev/null | wc -l; }

if [ "$case_name" = squatter ]; then
    # Another user bound the name first: a start must hand it nothing and fail.
    need_root
    chmod 711 "$home"
    mkdir -m 777 "$home/squat"
    setpriv --reuid=65534 --regid=65534 --clear-groups \
        "$abstract_socket" hold "$instance_name" "$home/squat/got" >"$home/squat/out" &
    for _ in $(seq 1 100); do
        grep -q ready "$home/squat/out" 2>/dev/null && break
        sleep 0.05
    done
    grep -q ready "$home/squat/out" || fail "the squatter did not bind the name"
    cursor_script "$home/secret.qscr" 1 2
    "$vorlen" "$home/secret.qscr" 2>"$home/err" &
    second=$!
    wait_exit "$second" 20
    [ "$code" != 0 ] && [ "$code" != timeout ] || fail "the start beside a squatter ended with $code"
    grep -q "did not take" "$home/err" || fail "no word of the refused hand-over: $(cat "$home/err")"
    ! grep -q secret "$home/squat/got" 2>/dev/null || fail "the squatter got the path"
    echo "PASS: $case_name"
    exit 0
fi

"$vorlen" 2>"$home/window-err" &
first=$!
window=$(timeout 20 xdotool search --sync --name '脚本模拟' | head -n1) || fail "no main window"
title=$(xdotool getwindowname "$window")
[ "$title" = "脚本模拟 - 纯前台 Vorlen 2017.7-8" ] || fail "title is '$title'"

# F1 records a click and stops: the lists then hold rows no file has.
record_unsaved_rows() {
    sleep 0.5
    xdotool key F1
    sleep 0.5
    xdotool mousemove 200 200 click 1
    sleep 0.5
    xdotool key F1
    sleep 0.5
}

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
    cursor_script "$home/a.qscr" 123 456
    "$vorlen" "$home/a.qscr" &
    second=$!
    wait_exit "$second" 10
    [ "$code" = 0 ] || fail "second start with a file ended with $code"
    [ "$(xdotool search --name '脚本模拟' | wc -l)" = 1 ] || fail "a second window appeared"
    # The running window opened it: playing moves the cursor where its row says.
    xdotool mousemove 5 5
    sleep 0.5
    xdotool key F2
    wait_until cursor_at 123,456 || fail "the running window did not play the handed-over script ($X,$Y)"
    ;;
busy-question)
    # Unsaved rows: a hand-over asks about them; another one meanwhile is refused, not stacked.
    record_unsaved_rows
    cursor_script "$home/a.qscr" 123 456
    cursor_script "$home/b.qscr" 321 654
    "$vorlen" "$home/a.qscr"
    for _ in $(seq 1 100); do
        [ "$(dialogs)" = 1 ] && break
        sleep 0.05
    done
    [ "$(dialogs)" = 1 ] || fail "no question about the unsaved rows"
    "$vorlen" "$home/b.qscr" 2>"$home/err" &
    second=$!
    wait_exit "$second" 20
    [ "$code" != 0 ] && [ "$code" != timeout ] || fail "a hand-over under the question ended with $code"
    grep -q "did not take" "$home/err" || fail "no word of the refused hand-over: $(cat "$home/err")"
    sleep 0.5
    [ "$(dialogs)" = 1 ] || fail "$(dialogs) questions open"
    # Cancelled, the question goes; a later hand-over is taken again.
    xdotool windowfocus --sync "$(xdotool search --name '^脚本模拟$' | head -n1)" key Escape
    for _ in $(seq 1 100); do
        [ "$(dialogs)" = 0 ] && break
        sleep 0.05
    done
    [ "$(dialogs)" = 0 ] || fail "the question did not close"
    "$vorlen" "$home/b.qscr" || fail "a hand-over after the question was refused"
    ;;
busy-run)
    # Under a recording the window cannot open a script: the start hears so and fails.
    cursor_script "$home/a.qscr" 123 456
    sleep 0.5
    xdotool key F1
    sleep 0.5
    "$vorlen" "$home/a.qscr" 2>"$home/err" &
    second=$!
    wait_exit "$second" 20
    [ "$code" != 0 ] && [ "$code" != timeout ] || fail "a hand-over under a recording ended with $code"
    grep -q "did not take" "$home/err" || fail "no word of the refused hand-over: $(cat "$home/err")"
    xdotool key F1
    ;;
idle-client)
    # Connections that never send a byte cost the window nothing: eighty of them are dropped
    # sixteen at a time after 250 ms each, and a real hand-over behind them is taken well before
    # the twenty seconds that waiting for each in turn on the window's thread took (one at a
    # time, each waited for on the window's thread, they held it for twenty seconds).
    cursor_script "$home/a.qscr" 123 456
    start=$(date +%s%N)
    "$abstract_socket" idle "$instance_name" 80 30 >"$home/idle" &
    for _ in $(seq 1 600); do
        grep -q connected "$home/idle" 2>/dev/null && break
        sleep 0.05
    done
    grep -q connected "$home/idle" || fail "the idle clients could not connect"
    "$vorlen" "$home/a.qscr" || fail "the hand-over behind idle clients failed"
    elapsed_ms=$((($(date +%s%N) - start) / 1000000))
    [ "$elapsed_ms" -lt 15000 ] || fail "idle clients and a hand-over took ${elapsed_ms} ms"
    ;;
window-server-gone)
    # The X server ends under a window with unsaved rows: a clean exit, the rows kept.
    record_unsaved_rows
    server=$(xvfb_pid)
    [ -n "$server" ] || fail "cannot find the X server started by with-xvfb.sh"
    kill -KILL "$server"
    wait_exit "$first" 20
    [ "$code" = 1 ] || fail "the window ended with $code: $(cat "$home/window-err")"
    ! grep -q "terminate called" "$home/window-err" || fail "$(cat "$home/window-err")"
    recovery=$(find "$home" -name 'Vorlen-recovery*.qscr' | head -n1)
    [ -s "$recovery" ] || fail "no recovery script: $(cat "$home/window-err")"
    grep -q "kept in $recovery" "$home/window-err" || fail "no word of $recovery"
    echo "PASS: $case_name"
    exit 0
    ;;
*) fail "unknown case $case_name" ;;
esac
echo "PASS: $case_name"
