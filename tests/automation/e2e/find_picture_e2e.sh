#!/usr/bin/env bash
# vorlen find-picture against a real X server: another client shows a picture at a known
# place; the command must report exactly that place, and nothing once it is gone.
# Usage (inside with-xvfb.sh): find_picture_e2e.sh VORLEN SHOW_PICTURE
set -euo pipefail
vorlen=$1
show=$2
export QT_QPA_PLATFORM=xcb
work=$(mktemp -d)
shower=
cleanup() { [ -n "$shower" ] && kill "$shower" 2>/dev/null; rm -rf "$work"; }
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# expect STATUS OUTPUT ARGS...: runs find-picture and checks its exit status and output.
expect() {
    local want_status=$1 want_output=$2 status=0 output
    shift 2
    output=$("$vorlen" find-picture "$@" 2>"$work/stderr") || status=$?
    [ "$status" = "$want_status" ] || fail "find-picture $* exited $status, not $want_status ($(cat "$work/stderr"))"
    [ "$output" = "$want_output" ] || fail "find-picture $* printed '$output', not '$want_output'"
}

# wait_for OUTPUT ARGS...: polls until find-picture prints OUTPUT (10 s at most).
wait_for() {
    local want=$1 output
    shift
    for _ in $(seq 1 100); do
        output=$("$vorlen" find-picture "$@" 2>/dev/null || true)
        [ "$output" = "$want" ] && return 0
        sleep 0.1
    done
    fail "find-picture $* still prints '$output', waited for '$want'"
}

picture=$work/picture.bmp
"$show" --make "$picture" 64 43 7
expect 1 "-1 -1" "$picture"

"$show" "$picture" 777 333 >"$work/shown" &
shower=$!
for _ in $(seq 1 100); do grep -q shown "$work/shown" && break; sleep 0.1; done
wait_for "777 333" "$picture"

expect 0 "777 333" "$picture"
expect 0 "777 333" "$picture" --sim 0.9 --delta 101010
expect 0 "777 333" "$picture" --region 700,300,841,376
expect 0 "777 333" --region=777,333,841,376 "$picture"
# The right and bottom edges of the region are excluded.
expect 1 "-1 -1" "$picture" --region 700,300,840,376
expect 1 "-1 -1" "$picture" --region 700,300,841,375

kill "$shower"
wait "$shower" 2>/dev/null || true
shower=
wait_for "-1 -1" "$picture"
expect 1 "-1 -1" "$picture"

# Errors: exit 2 and one line on stderr.
for args in "$work/missing.bmp" "$work" "--sim 2 $picture" "--sim x $picture" \
    "--delta 12345 $picture" "--region 1,2,3 $picture" "--bogus $picture" ""; do
    # shellcheck disable=SC2086
    expect 2 "" $args
    lines=$(wc -l <"$work/stderr")
    [ "$lines" = 1 ] || fail "find-picture $args wrote $lines lines to stderr"
done
echo "$work/not-a-picture" >"$work/not-a-picture.bmp"
expect 2 "" "$work/not-a-picture.bmp"
echo PASS
