#!/usr/bin/env bash
# The capture overlay's "保存" under a window manager (openbox): the save dialog must be the
# topmost window of the screen, above the full-screen overlay, and take typed keys; the
# picture is written where the user typed. A screenshot of the dialog goes to SHOTS.
# Usage (inside with-xvfb.sh): overlay_dialog_e2e.sh VORLEN GRAB_SCREEN SHOTS
set -euo pipefail
vorlen=$1
grab=$2
shots=$3
export QT_QPA_PLATFORM=xcb
case_name=overlay-dialog
source "$(dirname "$0")/../../e2e/e2e_lib.sh"
source "$(dirname "$0")/../../e2e/cursor_lib.sh"
work=$home
mkdir -p "$shots"
fail() {
    echo "FAIL: $*" >&2
    "$grab" "$shots/overlay-dialog-failure.png" 2>/dev/null || true
    xwininfo -root -children >&2 || true
    exit 1
}
# The child of the root that holds window $1 (its frame under a window manager).
top_level() {
    local id=$1 parent
    while :; do
        parent=$(xwininfo -tree -id "$id" | awk '/Parent window id/{print $4}')
        [ "$parent" = "$(xwininfo -root | awk '/Window id/{print $4}')" ] && break
        id=$parent
    done
    printf '%d\n' "$id"
}
# The place of window $1 among the root's children; xwininfo lists the topmost first.
stacking_place() {
    local n=0 id
    for id in $(root_children); do
        n=$((n + 1))
        [ $((id)) = "$1" ] && echo "$n"
    done
    return 0
}
root_children() { xwininfo -root -children | awk '/^ +0x/ {print $1}'; }

start_window_manager
"$vorlen" >"$work/gui.out" 2>"$work/gui.err" &
read -r mx my < <(window_at "脚本模拟 - 纯前台")
sleep 1
click_at $((mx + 430)) $((my + 12)) # "实验室"
read -r lx ly < <(window_at "实验室 - 策略延迟")
sleep 0.5
click_at $((lx + 30)) $((ly + 123)) 3 # the thumbnail's menu: "截图"
xdotool key Down Return
overlay=$(timeout 20 xdotool search --sync --onlyvisible --name '^截图$' | head -n1) ||
    fail "the overlay did not open"
sleep 0.5
xdotool mousemove 900 500 sleep 0.2 mousedown 1 sleep 0.2 mousemove 930 520 sleep 0.2 \
    mousemove 964 543 sleep 0.2 mouseup 1
sleep 0.5
# The toolbar sits right-aligned under the selection, (635, 549) .. (964, 577); "保存" is its
# seventh button, 170 to 192 pixels from its left.
click_at 816 561
dialog=$(timeout 20 xdotool search --sync --onlyvisible --name '^保存截图$' | head -n1) ||
    fail "no save dialog"
sleep 1
overlay_place=$(stacking_place "$(top_level "$overlay")")
dialog_place=$(stacking_place "$(top_level "$dialog")")
[ -n "$dialog_place" ] && [ -n "$overlay_place" ] || fail "windows not found among the root's children"
[ "$dialog_place" -lt "$overlay_place" ] ||
    fail "the save dialog ($dialog_place) is under the overlay ($overlay_place)"
# Nothing the window manager or the program shows may cover it either.
for place in $(seq 1 $((dialog_place - 1))); do
    id=$(root_children | sed -n "${place}p")
    ! xwininfo -id "$id" | grep -q IsViewable || fail "window $id is above the save dialog"
done
"$grab" "$shots/lab-overlay-save-dialog.png"

# The dialog takes the keys: the picture is written where the name typed says.
xdotool type --delay 20 "$work/cut.png"
xdotool key Return
wait_until test -s "$work/cut.png" || fail "the picture was not saved through the dialog"
wait_until sh -c "! xdotool search --onlyvisible --name '^截图$' >/dev/null 2>&1" ||
    fail "the overlay stayed after the save"
echo PASS
