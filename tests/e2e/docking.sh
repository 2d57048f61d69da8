#!/usr/bin/env bash
# The tool windows docked to the main window under a real window manager (openbox), driven the
# way a user drives them. Positions are the windows' outer frames as the window manager shows
# them. Run through with-xvfb.sh.
# Usage: docking.sh VORLEN XCLOSE XSHOT CASE [SCREENSHOT_DIR]
set -euo pipefail
vorlen=$1
xclose=$2
xshot=$3
case_name=$4
shots=${5:-}
source "$(dirname "$0")/e2e_lib.sh"
mapped() { xwininfo -id "$1" 2>/dev/null | grep -q IsViewable; }
unmapped() { ! mapped "$1"; }
# "left top width height" of the window manager's frame around client window $1. The window
# manager replaces a frame when it unmanages and manages a window again (hide, show), so a
# frame found a moment ago may be gone: look again then.
frame() {
    local parent geometry
    for _ in $(seq 1 50); do
        if parent=$(xwininfo -tree -id "$1" 2>/dev/null | awk '/Parent window id/{print $4}') &&
            geometry=$(xwininfo -id "$parent" 2>/dev/null); then
            awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4} /Width:/{w=$2}
                 /Height:/{h=$2} END{print x, y, w, h}' <<<"$geometry"
            return 0
        fi
        sleep 0.1
    done
    fail "no frame around window $1"
}
# Waits until the frame of $1 has stopped moving (no change over half a second).
settled_frame() {
    local last now
    last=$(frame "$1")
    for _ in $(seq 1 40); do
        sleep 0.25
        now=$(frame "$1")
        if [ "$now" = "$last" ]; then
            sleep 0.25
            [ "$(frame "$1")" = "$now" ] && break
        fi
        last=$now
    done
    frame "$1"
}
# Drags the title bar of client window $1 by ($2, $3) pixels with the mouse, taking it $4
# pixels from the frame's left (40 unless given).
drag() {
    local l t w h x y
    read -r l t w h < <(frame "$1")
    x=$((l + ${4:-40}))
    y=$((t + 8))
    xdotool mousemove "$x" "$y" mousedown 1
    sleep 0.2
    for s in $(seq 1 10); do
        xdotool mousemove $((x + $2 * s / 10)) $((y + $3 * s / 10))
        sleep 0.05
    done
    sleep 0.2
    xdotool mouseup 1
}
# Opens entry $1 (1: "监视类型", 2: "延时方式") of the settings menu; prints the window's id.
open_tool() {
    local l t w h title
    read -r l t w h < <(frame "$main")
    xdotool mousemove $((l + 1 + 60)) $((t + 20 + 12)) click 1
    sleep 0.5
    for _ in $(seq 1 "$1"); do xdotool key Down; done
    xdotool key Return
    title=$([ "$1" = 1 ] && echo '监视配置' || echo '延时方式')
    timeout 10 xdotool search --sync --onlyvisible --name "$title" | head -n1
}
expect_frame() { # window, "left top width height" expected, what
    local now
    now=$(settled_frame "$1")
    [ "$now" = "$2" ] || fail "$3: frame is '$now', expected '$2'"
}

start_window_manager
"$vorlen" &
main=$(timeout 20 xdotool search --sync --onlyvisible --name '脚本模拟' | head -n1) ||
    fail "no main window"
read -r ml mt mw mh < <(settled_frame "$main")

# The frames of the monitor configuration window (m*) and the delay method window (d*).
open_both() {
    monitor=$(open_tool 1)
    [ -n "$monitor" ] || fail "the monitor configuration window did not open"
    read -r xl xt xw xh < <(settled_frame "$monitor")
    delay=$(open_tool 2)
    [ -n "$delay" ] || fail "the delay method window did not open"
    read -r dl dt dw dh < <(settled_frame "$delay")
    read -r xl xt xw xh < <(settled_frame "$monitor")
}

case "$case_name" in
drag-docks)
    monitor=$(open_tool 1)
    [ -n "$monitor" ] || fail "the monitor configuration window did not open"
    read -r l t w h < <(settled_frame "$monitor")
    [ "$l $t" = "$((ml + mw - 1)) $((mt + 91))" ] ||
        fail "opened at $l,$t, not on the right 91 below the main top ($ml $mt $mw $mh)"
    # Dropped left of the main window's centre line: it docks on the left.
    drag "$monitor" $((-(mw / 2) - 200)) 30
    expect_frame "$monitor" "$((ml - w + 1)) $((t + 30)) $w $h" "dropped on the left"
    # Dropped wholly above the main window: its bottom 10 pixels come back over the top.
    drag "$monitor" 0 $((-(t + 30 - 5)))
    expect_frame "$monitor" "$((ml - w + 1)) $((mt - h + 10)) $w $h" "dropped above"
    # Dropped 12 pixels below the main window's top: it snaps level with it.
    read -r l t w h < <(frame "$monitor")
    drag "$monitor" 0 $((mt + 12 - t))
    expect_frame "$monitor" "$((ml - w + 1)) $mt $w $h" "dropped near the top"
    # Back right of the centre line: it docks on the right.
    drag "$monitor" $((mw / 2 + w + 50)) 0
    expect_frame "$monitor" "$((ml + mw - 1)) $mt $w $h" "dropped on the right"
    ;;
follow-main)
    open_both
    # The main window dragged by its title bar: every docked window moves by as much.
    drag "$main" 40 30
    read -r nl nt nw nh < <(settled_frame "$main")
    [ "$nl $nt" != "$ml $mt" ] || fail "the main window did not move"
    dx=$((nl - ml))
    dy=$((nt - mt))
    expect_frame "$monitor" "$((xl + dx)) $((xt + dy)) $xw $xh" "monitor window after the main moved"
    expect_frame "$delay" "$((dl + dx)) $((dt + dy)) $dw $dh" "delay window after the main moved"
    ;;
minimise)
    open_both
    xdotool windowminimize "$main"
    wait_until unmapped "$main" || fail "the main window did not minimise"
    wait_until unmapped "$monitor" || fail "the monitor window stayed shown"
    wait_until unmapped "$delay" || fail "the delay window stayed shown"
    xdotool windowactivate "$main"
    wait_until mapped "$main" || fail "the main window was not restored"
    wait_until mapped "$monitor" || fail "the monitor window did not come back"
    wait_until mapped "$delay" || fail "the delay window did not come back"
    expect_frame "$main" "$ml $mt $mw $mh" "main window after restoring"
    expect_frame "$monitor" "$xl $xt $xw $xh" "monitor window after restoring"
    expect_frame "$delay" "$dl $dt $dw $dh" "delay window after restoring"
    ;;
f4-keeps-closed)
    open_both
    "$xclose" "$monitor"
    wait_until unmapped "$monitor" || fail "the monitor window did not close"
    for round in 1 2; do
        xdotool key F4
        wait_until unmapped "$main" || fail "F4 did not hide the main window"
        wait_until unmapped "$delay" || fail "F4 did not hide the delay window"
        xdotool key F4
        wait_until mapped "$main" || fail "F4 did not show the main window"
        wait_until mapped "$delay" || fail "F4 did not show the delay window"
        sleep 0.5
        unmapped "$monitor" || fail "F4 brought back the closed monitor window (round $round)"
        expect_frame "$main" "$ml $mt $mw $mh" "main window after F4 twice (round $round)"
        expect_frame "$delay" "$dl $dt $dw $dh" "delay window after F4 twice (round $round)"
    done
    ;;
edges)
    open_both
    drag "$delay" $((-(mw / 2) - 300)) 0 # one window on each side
    settled_frame "$delay" >/dev/null
    read -r sw sh < <(xwininfo -root | awk '/Width:/{w=$2} /Height:/{h=$2} END{print w, h}')
    # Every docked window keeps its title bar on the screen (no panels here: the whole screen).
    reachable() {
        local window l t w h
        for window in "$monitor" "$delay"; do
            read -r l t w h < <(settled_frame "$window")
            [ "$l" -ge 0 ] && [ $((l + w)) -le "$sw" ] && [ "$t" -ge 0 ] && [ $((t + 24)) -le "$sh" ] ||
                fail "$1: window $window at $l,$t (${w}x$h) is off the screen"
        done
    }
    for edge in left right top bottom left; do
        read -r l t w h < <(frame "$main")
        case $edge in
        left) dx=$((-l - 150)) dy=0 ;;
        right) dx=$((sw - l - w + 150)) dy=0 ;;
        top) dx=0 dy=$((-t - 100)) ;;
        bottom) dx=0 dy=$((sh - t - 60)) ;;
        esac
        # Taken right of the middle of its title bar, clear of a window docked over its left.
        grab=$((w / 2 + 40))
        [ $((l + grab)) -ge 260 ] || grab=$((260 - l))
        drag "$main" "$dx" "$dy" "$grab"
        settled_frame "$main" >/dev/null
        reachable "after a drag to the $edge edge"
    done
    xdotool key F4
    wait_until unmapped "$main" || fail "F4 did not hide the main window"
    xdotool key F4
    wait_until mapped "$delay" || fail "F4 did not show the delay window"
    reachable "after F4 twice"
    xdotool windowminimize "$main"
    wait_until unmapped "$main" || fail "the main window did not minimise"
    xdotool windowactivate "$main"
    wait_until mapped "$delay" || fail "the delay window did not come back"
    reachable "after minimising and restoring"
    ;;
screenshots)
    [ -n "$shots" ] || fail "no screenshot folder"
    mkdir -p "$shots"
    open_both
    # Room for a window on either side and for one pushed up to 10 pixels over the top.
    area=("$((ml - 240))" "$((mt - 120))" "$((mw + 480))" "$((mh + 130))")
    "$xshot" "$shots/docking-right.png" "${area[@]}"
    drag "$delay" $((-(mw / 2) - 300)) 0
    settled_frame "$delay" >/dev/null
    drag "$monitor" $((-(mw / 2) - 300)) 0
    settled_frame "$monitor" >/dev/null
    read -r xl xt xw xh < <(frame "$monitor")
    read -r dl dt dw dh < <(frame "$delay")
    [ "$xl" = $((ml - xw + 1)) ] && [ "$dl" = $((ml - dw + 1)) ] || fail "not both on the left"
    "$xshot" "$shots/docking-left.png" "${area[@]}"
    ;;
*) fail "unknown case $case_name" ;;
esac
echo "PASS: $case_name"
