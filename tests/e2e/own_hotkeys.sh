#!/usr/bin/env bash
# The window's own hotkeys in a real X server, driven by xdotool: a Ctrl+T during a recording
# leaves no trace in the recovery script, whose replay does not end the program; a replayed
# Ctrl+T or F2 row is withheld; remapped hotkeys act and the old keys reach other programs.
# The screenshots case writes the hotkey dialog and a picture wait in progress to SHOTS.
# Usage: own_hotkeys.sh VORLEN XHELD CASE [XSHOT SHOTS]
set -euo pipefail
vorlen=$1
xheld=$2
case_name=$3
xshot=${4:-}
shots=${5:-}
source "$(dirname "$0")/e2e_lib.sh"

start_window() {
    "$vorlen" "$@" 2>"$home/window-err" &
    window_pid=$!
    timeout 20 xdotool search --sync --name '脚本模拟' >/dev/null || fail "no main window"
    sleep 0.5 # the hotkeys are grabbed once the window is up
}

# The window plays the script it opened and must still run afterwards, holding nothing.
replay_survives() {
    xdotool key F2
    sleep "$1"
    kill -0 "$window_pid" 2>/dev/null || fail "the replay ended the program: $(cat "$home/window-err")"
    [ -z "$("$xheld")" ] || fail "still held after the replay: $("$xheld")"
}

# Settings in code page 936, as the program writes them.
write_settings() {
    mkdir -p "$home/Documents"
    printf '[ALL]\r\n%s' "$1" | iconv -f UTF-8 -t GBK >"$home/Documents/Vorlen.ini"
}

case "$case_name" in
ctrl-t-recording)
    start_window
    xdotool key F1
    sleep 0.5
    xdotool key a
    sleep 0.3
    xdotool key ctrl+t
    wait_exit "$window_pid" 10
    [ "$code" = 0 ] || fail "Ctrl+T ended with $code"
    recovery=$(find "$home" -name 'Vorlen-recovery*.qscr' | head -n1)
    [ -s "$recovery" ] || fail "no recovery script: $(cat "$home/window-err")"
    rows=$("$vorlen" decode "$recovery" --utf8)
    [[ "$rows" == *"A键"* ]] || fail "the recording lacks the A key: $rows"
    [[ "$rows" != *"T键"* && "$rows" != *"Ctrl键"* ]] || fail "the hotkey was recorded: $rows"
    start_window "$recovery"
    replay_survives 3
    ;;
ctrl-t-row)
    # A script made before the hotkeys were left out of recordings: Ctrl+T and F2 rows, and a
    # mouse row after them that only a run nothing stopped reaches.
    nl=$'\r\n'
    printf '%s' 'mouse:type=鼠标静止,time1=600,time2=-,x=5,y=5,dy=-1,policy=\\' "$nl" \
        'type=鼠标静止,time1=10,time2=-,x=123,y=456,dy=-1,policy=\\' \
        ',keyboard:type=按下,time1=50,time2=-,x=1,y=162,dy=-1,policy=\\' "$nl" \
        'type=按下,time1=50,time2=-,x=1,y=84,dy=-1,policy=\\' "$nl" \
        'type=弹起,time1=50,time2=-,x=2,y=84,dy=-1,policy=\\' "$nl" \
        'type=弹起,time1=50,time2=-,x=2,y=162,dy=-1,policy=\\' "$nl" \
        'type=按下,time1=50,time2=-,x=1,y=113,dy=-1,policy=\\' "$nl" \
        'type=弹起,time1=50,time2=-,x=2,y=113,dy=-1,policy=\\' |
        "$vorlen" encode - --utf8 >"$home/old.qscr" || fail "cannot encode the script"
    start_window "$home/old.qscr"
    replay_survives 2
    eval "$(xdotool getmouselocation --shell)"
    [ "$X,$Y" = "123,456" ] || fail "the replayed F2 stopped the run ($X,$Y)"
    ;;
remap)
    # Ctrl+T off, the demonstration on F9: F9 plays, F2 is free for another program.
    write_settings $'hotkey-exit=×\r\nhotkey-demo=F9\r\n'
    cursor_script "$home/a.qscr" 123 456
    start_window "$home/a.qscr"
    xdotool mousemove 5 5 key F2
    sleep 1
    eval "$(xdotool getmouselocation --shell)"
    [ "$X,$Y" = "5,5" ] || fail "F2 still plays ($X,$Y)"
    xdotool key F9
    wait_until cursor_at 123,456 || fail "F9 did not play ($X,$Y)"
    xdotool key ctrl+t
    sleep 0.5
    kill -0 "$window_pid" 2>/dev/null || fail "Ctrl+T still ends the program"
    # Another program gets F2 now: a player holding it stops on it.
    "$vorlen" play --loop "$home/a.qscr" >"$home/out" 2>"$home/err" &
    player=$!
    sleep 1
    ! grep -q "F2" "$home/err" || fail "F2 is still held: $(cat "$home/err")"
    xdotool key F2
    wait_exit "$player" 10
    [ "$code" = 130 ] || fail "F2 did not reach the other program ($code): $(cat "$home/err")"
    ;;
screenshots)
    [ -n "$shots" ] || fail "no screenshot folder"
    mkdir -p "$shots"
    # A keyboard row that waits for a picture nobody shows.
    printf '%s' 'mouse:,keyboard:type=键盘空闲,time1=PS等待登录按钮,time2=-,x=,y=,dy=-1,' \
        'policy=link2=""link="/tmp/登录按钮.bmp"waiting1()L-error90\\' |
        "$vorlen" encode - --utf8 >"$home/wait.qscr" || fail "cannot encode the script"
    start_window "$home/wait.qscr"
    window=$(xdotool search --name '脚本模拟' | head -n1)
    xdotool key F2
    sleep 3.5
    eval "$(xwininfo -id "$window" | awk '/Absolute upper-left X/{print "wx="$4} /Absolute upper-left Y/{print "wy="$4} /Width:/{print "ww="$2} /Height:/{print "wh="$2}')"
    "$xshot" "$shots/picture-wait.png" "$wx" "$wy" "$ww" "$wh"
    xdotool key F2
    sleep 0.5
    # "设置" → "热键设置".
    xdotool mousemove --window "$window" 60 12 click 1
    sleep 0.5
    xdotool key Down Down Down Return
    dialog=$(find_window '热键设置') || fail "no hotkey dialog"
    sleep 0.5
    eval "$(xwininfo -id "$dialog" | awk '/Absolute upper-left X/{print "dx="$4} /Absolute upper-left Y/{print "dy="$4} /Width:/{print "dw="$2} /Height:/{print "dh="$2}')"
    "$xshot" "$shots/hotkey-settings.png" "$dx" "$dy" "$dw" "$dh"
    ;;
*) fail "unknown case $case_name" ;;
esac
echo "PASS: $case_name"
