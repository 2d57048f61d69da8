#!/usr/bin/env bash
# The window's language: English under an English locale, Chinese under a Chinese one, the
# stored menu choice over the locale, and a script made under one language played under the
# other. Each case saves a screenshot of the main window in SHOTS. Run through with-xvfb.sh.
# Usage: language.sh VORLEN XSHOT CASE SHOTS
set -euo pipefail
vorlen=$1
xshot=$2
case_name=$3
shots=$4
source "$(dirname "$0")/e2e_lib.sh"
mkdir -p "$shots"
# These cases choose the language themselves.
unset VORLEN_LANGUAGE

for wanted in zh_CN.utf8 en_US.utf8; do
    locale -a | grep -qix "$wanted" ||
        { echo "SKIP: $case_name: locale $wanted is not generated (scripts/setup.sh does it)"; exit 77; }
done

readonly english_title='Script replay - foreground Vorlen 2017.7-8'
readonly chinese_title='脚本模拟 - 纯前台 Vorlen 2017.7-8'

# Starts the window under locale $1 and waits for a window titled $2 (exactly).
start_window() {
    LANG=$1 LC_ALL=$1 "$vorlen" >"$home/out" 2>"$home/err" &
    first=$!
    for _ in $(seq 1 200); do
        window=$(xdotool search --name "^$2\$" 2>/dev/null | head -n1 || true)
        [ -n "$window" ] && return 0
        sleep 0.05
    done
    fail "no window titled '$2' under $1 (titles: $(xdotool search --name . getwindowname %@ 2>/dev/null | tr '\n' '|'))"
}

shoot() {
    sleep 0.5
    local place
    place=$(xwininfo -id "$window" | awk '/Absolute upper-left X:/{x=$4} /Absolute upper-left Y:/{y=$4}
        /Width:/{w=$2} /Height:/{h=$2} END{print x, y, w, h}')
    # shellcheck disable=SC2086
    "$xshot" "$shots/$1.png" $place || fail "cannot save $1.png"
}

case "$case_name" in
english)
    start_window en_US.UTF-8 "$english_title"
    shoot main-window-en
    ;;
chinese)
    start_window zh_CN.UTF-8 "$chinese_title"
    shoot main-window-zh
    ;;
stored-choice)
    mkdir -p "$home/Documents"
    printf '[ALL]\r\nlanguage=en\r\n' >"$home/Documents/Vorlen.ini"
    start_window zh_CN.UTF-8 "$english_title"
    ;;
cross-language-play)
    # The script is written under English and played under Chinese: its tokens are the same.
    LANG=en_US.UTF-8 LC_ALL=en_US.UTF-8 cursor_script "$home/cursor.qscr" 321 234
    LANG=zh_CN.UTF-8 LC_ALL=zh_CN.UTF-8 "$vorlen" play "$home/cursor.qscr" >"$home/out" 2>"$home/err" &
    player=$!
    wait_exit "$player" 20
    [ "$code" = 0 ] || fail "play ended with $code: $(cat "$home/err")"
    eval "$(xdotool getmouselocation --shell)"
    [ "$X,$Y" = "321,234" ] || fail "the cursor is at $X,$Y"
    exit 0
    ;;
*) fail "unknown case" ;;
esac
kill -0 "$first" || fail "the window ended early"
kill "$first"
wait_exit "$first" 10
