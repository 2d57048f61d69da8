#!/usr/bin/env bash
# Killing the Windows player outright (kill -9 of its Wine process: no handler of its own
# runs) leaves nothing it pressed held down in Wine, because its guard process releases it.
# Keys that SendInput presses live in the Wine server and never reach the X server, so the
# witness is a Windows program asking GetAsyncKeyState, not an X client.
# Usage: killed_player.sh WINE64 WINESERVER PREFIX VORLEN_EXE TOOLS_DIR VORLEN
# (VORLEN, the program built for this system, only writes the script.)
set -euo pipefail
case_name=killed_player
source "$(dirname "$0")/wine_lib.sh" "$@"

# Shift and the left button held for two minutes.
row() { printf 'type=%s,time1=%s,time2=-,x=%s,y=%s,dy=,policy=\\\\' "$1" "$2" "$3" "$4"; }
printf 'mouse:%s,keyboard:%s' "$(row 鼠标左键按下 120000 50 60)" "$(row 按下Shift键 120000 1 160)" |
    iconv -f UTF-8 -t GB18030 | "$vorlen" encode --cp936 >"$work/hold.qscr" ||
    fail "cannot encode the script"

# A program that keeps the desktop open throughout: Wine drops a desktop, and the key state with
# it, a moment after its last process ended, which would hide the fault.
"$wine" 'C:\windows\system32\notepad.exe' >/dev/null 2>&1 &
wine_run 120 "$tools/wine_witness.exe" place Notepad 420 240 560 400 >/dev/null ||
    fail "notepad never showed its window"
[ "$(held_in_wine)" = none ] || fail "keys held before the player started: $(held_in_wine)"
# The Wine loader becomes the Windows process itself, so this is the player's own process.
"$wine" "$vorlen_exe" play "Z:${work//\//\\}\\hold.qscr" >"$work/play.out" 2>&1 &
player=$!
# Left button (01), Shift (10) and left Shift (A0).
holding() { [ "$(held_in_wine)" = "01 10 A0" ]; }
wait_for 180 holding || fail "the player never held Shift and the button (held: $(held_in_wine); $(cat "$work/play.out"))"
kill -0 "$player" 2>/dev/null || fail "the player is not running"

kill -9 "$player"
wait "$player" 2>/dev/null || true
released() { [ "$(held_in_wine)" = none ]; }
wait_for 60 released || fail "held after the player was killed: $(held_in_wine)"
# Still released a while later (not a transient reading).
sleep 3
released || fail "held again after the player was killed: $(held_in_wine)"
echo "killed_player: the guard released Shift and the button"
