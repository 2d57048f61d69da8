#!/usr/bin/env bash
# Runs a command against a throwaway Xvfb on a free display, then stops the server.
# Usage: with-xvfb.sh [--size WxH] [--without EXTENSION]... COMMAND [ARGS...]
# --without starts the server without that extension (Xvfb turns XTEST and RECORD off
# together: they share one switch).
set -euo pipefail
size=1920x1080
server_args=()
while [ $# -gt 0 ]; do
    case "$1" in
    --size) size=$2; shift 2 ;;
    --without) server_args+=(-extension "$2"); shift 2 ;;
    *) break ;;
    esac
done

fd_file=$(mktemp)
Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp -noreset ${server_args[@]+"${server_args[@]}"} \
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
# The window speaks Chinese unless a case asks otherwise: the cases find windows by title.
export VORLEN_LANGUAGE=${VORLEN_LANGUAGE-zh_CN}
unset WAYLAND_DISPLAY
unset VORLEN_PLATFORM
"$@"
