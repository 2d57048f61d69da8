#!/usr/bin/env bash
# Nothing the player holds stays down, however it ends: at its normal end, on the signals a
# terminal or a shell sends, when its output is cut off (`| head`), and when it is killed
# outright (then its guard process releases what it held). The server must run with
# -noreset (with-xvfb.sh does): a reset would release everything and hide the fault.
# The guard is out of the player's process group, so what kills the group (`timeout -s KILL`,
# a shell's `kill -9 %1`) leaves it to release. A recording whose save fails keeps its rows.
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
    fail "the script never held Shift and the button (held: $seen; $(cat "$home/err" 2>/dev/null))"
}
# The child of process $1 named $2 (waits while it starts; gives up once $1 has ended).
child_of() {
    local stat pid comm ppid
    for _ in $(seq 1 200); do
        for stat in /proc/[0-9]*/stat; do
            read -r pid comm _ ppid _ <"$stat" 2>/dev/null || continue
            [ "$ppid" = "$1" ] && [ "$comm" = "($2)" ] && { echo "$pid"; return; }
        done
        kill -0 "$1" 2>/dev/null || return 0
        sleep 0.05
    done
}
# Starts `vorlen record` with the given arguments in the background (`recorder`, its stderr in
# $home/err) and waits until it records.
start_recording() {
    "$vorlen" record "$@" >/dev/null 2>"$home/err" &
    recorder=$!
    for _ in $(seq 1 400); do
        grep -q "recording" "$home/err" && break
        sleep 0.05
    done
    grep -q "recording" "$home/err" || fail "the recording never started: $(cat "$home/err")"
}
# The guard process of player $1.
guard_of() { child_of "$1" vorlen-guard; }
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
    # The companion program, not a copy of the player.
    guard_program=$(readlink "/proc/$guard/exe") || true
    [ "$guard_program" = "$(dirname "$(readlink -f "$vorlen")")/vorlen-guard" ] ||
        fail "the guard runs $guard_program"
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
    # The guard must not outlive the desktop it guards; the player ends cleanly with it.
    "$vorlen" play "$hold" >/dev/null 2>"$home/err" &
    player=$!
    wait_holding
    guard=$(guard_of "$player")
    [ -n "$guard" ] || fail "no guard process beside the player"
    server=$(xvfb_pid)
    [ -n "$server" ] || fail "cannot find the X server started by with-xvfb.sh"
    kill -KILL "$server"
    wait_ended "$guard" 2 || fail "the guard outlived the X server"
    wait_exit "$player" 10
    [ "$code" = 1 ] || fail "the player ended with $code when the X server went: $(cat "$home/err")"
    ! grep -q "terminate called" "$home/err" || fail "$(cat "$home/err")"
    echo "PASS: $case_name"
    exit 0
    ;;
timeout-KILL)
    # `timeout` kills the whole process group; the guard has a session of its own.
    timeout -s KILL 8 "$vorlen" play "$hold" >/dev/null 2>&1 &
    killer=$!
    wait_holding
    player=$(child_of "$killer" vorlen)
    guard=$(guard_of "$player")
    [ -n "$guard" ] || fail "no guard process beside the player"
    wait_exit "$killer" 20
    [ "$code" = 137 ] || fail "timeout ended with $code, not 137"
    wait_held "$nothing_held" 2 || fail "input left held after the group was killed"
    wait_ended "$guard" 2 || fail "the guard outlived the killed player"
    ;;
job-KILL)
    # A job-control shell's `kill -9 %1` reaches the job's whole process group.
    set -m
    "$vorlen" play "$hold" >/dev/null 2>&1 &
    player=$!
    set +m
    wait_holding
    guard=$(guard_of "$player")
    [ -n "$guard" ] || fail "no guard process beside the player"
    kill -9 %1
    wait "$player" 2>/dev/null || true
    wait_held "$nothing_held" 2 || fail "input left held after kill -9 %1"
    wait_ended "$guard" 2 || fail "the guard outlived the killed job"
    ;;
group-SIGTERM)
    # A SIGTERM to the whole group ends the player as its own SIGTERM does; the guard, out of
    # the group, is still there to hear the end, so nothing warns that it went missing.
    set -m
    "$vorlen" play "$hold" >/dev/null 2>"$home/err" &
    player=$!
    set +m
    wait_holding
    guard=$(guard_of "$player")
    [ -n "$guard" ] || fail "no guard process beside the player"
    kill -TERM -- "-$player"
    wait_exit "$player" 10
    [ "$code" = 143 ] || fail "a group SIGTERM: exit $code, not 143"
    wait_held "$nothing_held" 1 || fail "input left held"
    ended "$guard" || wait_ended "$guard" 2 || fail "the guard outlived the player"
    ! grep -q "guard unreachable" "$home/err" || fail "a false warning: $(cat "$home/err")"
    ;;
no-process-left)
    # Another user at a limit of one process: no guard can be forked and no thread started.
    # The missing guard is said before anything plays, the player ends with a clear error
    # (not an abort), and nothing is left held.
    need_root
    chmod 711 "$home"
    mkdir -m 777 "$home/nobody"
    install -m 644 "$hold" "$home/nobody/hold.qscr"
    code=0
    HOME=$home/nobody setpriv --reuid=65534 --regid=65534 --clear-groups prlimit --nproc=1 \
        "$vorlen" play "$home/nobody/hold.qscr" >"$home/out" 2>"$home/err" || code=$?
    [ "$code" = 1 ] || fail "exit $code, not 1: $(cat "$home/out" "$home/err")"
    ! grep -q "terminate called" "$home/err" || fail "$(cat "$home/err")"
    notice=$(grep -n "松开保护未启动" "$home/out" | cut -d: -f1)
    started=$(grep -n "开始演示" "$home/out" | cut -d: -f1)
    [ -n "$notice" ] && [ -n "$started" ] && [ "$notice" -lt "$started" ] ||
        fail "no word of the missing guard before the replay: $(cat "$home/out")"
    grep -q "无法启动演示线程" "$home/out" || fail "no word of the missing thread: $(cat "$home/out")"
    wait_held "$nothing_held" 1 || fail "input left held"
    ;;
nohup-SIGHUP)
    # A hang-up ignored by whoever started the player (nohup) stays ignored: it plays on.
    nohup "$vorlen" play "$hold" >/dev/null 2>&1 &
    player=$!
    wait_holding
    kill -HUP "$player"
    sleep 1
    kill -0 "$player" 2>/dev/null || fail "the player ended on a hang-up nohup ignores"
    seen=" $("$xheld") "
    [[ "$seen" == *" Shift_L "* ]] || fail "the replay let go after the hang-up (held:$seen)"
    kill -TERM "$player"
    wait_exit "$player" 10
    [ "$code" = 143 ] || fail "SIGTERM after the hang-up: exit $code, not 143"
    wait_held "$nothing_held" 1 || fail "input left held"
    ;;
record-read-only)
    # A save that fails keeps the recorded rows in a recovery script and says where.
    : >"$home/locked.qscr"
    chmod 444 "$home/locked.qscr"
    start_recording "$home/locked.qscr" --all
    xdotool key a
    sleep 0.3
    kill -INT "$recorder"
    wait_exit "$recorder" 10
    [ "$code" = 1 ] || fail "a failed save ended with $code: $(cat "$home/err")"
    recovery=$(sed -n 's/^vorlen: the unsaved rows are kept in //p' "$home/err")
    [ -n "$recovery" ] || fail "no word of where the rows went: $(cat "$home/err")"
    "$vorlen" decode "$recovery" --utf8 | grep -q "A键" || fail "the kept rows lack the key: $(
        "$vorlen" decode "$recovery" --utf8)"
    [ ! -s "$home/locked.qscr" ] || fail "the read-only file was changed"
    ;;
record-SIGHUP)
    # A closed terminal ends a recording as Ctrl+C does: stopped and saved.
    start_recording "$home/recorded.qscr"
    xdotool key a
    kill -HUP "$recorder"
    wait_exit "$recorder" 10
    [ "$code" = 0 ] || fail "the recording ended with $code: $(cat "$home/err")"
    [ -s "$home/recorded.qscr" ] || fail "nothing saved"
    ;;
*) fail "unknown case" ;;
esac
echo "PASS: $case_name"
