#!/usr/bin/env bash
# vorlen find-picture --wait against a real X server: it must find a picture that another
# client shows only later, return once a shown picture goes away with --gone, and give up
# with exit 1 when the time runs out.
# Usage (inside with-xvfb.sh): find_picture_wait_e2e.sh VORLEN SHOW_PICTURE
set -euo pipefail
vorlen=$1
show=$2
export QT_QPA_PLATFORM=xcb
work=$(mktemp -d)
shower=
waiter=
cleanup() {
    [ -n "$shower" ] && kill "$shower" 2>/dev/null
    [ -n "$waiter" ] && kill "$waiter" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
now_ms() { date +%s%3N; }

# check STATUS OUTPUT: the status and output of the last find-picture run.
check() {
    [ "$status" = "$1" ] || fail "exited $status, not $1 ($(cat "$work/stderr"))"
    [ "$(cat "$work/out")" = "$2" ] || fail "printed '$(cat "$work/out")', not '$2'"
}
run() {
    status=0
    "$vorlen" find-picture "$@" >"$work/out" 2>"$work/stderr" || status=$?
}

picture=$work/picture.bmp
"$show" --make "$picture" 64 43 11

# Time runs out: exit 1 after about the time given, "-1 -1" printed.
start=$(now_ms)
run "$picture" --wait 0.6
check 1 "-1 -1"
elapsed=$(($(now_ms) - start))
[ "$elapsed" -ge 600 ] || fail "--wait 0.6 gave up after $elapsed ms"
# Nothing to wait for: absent already.
run "$picture" --wait 30 --gone
check 0 "-1 -1"

# The picture appears a second after the wait began.
start=$(now_ms)
(sleep 1 && exec "$show" "$picture" 401 222 >"$work/shown") &
shower=$!
run "$picture" --wait 60 --sim 0.9
check 0 "401 222"
elapsed=$(($(now_ms) - start))
[ "$elapsed" -ge 1000 ] || fail "found after $elapsed ms, before the picture was shown"
[ "$elapsed" -lt 30000 ] || fail "found only after $elapsed ms"
for _ in $(seq 1 100); do grep -q shown "$work/shown" && break; sleep 0.1; done
# Still there: --gone times out with the place it still sees.
run "$picture" --wait 0.3 --gone
check 1 "401 222"

# It goes away while --gone waits: the wait ends soon after, long before its time is up.
"$vorlen" find-picture "$picture" --wait 60 --gone >"$work/gone" 2>"$work/stderr" &
waiter=$!
sleep 1
kill -0 "$waiter" 2>/dev/null || fail "--gone returned while the picture was still shown"
closed=$(now_ms)
kill "$shower"
wait "$shower" 2>/dev/null || true
shower=
status=0
wait "$waiter" || status=$?
waiter=
elapsed=$(($(now_ms) - closed))
[ "$status" = 0 ] || fail "--gone exited $status ($(cat "$work/stderr"))"
[ "$(cat "$work/gone")" = "-1 -1" ] || fail "--gone printed '$(cat "$work/gone")'"
[ "$elapsed" -lt 30000 ] || fail "--gone returned $elapsed ms after the window closed"

# Usage errors exit 2 with one line on stderr.
for args in "--gone $picture" "--wait -1 $picture" "--wait x $picture" "--wait $picture" \
    "--wait nan $picture"; do
    # shellcheck disable=SC2086
    run $args
    [ "$status" = 2 ] || fail "find-picture $args exited $status, not 2"
    [ "$(wc -l <"$work/stderr")" = 1 ] || fail "find-picture $args: not one line on stderr"
done
echo PASS
