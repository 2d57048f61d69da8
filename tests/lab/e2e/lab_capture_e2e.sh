#!/usr/bin/env bash
# The lab against a real X server, driven by xdotool: open the lab, "截图", drag a selection
# over a picture another client shows, double click; "保存" writes a 24-bit BMP holding
# exactly those pixels, which `vorlen find-picture` finds at the selection's place;
# "生成使用策略" then "置入策略" on a mouse row, Ctrl+S; replaying the script waits for the
# picture. Screenshots of the lab and the overlay go to SHOTS.
# Usage (inside with-xvfb.sh): lab_capture_e2e.sh VORLEN SHOW_PICTURE GRAB_SCREEN SHOTS
set -euo pipefail
vorlen=$1
show=$2
grab=$3
shots=$4
export QT_QPA_PLATFORM=xcb
work=$(mktemp -d)
export HOME=$work
mkdir -p "$shots"
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT
fail() {
    echo "FAIL: $*" >&2
    "$grab" "$shots/failure.png" 2>/dev/null || true
    for log in "$work"/*.err; do [ -f "$log" ] && sed "s|^|  $(basename "$log"): |" "$log" >&2; done
    exit 1
}
source "$(dirname "$0")/../../e2e/cursor_lib.sh"
wait_file() {
    for _ in $(seq 1 100); do [ -s "$1" ] && return 0; sleep 0.1; done
    fail "$1 was not written"
}

# The picture, at a place the selection will cover exactly: 64 × 43 at (900, 500).
picture=$work/picture.bmp
"$show" --make "$picture" 64 43 5
"$show" "$picture" 900 500 >"$work/shown" 2>"$work/show.err" &
shower=$!
pids+=("$shower")
for _ in $(seq 1 100); do grep -q shown "$work/shown" && break; sleep 0.1; done

# A script of a still row at (10, 10) and a last row at (900, 900).
row() { printf 'type=鼠标静止,time1=%s,time2=-,x=%s,y=%s,dy=-1,policy=\\\\' "$1" "$2" "$3"; }
{ printf 'mouse:'; row 10 10 10; printf '\r\n'; row 0 900 900; printf ',keyboard:'; } >"$work/script.txt"
"$vorlen" encode "$work/script.txt" --utf8 >"$work/script.qscr" || fail "vorlen encode failed"

"$vorlen" "$work/script.qscr" >"$work/gui.out" 2>"$work/gui.err" &
gui=$!
pids+=("$gui")
read -r mx my < <(window_at "脚本模拟 - 纯前台")
sleep 1
click_at $((mx + 430)) $((my + 12)) # "实验室"
read -r lx ly < <(window_at "实验室 - 策略延迟")
sleep 0.5

# "截图" from the thumbnail's menu.
thumb_x=$((lx + 30))
thumb_y=$((ly + 123))
click_at $thumb_x $thumb_y 3
xdotool key Down Return
xdotool search --sync --onlyvisible --name '^截图$' >/dev/null
sleep 0.5
xdotool mousemove 900 500 sleep 0.2 mousedown 1 sleep 0.2 mousemove 930 520 sleep 0.2 \
    mousemove 964 543 sleep 0.2 mouseup 1
sleep 0.5
"$grab" "$shots/lab-overlay-selection.png"
# The toolbar sits right-aligned under the selection: (635, 549) .. (964, 577).
xdotool mousemove 925 561
sleep 0.5
"$grab" "$shots/lab-overlay-toolbar-hover.png"
click_at 930 520 3
sleep 0.3
xdotool mousemove 980 680 # over 完成截图 of the menu opened at (934, 524)
sleep 0.5
"$grab" "$shots/lab-overlay-menu.png"
click_at 1500 900 # away from the menu: it closes
xdotool mousemove 930 520 sleep 0.2 click --repeat 2 --delay 80 1
for _ in $(seq 1 100); do
    xdotool search --onlyvisible --name '^截图$' >/dev/null 2>&1 || break
    sleep 0.1
done
xdotool search --onlyvisible --name '^截图$' >/dev/null 2>&1 && fail "the double click did not finish the capture"

# "保存" into a 24-bit BMP, through the picture file dialog.
click_at $thumb_x $thumb_y 3
xdotool key Down Down Down Return
sleep 2
xdotool type --delay 20 "$work/capture"
xdotool key Return
wait_file "$work/capture.bmp"
bits=$(od -An -tu2 -j28 -N2 "$work/capture.bmp" | tr -d ' ')
[ "$bits" = 24 ] || fail "the saved picture has $bits bits per pixel, not 24"
# Both are bottom-up 24-bit BMPs of 64 × 43 pixels: the pixel bytes must be the same.
cmp -s <(tail -c +55 "$picture") <(tail -c +55 "$work/capture.bmp") ||
    fail "the thumbnail does not hold exactly the selected pixels"
found=$("$vorlen" find-picture "$work/capture.bmp" 2>/dev/null || true)
[ "$found" = "900 500" ] || fail "find-picture reports '$found', not '900 500'"

# Generate a picture policy named pic, tolerance 90, and put it into the first mouse row.
click_at $((lx + 90)) $((ly + 161))
xdotool type --delay 20 90
click_at $((lx + 134)) $((ly + 65))
xdotool type --delay 20 pic
click_at $((lx + 236)) $((ly + 65)) # "生成使用策略"
"$grab" "$shots/lab.png"
click_at $((mx + 60)) $((my + 58))
click_at $((mx + 60)) $((my + 58)) 3
xdotool key Down Down Return
sleep 0.5
xdotool key ctrl+s
sleep 1
xdotool key ctrl+t
for _ in $(seq 1 50); do kill -0 "$gui" 2>/dev/null || break; sleep 0.1; done
"$vorlen" decode "$work/script.qscr" --cp936 >"$work/decoded.txt" 2>/dev/null || fail "vorlen decode failed"
grep -q "PS/pic" "$work/decoded.txt" && grep -q "capture.bmp\"waiting1()L-error90" "$work/decoded.txt" || fail "the saved script has no policy row: $(cat "$work/decoded.txt")"

# Replaying waits on the first row until the picture is on the screen.
kill "$shower"
wait "$shower" 2>/dev/null || true
xdotool mousemove 300 300
"$vorlen" play "$work/script.qscr" >"$work/play.out" 2>"$work/play.err" &
pids+=("$!")
wait_cursor 10,10 10000
sleep 1.5
[ "$(cursor)" = 10,10 ] || fail "the policy row did not wait for its picture"
"$show" "$picture" 900 500 >"$work/shown2" 2>>"$work/show.err" &
pids+=("$!")
wait_cursor 900,900 10000
echo PASS
