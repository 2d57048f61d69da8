#!/usr/bin/env bash
# "跟随窗口" against real windows: a click and typing into an xterm are recorded, the xterm is
# moved (or closed and opened again), and the replay has to find it. Each xterm writes what it
# is typed into a file of its own (cat), which is what the cases read back. Under openbox, in
# an Xvfb of its own. Run through with-xvfb.sh.
# Usage: follow_windows.sh VORLEN CASE   (CASE: follow, no-follow, window-reopened)
set -euo pipefail
vorlen=$1
case_name=$2
source "$(dirname "$0")/e2e_lib.sh"

mkdir -p "$home/Documents"
# Long enough for an xterm to start on a loaded machine.
printf '[ALL]\r\nwindow-wait=60\r\n' >"$home/Documents/Vorlen.ini"

start_window_manager

# Client window of the newest xterm of class $1, once openbox manages it (it has set the
# frame's extents then).
managed_xterm() {
    local id
    for _ in $(seq 1 600); do
        id=$(xdotool search --class "^$1\$" 2>/dev/null | tail -n1) || true
        if [ -n "$id" ] && xprop -id "$id" _NET_FRAME_EXTENTS 2>/dev/null | grep -q '='; then
            echo "$id"
            return 0
        fi
        sleep 0.1
    done
    return 1
}
# Starts an xterm of class $1 titled $2 at ($3, $4) that appends its typed lines to $5; sets
# `xterm_pid` and `xterm_id`.
start_xterm() {
    : >"$5"
    xterm -fn fixed -class "$1" -title "$2" -geometry "40x6+$3+$4" \
        -e sh -c 'exec cat >>"$1"' sh "$5" 2>>"$home/xterm.err" &
    xterm_pid=$!
    xterm_id=$(managed_xterm "$1") ||
        fail "xterm $1 not managed within 60 s: $(cat "$home/xterm.err" 2>/dev/null)"
}
# "X Y" of the client window's top left corner on the screen.
client_place() {
    xwininfo -id "$1" | awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4} END{print x, y}'
}
lines_of() { grep -c '^hello$' "$1" 2>/dev/null || true; }
has_lines() { [ "$(lines_of "$1")" = "$2" ]; }

start_xterm FollowTarget follow-target 100 100 "$home/target"
target_pid=$xterm_pid
target=$xterm_id
read -r cx cy < <(client_place "$target")

# Record: point into the xterm, click it, type a line.
"$vorlen" record "$home/rec.qscr" --all >/dev/null 2>"$home/err" &
recorder=$!
wait_until grep -q "recording" "$home/err" || fail "the recording never started: $(cat "$home/err")"
xdotool mousemove $((cx + 60)) $((cy + 30))
sleep 0.3
xdotool click 1
sleep 0.3
xdotool type --delay 50 hello
xdotool key Return
wait_until has_lines "$home/target" 1 || fail "the recorded typing did not reach the xterm"
sleep 0.3
kill -INT "$recorder"
wait_exit "$recorder" 20
[ "$code" = 0 ] || fail "the recording ended with $code: $(cat "$home/err")"
"$vorlen" decode "$home/rec.qscr" --utf8 >"$home/rec.txt" || fail "cannot decode the recording"
grep -q '鼠标左键按下,.*\\\\@w=FollowTarget,follow-target,' "$home/rec.txt" ||
    fail "the click has no window mark: $(cat "$home/rec.txt")"

play() {
    xdotool mousemove 1 1
    "$vorlen" play "$home/rec.qscr" "$@" >"$home/play.log" 2>&1 &
    player=$!
}
finish_play() {
    wait_exit "$player" 90
    [ "$code" = 0 ] || fail "the replay ended with $code: $(cat "$home/play.log")"
}

case "$case_name" in
follow | no-follow)
    # The xterm goes a few hundred pixels away; another one takes its old place.
    xdotool windowmove "$target" 700 500
    wait_until test "$(client_place "$target")" != "$cx $cy" || fail "the xterm did not move"
    start_xterm FollowDecoy decoy 100 100 "$home/decoy"
    if [ "$case_name" = follow ]; then
        play --follow-windows
        finish_play
        wait_until has_lines "$home/target" 2 ||
            fail "the replay's typing did not reach the moved xterm: target $(lines_of "$home/target"), decoy $(lines_of "$home/decoy"); $(cat "$home/play.log")"
        has_lines "$home/decoy" 0 || fail "the window at the old place got the typing too"
    else
        play
        finish_play
        wait_until has_lines "$home/decoy" 1 ||
            fail "without following, the typing did not go to the old place: $(cat "$home/play.log")"
        has_lines "$home/target" 1 || fail "without following, the moved xterm got the typing"
    fi
    ;;
window-reopened)
    # The xterm is closed: the replay waits until one of the same class and title opens.
    kill "$target_pid"
    wait_until test -z "$(xdotool search --class '^FollowTarget$' 2>/dev/null)" ||
        fail "the xterm did not close"
    play --follow-windows
    sleep 2
    kill -0 "$player" 2>/dev/null || fail "the replay did not wait for the window: $(cat "$home/play.log")"
    start_xterm FollowTarget follow-target 900 300 "$home/reopened"
    finish_play
    wait_until has_lines "$home/reopened" 1 ||
        fail "the replay's typing did not reach the new xterm: $(cat "$home/play.log")"
    ;;
*) fail "unknown case" ;;
esac
echo "PASS: $case_name"
