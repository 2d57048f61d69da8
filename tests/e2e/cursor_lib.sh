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
