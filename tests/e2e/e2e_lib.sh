# Sourced by the end-to-end scripts (which set `case_name` first): a throwaway HOME with the
# program's settings, a one-line failure, and waiting for a child with a limit.
home=$(mktemp -d)
export HOME=$home XDG_RUNTIME_DIR=$home
# A program stopped here may still write its recovery script while it ends: give it a moment,
# and never let the clean-up decide the case's result.
end_case() {
    kill $(jobs -p) 2>/dev/null || true
    for _ in $(seq 1 50); do
        [ -z "$(jobs -pr)" ] && break
        sleep 0.1
    done
    rm -rf "$home" 2>/dev/null || true
}
trap end_case EXIT

fail() { echo "FAIL: $case_name: $*" >&2; exit 1; }

# Polls the command for up to 10 seconds.
wait_until() {
    for _ in $(seq 1 100); do
        if "$@"; then return 0; fi
        sleep 0.1
    done
    return 1
}

# Starts openbox and waits until it answers map requests. It names itself on the root
# (_NET_SUPPORTING_WM_CHECK) before it has finished starting, and a window mapped in between
# stays unmapped for good; the last step of its start gives the focus to that same window.
start_window_manager() {
    openbox --sm-disable >/dev/null 2>&1 &
    wait_until window_manager_ready || fail "no window manager"
}
window_manager_ready() {
    local check focus
    check=$(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | awk '/window id/ {print $5}')
    focus=$(xdotool getwindowfocus 2>/dev/null) || return 1
    [ -n "$check" ] && [ $((focus)) = $((check)) ]
}

# find_window NAME [SEARCH OPTIONS...]: prints the first window whose name matches, polling
# for up to 10 seconds. xdotool's search gives up with BadWindow when a window (a menu closing)
# goes away while it reads the windows' names, so each failed look is simply retried.
find_window() {
    local name=$1 id
    shift
    for _ in $(seq 1 100); do
        id=$(xdotool search "$@" --name "$name" 2>/dev/null | head -n1)
        [ -n "$id" ] && { echo "$id"; return 0; }
        sleep 0.1
    done
    return 1
}

# Whether the pointer is at "X,Y"; leaves the place it is at in X and Y.
cursor_at() {
    eval "$(xdotool getmouselocation --shell)"
    [ "$X,$Y" = "$1" ]
}

# Cases that act as another user (setpriv) need root; elsewhere CTest counts them as skipped.
need_root() { [ "$(id -u)" = 0 ] || { echo "SKIP: $case_name needs root to act as another user"; exit 77; }; }

# Waits up to $2 seconds for our child $1 to end; sets `code` to its exit code ("timeout" if
# it did not end).
wait_exit() {
    local pid=$1 limit=$2
    code=timeout
    for _ in $(seq 1 $((limit * 20))); do
        if ! kill -0 "$pid" 2>/dev/null; then
            code=0
            wait "$pid" || code=$?
            return
        fi
        sleep 0.05
    done
}

# The Xvfb that with-xvfb.sh started for this test (the parent of this script).
xvfb_pid() {
    local stat pid comm ppid
    for stat in /proc/[0-9]*/stat; do
        read -r pid comm _ ppid _ <"$stat" 2>/dev/null || continue
        [ "$ppid" = "$PPID" ] && [ "$comm" = "(Xvfb)" ] && { echo "$pid"; return; }
    done
}

# Writes a script whose one row puts the cursor at ($2, $3), made with the program itself.
cursor_script() {
    printf 'mouse:type=鼠标静止,time1=10,time2=1,x=%s,y=%s,dy=-1,policy=\\\\,keyboard:' "$2" "$3" |
        "$vorlen" encode --utf8 >"$1" || fail "cannot encode $1"
}
