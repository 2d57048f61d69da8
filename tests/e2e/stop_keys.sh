#!/usr/bin/env bash
# The stop keys in a real X server: F2 and F3 stop `vorlen play --loop` while the script
# holds Shift, Ctrl and a button, Ctrl+T ends the window with Shift held, keys another
# program holds are reported, and a server without XTEST or RECORD is reported, not obeyed
# blindly. Run through with-xvfb.sh (with --without XTEST or RECORD for the no-* cases; Xvfb
# drops both extensions for either, so the window's answer to a missing RECORD alone is
# checked by the widget tests on a failing capture).
# Usage: stop_keys.sh VORLEN XHELD XCLOSE CASE
set -euo pipefail
vorlen=$1
xheld=$2
xclose=$3
case_name=$4
source "$(dirname "$0")/e2e_lib.sh"

# Waits up to 20 s until the server holds every one of the names given (xheld's words).
wait_held() {
    local held
    for _ in $(seq 1 400); do
        held=" $("$xheld") "
        local all=1
        for name in "$@"; do [[ "$held" == *" $name "* ]] || all=0; done
        [ "$all" = 1 ] && return 0
        sleep 0.05
    done
    fail "the server never held $* (holds:$held)"
}

expect_nothing_held() {
    local held
    held=$("$xheld")
    [ -z "$held" ] || fail "still held after the stop: $held"
}

# Lines of a file, and the one line expected among them.
expect_one_line() {
    local file=$1 pattern=$2
    [ "$(grep -c . "$file")" = 1 ] || fail "expected one line on stderr, got: $(cat "$file")"
    grep -q -- "$pattern" "$file" || fail "stderr lacks '$pattern': $(cat "$file")"
}

# A script that presses the left button at (100, 100) and two keys (virtual-key codes $2 and
# $3), then holds them for 100 s: a loop of it holds them all the time.
write_script() {
    printf '%s' 'mouse:type=鼠标左键按下,time1=100000,time2=-,x=100,y=100,dy=-1,policy=\\' \
        ",keyboard:type=按下,time1=0,time2=-,x=1,y=$2,dy=-1,policy=\\\\" $'\r\n' \
        "type=按下,time1=100000,time2=-,x=1,y=$3,dy=-1,policy=\\\\" |
        "$vorlen" encode - --utf8 >"$1"
}
script=$home/hold.qscr
write_script "$script" 16 17 # Shift, Ctrl

start_window() {
    "$vorlen" &
    window_pid=$!
    window=$(timeout 20 xdotool search --sync --name '脚本模拟' | head -n1) || fail "no main window"
    sleep 0.5 # the hotkeys are grabbed once the window is up
}

case "$case_name" in
play-f2 | play-f3)
    key=${case_name#play-}
    key=${key^^}
    "$vorlen" play --loop "$script" >"$home/out" 2>"$home/err" &
    player=$!
    wait_held Control_L Shift_L button1
    xdotool key "$key"
    wait_exit "$player" 10
    [ "$code" = 130 ] || fail "$key ended the loop with $code: $(cat "$home/err")"
    expect_nothing_held
    ;;
play-f2-ctrl-alt)
    # Ctrl+Alt+F2 is the server's console switch, which no key grab gets.
    write_script "$script" 17 18 # Ctrl, Alt
    "$vorlen" play --loop "$script" >"$home/out" 2>"$home/err" &
    player=$!
    wait_held Control_L Alt_L button1
    xdotool key F2
    wait_exit "$player" 10
    [ "$code" = 130 ] || fail "F2 ended the loop with $code: $(cat "$home/err")"
    expect_nothing_held
    ;;
window-ctrl-t-shift)
    start_window
    xdotool keydown Shift_L key ctrl+t
    wait_exit "$window_pid" 10
    xdotool keyup Shift_L
    [ "$code" = 0 ] || fail "Ctrl+T with Shift held ended the window with $code"
    ;;
taken-by-window)
    # The window holds F1 to F4 and Ctrl+T: the commands say so and stop on Ctrl+C.
    start_window
    "$vorlen" play --loop "$script" >"$home/out" 2>"$home/err" &
    player=$!
    wait_held Control_L Shift_L button1
    expect_one_line "$home/err" "vorlen play: F2 F3 held by another program.*Ctrl+C"
    kill -INT "$player"
    wait_exit "$player" 10
    [ "$code" = 130 ] || fail "Ctrl+C ended the loop with $code"
    expect_nothing_held

    "$vorlen" record "$home/rec.qscr" >"$home/out" 2>"$home/err" &
    recorder=$!
    for _ in $(seq 1 200); do
        grep -q "recording" "$home/err" && break
        sleep 0.05
    done
    grep -q "vorlen record: F1 held by another program.*Ctrl+C" "$home/err" ||
        fail "record did not report F1: $(cat "$home/err")"
    kill -INT "$recorder"
    wait_exit "$recorder" 10
    [ "$code" = 0 ] || fail "Ctrl+C ended the recording with $code: $(cat "$home/err")"
    kill -0 "$window_pid" || fail "the window died"
    ;;
no-xtest)
    code=0
    "$vorlen" play "$script" >"$home/out" 2>"$home/err" || code=$?
    [ "$code" = 1 ] || fail "play without XTEST ended with $code"
    expect_one_line "$home/err" "vorlen play: cannot inject input: .*XTEST"
    [ ! -s "$home/out" ] || fail "play without XTEST started: $(cat "$home/out")"
    ;;
no-record)
    code=0
    "$vorlen" record "$home/rec.qscr" >"$home/out" 2>"$home/err" || code=$?
    [ "$code" = 1 ] || fail "record without RECORD ended with $code"
    expect_one_line "$home/err" "vorlen record: cannot capture .*RECORD"
    # The window starts all the same and ends normally (xdotool cannot type without XTEST).
    start_window
    sleep 0.5
    kill -0 "$window_pid" || fail "the window died without RECORD"
    "$xclose" "$window"
    wait_exit "$window_pid" 10
    [ "$code" = 0 ] || fail "closing the window ended with $code"
    ;;
*) fail "unknown case $case_name" ;;
esac
echo "PASS: $case_name"
