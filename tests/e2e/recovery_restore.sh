#!/usr/bin/env bash
# A recovery script left by an earlier run is offered at start; "恢复" fills the lists, and
# Ctrl+S writes them to the file they came from, after which the recovery script is gone.
# A screenshot of the question goes to SHOTS. Run through with-xvfb.sh.
# Usage: recovery_restore.sh VORLEN XSHOT SHOTS
set -euo pipefail
vorlen=$1
xshot=$2
shots=$3
case_name=recovery-restore
source "$(dirname "$0")/e2e_lib.sh"
mkdir -p "$shots" "$home/Documents"
geometry() {
    xwininfo -id "$1" | awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4}
                             /Width:/{w=$2} /Height:/{h=$2} END{print x, y, w, h}'
}

# The file the rows came from, as it was last saved: one row. The recovery script has three.
original=$home/work.qscr
cursor_script "$original" 100 200
recovery=$home/Documents/Vorlen-recovery.qscr
row() { printf 'type=鼠标静止,time1=%s,time2=-,x=%s,y=%s,dy=-1,policy=\\\\' "$1" "$2" "$3"; }
{ printf 'mouse:'; row 10 100 200; printf '\r\n'; row 20 300 400; printf '\r\n'; row 0 5 6
  printf ',keyboard:'; } | "$vorlen" encode --utf8 >"$recovery" || fail "cannot encode"
printf '%s' "$original" >"$recovery.source"
chmod 600 "$recovery" "$recovery.source"
cp "$recovery" "$home/recovery-copy.qscr"

"$vorlen" >"$home/gui.out" 2>"$home/gui.err" &
gui=$!
question=$(timeout 20 xdotool search --sync --onlyvisible --name '^恢复未保存的记录$' | head -n1) ||
    fail "no question about the recovery script"
sleep 0.5
read -r qx qy qw qh < <(geometry "$question")
"$xshot" "$shots/recovery-question.png" "$qx" "$qy" "$qw" "$qh"
xdotool windowfocus --sync "$question" key Return # "恢复" is the default answer
wait_until sh -c "! xwininfo -id $question 2>/dev/null | grep -q IsViewable" ||
    fail "the question stayed"

main=$(timeout 20 xdotool search --sync --onlyvisible --name '脚本模拟 - 纯前台' | head -n1) || fail "no main window"
read -r mx my _ _ < <(geometry "$main")
sleep 1
xdotool mousemove $((mx + 60)) $((my + 58)) click 1 # into the mouse list
sleep 0.3
xdotool key ctrl+s
wait_until sh -c "! test -e '$recovery'" || fail "the recovery script is still there after Ctrl+S"
[ ! -e "$recovery.source" ] || fail "the recovery script's source note is still there"
cmp -s "$original" "$home/recovery-copy.qscr" ||
    fail "the original file does not hold the restored rows: $("$vorlen" decode --utf8 "$original")"
xdotool key ctrl+t
wait_exit "$gui" 10
[ "$code" = 0 ] || fail "the window ended with $code"
[ ! -e "$recovery" ] || fail "a recovery script was written though nothing was unsaved"
echo "PASS: $case_name"
