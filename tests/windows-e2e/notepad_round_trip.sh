#!/usr/bin/env bash
# The whole program under Wine against Wine's own notepad, driven by a real outside client:
# `vorlen.exe record` (stopped by F1) records xdotool's moves, click and typing into notepad
# in Wine's virtual desktop, and the rows are checked (the click at its place in Windows
# screen pixels, the typed keys in order); then the window (`vorlen.exe FILE`) replays the
# script with F2 into a fresh notepad at the same place, and notepad's text is the witness.
# Usage: notepad_round_trip.sh WINE64 WINESERVER PREFIX VORLEN_EXE TOOLS_DIR VORLEN
# (VORLEN, the program built for this system, decodes the script for the checks.)
set -euo pipefail
case_name=notepad_round_trip
source "$(dirname "$0")/wine_lib.sh" "$@"
script="Z:${work//\//\\}\\notepad.qscr"
# Notepad's place in the desktop, the same for both notepads.
notepad_place=(420 240 560 400)

start_notepad() {
    "$wine" 'C:\windows\system32\notepad.exe' >/dev/null 2>&1 &
    notepad=$!
    read -r left top _ _ < <(wine_run 120 "$tools/wine_witness.exe" place Notepad "${notepad_place[@]}" | tr -d '\r') ||
        fail "notepad never showed its window"
}
notepad_text() { wine_run 60 "$tools/wine_witness.exe" text Notepad | tr -d '\r'; }

start_notepad
read -r origin_x origin_y < <(desktop_origin)
# Screen pixels of the X server for a place in Windows' screen pixels.
at() { echo $((origin_x + $1)) $((origin_y + $2)); }
xdotool mousemove $(at 100 100)

"$wine" "$vorlen_exe" record "$script" --all >"$work/record.out" 2>"$work/record.err" &
recorder=$!
recording() { grep -q "recording;" "$work/record.err"; }
wait_for 180 recording || fail "the recorder never started: $(cat "$work/record.err")"

click_x=$((left + 120))
click_y=$((top + 40))
xdotool mousemove $(at $((left + 40)) $((top + 30)))
sleep 0.3
xdotool mousemove $(at $((left + 200)) $((top + 90)))
sleep 0.3
xdotool mousemove $(at "$click_x" "$click_y")
sleep 0.3
xdotool click 1
sleep 0.3
xdotool type --delay 150 "hello vorlen"
xdotool key Return
xdotool type --delay 150 "42"
sleep 0.3
xdotool mousemove $(at $((left + 300)) $((top + 160)))
sleep 0.5
xdotool key F1
wait_exit() {
    for _ in $(seq 1 1200); do
        kill -0 "$recorder" 2>/dev/null || break
        sleep 0.1
    done
}
wait_exit
code=0
wait "$recorder" || code=$?
[ "$code" -eq 0 ] || fail "vorlen.exe record exited with $code: $(cat "$work/record.err")"
grep -q "mouse rows" "$work/record.out" || fail "no row counts: $(cat "$work/record.out")"
[ "$(notepad_text)" = $'hello vorlen\n42' ] || fail "notepad did not get the typing: $(notepad_text)"

# The rows: the click where it happened, the typed keys in order (the keyboard row's y is the
# virtual-key code).
"$vorlen" decode "$work/notepad.qscr" >"$work/notepad.txt" || fail "cannot decode the script"
rows() { awk -v part="$1" 'BEGIN { RS = ",keyboard:" } NR == part' "$work/notepad.txt" |
    grep -o 'type=[^,]*,time1=[^,]*,time2=[^,]*,x=[^,]*,y=[-0-9]*'; }
rows 1 >"$work/mouse.rows"
rows 2 >"$work/keyboard.rows"
grep -q "type=鼠标移动轨迹," "$work/mouse.rows" || fail "no move rows: $(cat "$work/mouse.rows")"
grep -q "type=鼠标左键按下,.*,x=$click_x,y=$click_y\$" "$work/mouse.rows" ||
    fail "no left press at $click_x,$click_y: $(cat "$work/mouse.rows")"
grep -q "type=鼠标左键放开,.*,x=$click_x,y=$click_y\$" "$work/mouse.rows" ||
    fail "no left release at $click_x,$click_y: $(cat "$work/mouse.rows")"
typed=$(grep "^type=按下" "$work/keyboard.rows" | sed 's/.*,y=//' | tr '\n' ' ')
# h e l l o space v o r l e n Return 4 2, then F1 that stopped the recording, if it is a row.
want="72 69 76 76 79 32 86 79 82 76 69 78 13 52 50 "
[ "$typed" = "$want" ] || [ "$typed" = "${want}112 " ] || fail "typed keys $typed, wanted $want"

# A fresh notepad at the same place, and the window with the script; F2 replays it.
kill -9 "$notepad"
wait "$notepad" 2>/dev/null || true
"$wine" "$vorlen_exe" "$script" >"$work/window.out" 2>&1 &
wine_run 120 "$tools/wine_witness.exe" place Vorlen 0 0 400 460 >/dev/null ||
    fail "the window never showed: $(cat "$work/window.out")"
start_notepad
[ -z "$(notepad_text)" ] || fail "the fresh notepad is not empty"
sleep 5 # the window loads the script's rows one after another
xdotool key F2
arrived() { [ "$(notepad_text)" = $'hello vorlen\n42' ]; }
wait_for 120 arrived || fail "the replay typed: $(notepad_text)"
echo "notepad_round_trip: recorded $(tr -d '\r' <"$work/record.out" | sed 's/.*: //'); the replay typed the text again"
