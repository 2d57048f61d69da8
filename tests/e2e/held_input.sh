#!/usr/bin/env bash
# Nothing the player holds stays down, however it ends: at its normal end, on the signals a
# terminal or a shell sends, when its output is cut off (`| head`), and when it is killed
# outright (then its guard process releases what it held). The server must run with
# -noreset (with-xvfb.sh does): a reset would release everything and hide the fault.
# Usage: held_input.sh VORLEN XHELD CASE
set -euo pipefail
vorlen=$1
xheld=$2
case_name=$3
source "$(dirname "$0")/e2e_lib.sh"

nothing_held=""

# Writes a script from its UTF-8 text (mouse records, then keyboard records).
encode() {
    local file=$1 mouse=$2 keyboard=$3
    printf 'mouse:%s,keyboard:%s' "$mouse" "$keyboard" | iconv -f UTF-8 -t GB18030 |
        "$vorlen" encode --cp936 >"$file" || fail "cannot encode $file"
}
row() { printf 'type=%s,time1=%s,time2=-,x=%s,y=%s,dy=,policy=\\\\' "$1" "$2" "$3" "$4"; }

# Shift (and for the pipe case two keys this keyboard lacks, one log line each) and the left
# button held for half a minute.
hold=$home/hold.qscr
encode "$hold" "$(row 鼠标左键按下 30000 50 60)" "$(row 按下Shift键 30000 1 160)"
chatty=$home/chatty.qscr
encode "$chatty" "$(row 鼠标左键按下 30000 50 60)" \
    "$(row 按下Shift键 1000 1 160)"$'\r\n'"$(row 按下X键 1000 1 232)"$'\r\n'"$(row 按下X键 30000 1 233)"
brief=$home/brief.qscr
encode "$brief" "$(row 鼠标左键按下 1500 50 60)"$'\r\n'"$(row 鼠标左键放开 - 50 60)" \
    "$(row 按下Shift键 1500 1 160)"$'\r\n'"$(row 弹起Shift键 - 2 160)"

# Polls for up to $2 seconds until `xheld` prints $1.
wait_held() {
    local want=$1 limit=$2 seen=
    for _ in $(seq 1 $((limit * 20))); do
        seen=$("$xheld")
        [ "$seen" = "$want" ] && return 0
        sleep 0.05
    done
    echo "held: $seen" >&2
    return 1
}
# Shift and button 1 down (xheld names what the server holds).
wait_holding() {
    local seen=
    for _ in $(seq 1 400); do
        seen=" $("$xheld") "
        [[ "$seen" == *" Shift_L "* && "$seen" == *" button1 "* ]] && return 0
        sleep 0.05
    done
    fail "the script never held Shift and the button (held: $seen)"
}
# The guard process of player $1 (waits while the player starts).
guard_of() {
    local stat pid comm ppid
    for _ in $(seq 1 200); do
        for stat in /proc/[0-9]*/stat; do
            read -r pid comm _ ppid _ <"$stat" 2>/dev/null || continue
            [ "$ppid" = "$1" ] && [ "$comm" = "(vorlen-guard)" ] && { echo "$pid"; return; }
        done
        kill -0 "$1" 2>/dev/null || return 0
        sleep 0.05
    done
}
# True once process $1 has ended (a zombie no longer runs; its parent reaps it).
ended() {
    local state
    state=$(awk '{print $3}' "/proc/$1/stat" 2>/dev/null) || return 0
    [ -z "$state" ] || [ "$state" = Z ]
}
wait_ended() {
    for _ in $(seq 1 $(($2 * 20))); do
        ended "$1" && return 0
        sleep 0.05
    done
    return 1
}

[ "$("$xheld")" = "$nothing_held" ] || fail "input held before the test: $("$xheld")"

case "$case_name" in
normal-end)
    "$vorlen" play "$brief" >/dev/null &
    player=$!
    guard=$(guard_of "$player")
    [ -n "$guard" ] || fail "no guard process beside the player"
    wait_exit "$player" 20
    [ "$code" = 0 ] || fail "the normal end exited with $code"
    wait_held "$nothing_held" 1 || fail "input left held"
    ended "$guard" || fail "the guard outlived a normal end"
    ;;
SIGINT:130 | SIGTERM:143 | SIGHUP:129 | SIGQUIT:131 | SIGUSR1:138 | SIGUSR2:140 | SIGALRM:142)
    signal=${case_name%%:*}
    expected=${case_name##*:}
    "$vorlen" play "$hold" >/dev/null &
    player=$!
    wait_holding
    guard=$(guard_of "$player")
    [ -n "$guard" ] || fail "no guard process beside the player"
    kill -s "$signal" "$player"
    wait_exit "$player" 10
    [ "$code" = "$expected" ] || fail "$signal: exit $code, not $expected"
    wait_held "$nothing_held" 1 || fail "input left held"
    ended "$guard" || fail "the guard outlived the player"
    ;;
broken-pipe)
    # head leaves after two lines; the third write finds the pipe closed.
    mkfifo "$home/out"
    "$vorlen" play "$chatty" >"$home/out" 2>"$home/err" &
    player=$!
    head -n 2 <"$home/out" >/dev/null &
    wait_holding
    wait_exit "$player" 10
    [ "$code" = 141 ] || fail "exit $code, not 141 (stderr: $(cat "$home/err"))"
    grep -q "the output was closed" "$home/err" || fail "no word of the closed output"
    wait_held "$nothing_held" 1 || fail "input left held"
    ;;
SIGKILL | SIGSEGV | SIGABRT)
    # Killed outright, or a crash: only the guard can release anything.
    ulimit -c 0
    "$vorlen" play "$hold" >/dev/null 2>&1 &
    player=$!
    wait_holding
    guard=$(guard_of "$player")
    [ -n "$guard" ] || fail "no guard process beside the player"
    kill -s "$case_name" "$player"
    wait "$player" 2>/dev/null || true
    wait_held "$nothing_held" 1 || fail "input left held after the player was killed"
    wait_ended "$guard" 1 || fail "the guard outlived the killed player"
    ;;
window-SIGKILL | window-SIGHUP)
    "$vorlen" "$hold" >/dev/null 2>&1 &
    player=$!
    timeout 20 xdotool search --sync --name '脚本模拟' >/dev/null || fail "no main window"
    sleep 0.5
    xdotool key F3
    wait_holding
    guard=$(guard_of "$player")
    [ -n "$guard" ] || fail "no guard process beside the window"
    if [ "$case_name" = window-SIGHUP ]; then
        kill -HUP "$player"
        wait_exit "$player" 10
        [ "$code" = 0 ] || fail "the window ended with $code on SIGHUP"
    else
        kill -KILL "$player"
        wait "$player" 2>/dev/null || true
    fi
    wait_held "$nothing_held" 1 || fail "input left held"
    wait_ended "$guard" 1 || fail "the guard outlived the window"
    ;;
server-gone)
    # The guard must not outlive the desktop it guards.
    "$vorlen" play "$hold" >/dev/null 2>&1 &
    player=$!
    wait_holding
    guard=$(guard_of "$player")
    [ -n "$guard" ] || fail "no guard process beside the player"
    server=
    for stat in /proc/[0-9]*/stat; do
        read -r pid comm _ ppid _ <"$stat" 2>/dev/null || continue
        [ "$ppid" = "$PPID" ] && [ "$comm" = "(Xvfb)" ] && server=$pid
    done
    [ -n "$server" ] || fail "cannot find the X server started by with-xvfb.sh"
    kill -KILL "$server"
    wait_ended "$guard" 2 || fail "the guard outlived the X server"
    wait_exit "$player" 10
    [ "$code" != timeout ] || fail "the player outlived the X server"
    echo "PASS: $case_name"
    exit 0
    ;;
record-SIGHUP)
    # A closed terminal ends a recording as Ctrl+C does: stopped and saved.
    "$vorlen" record "$home/recorded.qscr" >/dev/null 2>"$home/err" &
    recorder=$!
    for _ in $(seq 1 400); do
        grep -q "recording" "$home/err" && break
        sleep 0.05
    done
    grep -q "recording" "$home/err" || fail "the recording never started: $(cat "$home/err")"
    xdotool key a
    kill -HUP "$recorder"
    wait_exit "$recorder" 10
    [ "$code" = 0 ] || fail "the recording ended with $code: $(cat "$home/err")"
    [ -s "$home/recorded.qscr" ] || fail "nothing saved"
    ;;
*) fail "unknown case" ;;
esac
echo "PASS: $case_name"
