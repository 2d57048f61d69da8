#!/usr/bin/env bash
# vorlen.exe under Wine shows the main window with the program's title and closes with it;
# a screenshot of the window is saved. Run through with-xvfb.sh.
# Usage: main_window.sh WINE64 WINESERVER VORLEN.EXE XCLOSE XSHOT SCREENSHOT.png
set -euo pipefail
wine=$1
wineserver=$2
vorlen_exe=$3
xclose=$4
xshot=$5
screenshot=$6
case_name=main-window
source "$(dirname "$0")/wine_lib.sh"

on_wine "$vorlen_exe" >"$home/out.txt" 2>&1 &
program=$!
window=$(timeout 60 xdotool search --sync --name '脚本模拟' | head -n1) ||
    fail "no main window: $(cat "$home/out.txt")"
title=$(xdotool getwindowname "$window")
[ "$title" = "脚本模拟 - 纯前台 Vorlen 2017.7-8" ] || fail "title is '$title'"

# The start-up steps fill the log box; give the window a moment to paint them.
sleep 2
read -r x y width height < <(xwininfo -id "$window" | awk '/Absolute upper-left X/ {x=$4}
    /Absolute upper-left Y/ {y=$4} /Width:/ {w=$2} /Height:/ {h=$2} END {print x, y, w, h}')
mkdir -p "$(dirname "$screenshot")"
"$xshot" "$screenshot" "$x" "$y" "$width" "$height" || fail "no screenshot"

"$xclose" "$window"
wait_exit "$program" 30
[ "$code" = 0 ] || fail "closing the window ended with $code: $(cat "$home/out.txt")"
echo "PASS: $case_name ($screenshot)"
