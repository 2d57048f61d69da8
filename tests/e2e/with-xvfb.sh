#!/usr/bin/env bash
# Runs a command against a throwaway Xvfb on a free display, then stops the server.
# Usage: with-xvfb.sh [--size WxH] [--monitors WxH,WxH...] [--without EXTENSION]... [--tcp]
#        COMMAND [ARGS...]
# --without starts the server without that extension (Xvfb turns XTEST and RECORD off
# together: they share one switch). --monitors makes one screen wide enough for the monitors
# side by side, left to right, top-aligned, and splits it into them with RandR monitors: Xvfb's
# own +xinerama stacks all its screens at (0, 0), so it cannot show a border between two.
# --tcp also lets the server listen on TCP and names that way to it in VORLEN_TEST_TCP_DISPLAY
# (DISPLAY stays the local socket): a client reaching it so is a remote one to the server.
set -euo pipefail
size=1920x1080
monitors=
tcp=false
server_args=()
while [ $# -gt 0 ]; do
    case "$1" in
    --size) size=$2; shift 2 ;;
    --monitors) monitors=$2; shift 2 ;;
    --without) server_args+=(-extension "$2"); shift 2 ;;
    --tcp) tcp=true; shift ;;
    *) break ;;
    esac
done

if [ -n "$monitors" ]; then
    width=0 height=0
    for monitor in ${monitors//,/ }; do
        width=$((width + ${monitor%x*}))
        height=$((${monitor#*x} > height ? ${monitor#*x} : height))
    done
    size=${width}x$height
fi

fd_file=$(mktemp)
if $tcp; then server_args+=(-listen tcp); else server_args+=(-nolisten tcp); fi
Xvfb -displayfd 3 -screen 0 "${size}x24" -noreset ${server_args[@]+"${server_args[@]}"} \
    3>"$fd_file" 2>/dev/null &
server=$!
cleanup() { kill "$server" 2>/dev/null || true; wait "$server" 2>/dev/null || true; rm -f "$fd_file"; }
trap cleanup EXIT
for _ in $(seq 1 100); do
    [ -s "$fd_file" ] && break
    sleep 0.05
done
display=$(head -n1 "$fd_file")
if [ -z "$display" ]; then echo "with-xvfb: Xvfb did not start" >&2; exit 1; fi
export DISPLAY=":$display"
if $tcp; then export VORLEN_TEST_TCP_DISPLAY="localhost:$display"; fi
if [ -n "$monitors" ]; then
    # The first monitor takes over the screen's one output; the others show none. Sizes in
    # millimetres at 96 dpi, so no toolkit picks a scale of its own.
    left=0 output=screen index=0
    for monitor in ${monitors//,/ }; do
        w=${monitor%x*} h=${monitor#*x}
        xrandr --setmonitor "M$index" "$w/$((w * 254 / 960))x$h/$((h * 254 / 960))+$left+0" \
            "$output" >/dev/null || { echo "with-xvfb: cannot add monitor $monitor" >&2; exit 1; }
        left=$((left + w)) output=none index=$((index + 1))
    done
fi
# The window speaks Chinese unless a case asks otherwise: the cases find windows by title.
export VORLEN_LANGUAGE=${VORLEN_LANGUAGE-zh_CN}
unset WAYLAND_DISPLAY
unset VORLEN_PLATFORM
"$@"
