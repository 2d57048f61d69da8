# Sourced by end-to-end scripts that tell a player's progress by the cursor; the caller
# defines `fail`.
now_ms() { date +%s%3N; }

cursor() { xdotool getmouselocation | sed -E 's/^x:([0-9]+) y:([0-9]+).*/\1,\2/'; }

# wait_cursor X,Y MILLISECONDS: polls until the cursor is at X,Y.
wait_cursor() {
    local deadline=$(($(now_ms) + $2))
    while [ "$(now_ms)" -le $deadline ]; do
        [ "$(cursor)" = "$1" ] && return 0
        sleep 0.05
    done
    fail "the cursor is at $(cursor), not $1, after $2 ms"
}

# window_at NAME: the absolute x y of the named visible window's client area.
window_at() {
    local id
    id=$(timeout 20 xdotool search --sync --onlyvisible --limit 1 --name "$1") || fail "no window $1"
    xwininfo -id "$id" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4} END {print x, y}'
}

# click_at X Y [BUTTON]: moves there, clicks, and gives the program half a second to answer.
click_at() { xdotool mousemove "$1" "$2" sleep 0.2 click "${3:-1}"; sleep 0.5; }
