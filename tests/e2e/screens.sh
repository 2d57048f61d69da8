#!/usr/bin/env bash
# Two monitors side by side and a scaled Qt: every position a script holds, and every picture
# the lab's overlay saves, is in physical screen pixels.
# Usage (inside with-xvfb.sh --monitors 1024x768,800x500: M0 at the left, M1 right of it;
# narrow-left: --monitors 800x600,1024x768):
#   screens.sh VORLEN XCLICKS SHOW_PICTURE CASE
#   round-trip      record moves and clicks across the border and on M1, play them back:
#                   a click witness over the border sees the same clicks at the same places
#   scaled-capture  QT_SCALE_FACTOR=2: the overlay covers both monitors; a selection on M1
#                   saves a picture of physical size that find-picture finds where it was;
#                   the overlay's menu opens within M1, not in the screen's part below it
#   screen-factors  the same with QT_SCREEN_SCALE_FACTORS=M0=2;M1=1 (a factor per monitor)
#   narrow-left     the same at QT_SCALE_FACTOR=2 with a left monitor narrower than half the
#                   desktop, where the overlay belongs to the right monitor
set -euo pipefail
vorlen=$1
xclicks=$2
show=$3
case_name=$4
source "$(dirname "$0")/e2e_lib.sh"
source "$(dirname "$0")/cursor_lib.sh"
export QT_QPA_PLATFORM=xcb

# need_monitor PATTERN: the monitor the case needs, else it tests nothing.
need_monitor() { xrandr --listmonitors | grep -q "$1" || fail "no monitor $1: $(xrandr --listmonitors)"; }

# Lines of the witness's log that are presses, from line $1 on.
presses_from() { tail -n +"$1" "$home/clicks" | grep '^press' || true; }


# capture SCALE FINISH_Y: opens the lab from the window (whose logical places are SCALE
# physical pixels apart), selects a 64 × 43 picture shown at (1300, 300) with the overlay,
# finishes from its menu (opened at (1330, 320), its "完成截图" at (1380, FINISH_Y)), saves the
# capture as a BMP.
capture() {
    local k=$1 finish_y=$2 picture=$home/picture.bmp
    # The picture client draws in physical pixels whatever the window's factor.
    "$show" --make "$picture" 64 43 7
    env -u QT_SCALE_FACTOR -u QT_SCREEN_SCALE_FACTORS "$show" "$picture" 1300 300 >"$home/shown" 2>&1 &
    wait_until grep -q shown "$home/shown" || fail "the picture was not shown"

    "$vorlen" >"$home/gui.out" 2>"$home/gui.err" &
    read -r mx my < <(window_at "脚本模拟 - 纯前台")
    sleep 1
    click_at $((mx + 430 * k)) $((my + 12 * k)) # "实验室"
    read -r lx ly < <(window_at "实验室 - 策略延迟")
    sleep 0.5
    local thumb_x=$((lx + 30 * k)) thumb_y=$((ly + 123 * k))
    click_at $thumb_x $thumb_y 3
    xdotool key Down Return # "截图"
    local overlay
    overlay=$(xdotool search --sync --onlyvisible --name '^截图$' | head -n1)
    sleep 0.5
    # The overlay covers both monitors, in physical pixels.
    local geometry
    geometry=$(xwininfo -id "$overlay" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4}
        /Width:/ {w=$2} /Height:/ {h=$2} END {print x, y, w, h}')
    [ "$geometry" = "0 0 1824 768" ] || fail "the overlay's place and size are $geometry, not 0 0 1824 768"

    xdotool mousemove 1300 300 sleep 0.2 mousedown 1 sleep 0.2 mousemove 1330 320 sleep 0.2 \
        mousemove 1364 343 sleep 0.2 mouseup 1
    sleep 0.5
    # A click beside the menu's "完成截图" clears the selection instead.
    click_at 1330 320 3
    click_at 1380 "$finish_y"
    wait_until sh -c "! xdotool search --onlyvisible --name '^截图\$' >/dev/null 2>&1" ||
        fail "the menu's 完成截图 did not finish the capture"

    # "保存" into a 24-bit BMP through the picture file dialog.
    click_at $thumb_x $thumb_y 3
    xdotool key Down Down Down Return
    sleep 2
    xdotool type --delay 20 "$home/capture"
    xdotool key Return
    wait_until test -s "$home/capture.bmp" || fail "the picture was not saved: $(cat "$home/gui.err")"
    local size
    size=$(od -An -td4 -j18 -N8 "$home/capture.bmp" | awk '{print $1 "x" ($2 < 0 ? -$2 : $2)}')
    [ "$size" = 64x43 ] || fail "the saved picture is $size pixels, not 64x43"
    local bits
    bits=$(od -An -tu2 -j28 -N2 "$home/capture.bmp" | tr -d ' ')
    [ "$bits" = 24 ] || fail "the saved picture has $bits bits per pixel, not 24"
    cmp -s <(tail -c +55 "$picture") <(tail -c +55 "$home/capture.bmp") ||
        fail "the saved picture does not hold exactly the selected pixels"
    local found
    found=$("$vorlen" find-picture "$home/capture.bmp" 2>/dev/null || true)
    [ "$found" = "1300 300" ] || fail "find-picture reports '$found', not '1300 300'"
}

case "$case_name" in
narrow-left) need_monitor "M1 1024/.*x768/.*+800+0" ;;
*) need_monitor "M1 800/.*x500/.*+1024+0" ;;
esac

case "$case_name" in
round-trip)
    # The witness spans the border: x 824..1423 on both monitors.
    "$xclicks" 824 100 600 400 >"$home/clicks" &
    wait_until grep -q ready "$home/clicks" || fail "the witness window did not show"
    export QT_SCALE_FACTOR=2
    xdotool mousemove 100 100
    "$vorlen" record "$home/rec.qscr" >/dev/null 2>"$home/err" &
    recorder=$!
    wait_until grep -q recording "$home/err" || fail "the recording never started: $(cat "$home/err")"
    start=$(($(wc -l <"$home/clicks") + 1))
    # M0, across the border, M1 (right button too), and the last point on M1 right of the witness.
    xdotool mousemove 900 200 sleep 0.3 click 1 sleep 0.3 mousemove 1023 250 sleep 0.3 \
        mousemove 1024 260 sleep 0.3 click 1 sleep 0.3 mousemove 1300 450 sleep 0.3 click 3 \
        sleep 0.3 mousemove 1401 499 sleep 0.3 click 1 sleep 0.3 mousemove 1777 444 sleep 0.5
    kill -INT "$recorder"
    wait_exit "$recorder" 10
    [ "$code" = 0 ] || fail "the recording ended with $code: $(cat "$home/err")"
    recorded=$(presses_from "$start")
    [ "$(echo "$recorded" | wc -l)" = 4 ] || fail "the witness saw '$recorded' while recording"

    xdotool mousemove 10 10
    start=$(($(wc -l <"$home/clicks") + 1))
    "$vorlen" play "$home/rec.qscr" >/dev/null 2>"$home/play.err" &
    player=$!
    wait_exit "$player" 30
    [ "$code" = 0 ] || fail "the replay ended with $code: $(cat "$home/play.err")"
    played=$(presses_from "$start")
    [ "$played" = "$recorded" ] || fail "the replay clicked '$played', the recording '$recorded'"
    cursor_at 1777,444 || fail "the replay left the pointer at $X,$Y, not 1777,444"
    ;;
scaled-capture)
    # The menu is 256 pixels tall: from (1330, 320) it would reach below M1's bottom (500), so
    # it opens upwards. Opened downwards, as the whole screen's height allows, the click on
    # its "完成截图" would miss.
    export QT_SCALE_FACTOR=2
    capture 2 232
    ;;
screen-factors)
    export QT_SCREEN_SCALE_FACTORS="M0=2;M1=1"
    capture 2 232
    ;;
narrow-left)
    # Qt gives the overlay to the monitor holding its centre, M1 here: placed in M0's logical
    # pixels it would start 800 pixels left of the desktop. The menu has room below.
    export QT_SCALE_FACTOR=2
    capture 2 494
    ;;
*) fail "unknown case" ;;
esac
echo PASS
