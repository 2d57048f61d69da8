#!/usr/bin/env bash
# Pipes and devices where files are expected never block `vorlen play`: a script whose rows
# hold Shift while their picture policies name a FIFO or /dev/zero as the picture and as the
# timeout script keeps playing (the timeout handling runs and finds no script), and SIGINT
# still ends it with exit 130 and nothing held. The settings file is a FIFO throughout.
# Usage (inside with-xvfb.sh): hostile_files_e2e.sh VORLEN XHELD
set -euo pipefail
vorlen=$1
held=$2
export QT_QPA_PLATFORM=xcb
work=$(mktemp -d)
export HOME=$work
player=
cleanup() {
    [ -n "$player" ] && kill -9 "$player" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
fail() {
    echo "FAIL: $*" >&2
    [ -f "$work/play.out" ] && sed 's/^/  play: /' "$work/play.out" "$work/play.err" >&2
    exit 1
}

now_ms() { date +%s%3N; }

# ends_within PID MILLISECONDS: the process has ended by then.
ends_within() {
    local deadline=$(($(now_ms) + $2))
    while kill -0 "$1" 2>/dev/null; do
        [ "$(now_ms)" -le $deadline ] || fail "process $1 still runs after $2 ms"
        sleep 0.05
    done
}

mkdir -p "$work/Documents"
mkfifo "$work/Documents/Vorlen.ini" "$work/script.fifo" "$work/picture.fifo"
ln -s /dev/zero "$work/zero.qscr"

policy() { printf 'link2="%s"link="%s"waiting2(300)L-error90' "$1" "$2"; }
row() { printf 'type=%s,time1=%s,time2=-,x=%s,y=%s,dy=-1,policy=%s\\\\' "$@"; }
{
    printf 'mouse:'
    row 鼠标静止 PS/pipe 20 20 "$(policy "$work/script.fifo" /dev/zero)"
    printf ',keyboard:'
    row 按下Shift键 PS/zero 1 160 "$(policy "$work/zero.qscr" "$work/picture.fifo")"
} >"$work/script.txt"
# Every run is bounded: a read that blocks must fail this test, not hang it.
timeout 20 "$vorlen" encode "$work/script.txt" --utf8 >"$work/script.qscr" ||
    fail "vorlen encode failed or hung"

# A pipe or a device given as the script itself is refused at once.
for bad in "$work/script.fifo" /dev/zero "$work/script.txt"; do
    status=0
    timeout 20 "$vorlen" play "$bad" >/dev/null 2>"$work/bad.err" || status=$?
    [ "$status" = 1 ] || fail "vorlen play $bad exited $status: $(cat "$work/bad.err")"
done

"$vorlen" play "$work/script.qscr" >"$work/play.out" 2>"$work/play.err" &
player=$!
deadline=$(($(now_ms) + 20000))
until [ "$(grep -c '超时处理' "$work/play.out" 2>/dev/null)" -ge 4 ]; do
    [ "$(now_ms)" -le $deadline ] || fail "the timeout handling did not come back on both lists"
    kill -0 "$player" 2>/dev/null || fail "vorlen play ended while its rows were waiting"
    sleep 0.1
done
case " $("$held") " in
*" Shift_L "*) ;;
*) fail "Shift is not held while the keyboard row waits: $("$held")" ;;
esac

kill -INT "$player"
ends_within "$player" 10000
status=0
wait "$player" || status=$?
player=
[ "$status" = 130 ] || fail "vorlen play exited $status after SIGINT"
[ -z "$("$held")" ] || fail "left held after SIGINT: $("$held")"
echo PASS
