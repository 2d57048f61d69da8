#!/usr/bin/env bash
# Runs a Windows test program under Wine on the current display, in a Wine prefix of its
# own, bounded in time: a Wine that hangs fails the test with a message instead of holding
# the suite. A program that crashes ends with status 0 under Wine, so with --expect the run
# passes only when its output also holds the given line (a test program's closing summary);
# without --expect the program's standard input, output and error are its own. With
# --wait-all the run also waits for the programs it started (an uninstaller that goes on
# from a copy of itself), which would otherwise end with it.
# Usage: run-under-wine.sh [--expect TEXT] [--wait-all] WINE64 WINESERVER PREFIX PROGRAM.exe [ARGS...]
set -euo pipefail
expect=""
wait_all=false
while true; do
    case "$1" in
    --expect) expect=$2; shift 2 ;;
    --wait-all) wait_all=true; shift ;;
    *) break ;;
    esac
done
wine=$1
wineserver=$2
export WINEPREFIX=$3
shift 3
export WINEARCH=win64 WINEDEBUG=-all
# Chinese texts, as the cases look for them (Wine passes the variable on).
export VORLEN_LANGUAGE=${VORLEN_LANGUAGE-zh_CN}
# No .NET or HTML runtime: their installers would ask for downloads and wait.
export WINEDLLOVERRIDES="mscoree,mshtml="

prefix_seconds=120
run_seconds=120
output=$(mktemp)

finish() {
    "$wineserver" -k >/dev/null 2>&1 || true
    rm -f "$output"
}
trap finish EXIT

# A fresh prefix takes about 15 s to make; it is kept for later runs. A crash prints its
# backtrace instead of opening a dialog that would wait for a click.
if [ ! -f "$WINEPREFIX/system.reg" ]; then
    mkdir -p "$WINEPREFIX"
    if ! timeout -k 10 "$prefix_seconds" "$wine" wineboot --init >/dev/null 2>&1 ||
        ! timeout -k 10 60 "$wine" reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog \
            /t REG_DWORD /d 0 /f >/dev/null 2>&1; then
        echo "run-under-wine: making the Wine prefix $WINEPREFIX failed or took over ${prefix_seconds} s" >&2
        rm -rf "$WINEPREFIX"
        exit 1
    fi
fi

status=0
if [ -n "$expect" ]; then
    timeout -k 10 "$run_seconds" "$wine" "$@" 2>&1 | tee "$output" || status=${PIPESTATUS[0]}
else
    # The program's own streams and status, as a caller compares them.
    timeout -k 10 "$run_seconds" "$wine" "$@" || status=$?
fi
if [ "$status" -eq 0 ] && $wait_all && ! timeout -k 10 "$run_seconds" "$wineserver" -w; then
    echo "run-under-wine: what $(basename "$1") started did not end within ${run_seconds} s" >&2
    status=1
fi
if [ "$status" -eq 124 ] || [ "$status" -eq 137 ]; then
    echo "run-under-wine: $(basename "$1") did not finish within ${run_seconds} s under Wine" >&2
elif [ "$status" -eq 0 ] && [ -n "$expect" ] && ! grep -qF -- "$expect" "$output"; then
    echo "run-under-wine: $(basename "$1") ended without \"$expect\" (it crashed?)" >&2
    status=1
fi
exit "$status"
