#!/usr/bin/env bash
# Picture policies against a real X server: `vorlen play` of a script whose first row waits
# ("L") for a picture that another client shows a second later, whose second row waits ("D")
# until that picture is closed, and whose third row moves the cursor once both have ended.
# The cursor tells which row the player is on.
# Usage (inside with-xvfb.sh): policy_wait_e2e.sh VORLEN SHOW_PICTURE
set -euo pipefail
vorlen=$1
show=$2
export QT_QPA_PLATFORM=xcb
work=$(mktemp -d)
export HOME=$work
shower=
player=
cleanup() {
    [ -n "$shower" ] && kill "$shower" 2>/dev/null
    [ -n "$player" ] && kill "$player" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
fail() {
    echo "FAIL: $*" >&2
    [ -f "$work/play.out" ] && sed 's/^/  play: /' "$work/play.out" "$work/play.err" >&2
    exit 1
}

source "$(dirname "$0")/../../e2e/cursor_lib.sh"

# stays_at X,Y MILLISECONDS: the cursor does not leave X,Y for that long.
stays_at() {
    local until=$(($(now_ms) + $2))
    while [ "$(now_ms)" -lt $until ]; do
        [ "$(cursor)" = "$1" ] || fail "the cursor left $1 for $(cursor) while its row was waiting"
        sleep 0.05
    done
}

picture=$work/picture.bmp
"$show" --make "$picture" 64 43 11

policy() { printf 'link2=""link="%s"waiting1()%s-error90' "$picture" "$1"; }
row() { printf 'type=鼠标静止,time1=%s,time2=-,x=%s,y=%s,dy=-1,policy=%s\\\\' "$1" "$2" "$3" "$4"; }
{
    printf 'mouse:'
    row "PS/show" 10 10 "$(policy L)"
    printf '\r\n'
    row "PS/gone" 500 500 "$(policy D)"
    printf '\r\n'
    row 0 900 900 ""
    printf ',keyboard:'
} >"$work/script.txt"
"$vorlen" encode "$work/script.txt" --utf8 >"$work/script.qscr" || fail "vorlen encode failed"

xdotool mousemove 300 300
"$vorlen" play "$work/script.qscr" >"$work/play.out" 2>"$work/play.err" &
player=$!
wait_cursor 10,10 10000
# The picture is not on the screen: the first row keeps waiting.
stays_at 10,10 1000

"$show" "$picture" 777 333 >"$work/shown" &
shower=$!
for _ in $(seq 1 100); do grep -q shown "$work/shown" && break; sleep 0.1; done
grep -q shown "$work/shown" || fail "the picture was not shown"
wait_cursor 500,500 5000
# The picture is still on the screen: the second row keeps waiting.
stays_at 500,500 1000
kill -0 "$player" 2>/dev/null || fail "vorlen play ended while a row was waiting"

kill "$shower"
wait "$shower" 2>/dev/null || true
shower=
wait_cursor 900,900 5000

status=0
wait "$player" || status=$?
player=
[ "$status" = 0 ] || fail "vorlen play exited $status"
echo PASS
