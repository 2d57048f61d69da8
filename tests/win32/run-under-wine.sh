#!/usr/bin/env bash
# Runs a Windows test program under Wine on the current display, in a Wine prefix of its
# own, bounded in time: a Wine that hangs fails the test with a message instead of holding
# the suite.
# Usage: run-under-wine.sh WINE64 WINESERVER PREFIX PROGRAM.exe [ARGS...]
set -euo pipefail
wine=$1
wineserver=$2
export WINEPREFIX=$3
shift 3
export WINEARCH=win64 WINEDEBUG=-all
# No .NET or HTML runtime: their installers would ask for downloads and wait.
export WINEDLLOVERRIDES="mscoree,mshtml="

prefix_seconds=120
run_seconds=120

stop_wine() { "$wineserver" -k >/dev/null 2>&1 || true; }
trap stop_wine EXIT

# A fresh prefix takes about 15 s to make; it is kept for later runs.
if [ ! -f "$WINEPREFIX/system.reg" ]; then
    mkdir -p "$WINEPREFIX"
    if ! timeout -k 10 "$prefix_seconds" "$wine" wineboot --init >/dev/null 2>&1; then
        echo "run-under-wine: making the Wine prefix $WINEPREFIX failed or took over ${prefix_seconds} s" >&2
        rm -rf "$WINEPREFIX"
        exit 1
    fi
fi

status=0
timeout -k 10 "$run_seconds" "$wine" "$@" || status=$?
if [ "$status" -eq 124 ] || [ "$status" -eq 137 ]; then
    echo "run-under-wine: $(basename "$1") did not finish within ${run_seconds} s under Wine" >&2
fi
exit "$status"
