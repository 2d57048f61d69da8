#!/usr/bin/env bash
# Record-and-replay fidelity of vorlen.exe under Wine, against the same script replayed by
# the program built for X11. One xdotool process drives clicks and typing into Wine's notepad
# with gaps of 30 to 200 ms while `vorlen.exe record --all` records; then `vorlen.exe play`
# and the X11 program's `vorlen play` replay the file. One witness inside Wine (low-level
# hooks, the hook's own millisecond time stamps, sharing nothing with the program) sees all
# three, so the X11 replay is measured through the same Wine input path as the drive.
# Prints, per replay, the gap error of consecutive presses and releases against the drive as
# Wine saw it (median, p99, max), the drift of the whole span, and whether every event came in
# order. Wine's own latency (SendInput to the hooks) is measured by vorlen_win32_latency.exe.
# Usage (in Xvfb): wine_fidelity.sh WINE64 WINESERVER PREFIX VORLEN_EXE TOOLS_DIR VORLEN
set -euo pipefail
case_name=wine_fidelity
source "$(dirname "$0")/../../tests/windows-e2e/wine_lib.sh" "$@"
script_unix=$work/drive.qscr
script="Z:${script_unix//\//\\}"

"$wine" 'C:\windows\system32\notepad.exe' >/dev/null 2>&1 &
read -r left top _ _ < <(wine_run 120 "$tools/wine_witness.exe" place Notepad 300 200 600 400 | tr -d '\r')
read -r origin_x origin_y < <(desktop_origin)

# The drive: one xdotool command, seeded gaps, letters and clicks inside notepad.
RANDOM=7
drive=(mousemove $((origin_x + left + 100)) $((origin_y + top + 60)) sleep 0.2 click 1)
letters=(a s d f g h j k l e r t u i o)
for i in $(seq 1 60); do
    gap=$((30 + RANDOM % 171))
    if ((i % 10 == 0)); then
        drive+=(sleep "0.$(printf %03d "$gap")" click 1)
    else
        drive+=(sleep "0.$(printf %03d "$gap")" key "${letters[RANDOM % ${#letters[@]}]}")
    fi
done
drive+=(sleep 0.3)

# Runs the witness for $1 seconds around the command after it; its events go to $2.
witnessed() {
    local seconds=$1 out=$2
    shift 2
    "$wine" "$tools/wine_witness.exe" watch "$seconds" >"$out" 2>&1 &
    local witness=$!
    ready() { grep -q witness-ready "$out"; }
    wait_for 120 ready || fail "the witness never started"
    "$@"
    wait "$witness" || true
}

record_drive() {
    "$wine" "$vorlen_exe" record "$script" --all >"$work/record.out" 2>"$work/record.err" &
    local recorder=$!
    recording() { grep -q "recording;" "$work/record.err"; }
    wait_for 180 recording || fail "the recorder never started"
    xdotool "${drive[@]}"
    xdotool key F1
    wait "$recorder" || fail "vorlen.exe record failed: $(cat "$work/record.err")"
}
witnessed 60 "$work/drive.events" record_drive
witnessed 60 "$work/wine.events" wine_run 120 "$vorlen_exe" play "$script"
witnessed 60 "$work/x11.events" "$vorlen" play "$script_unix"

# Presses and releases (not the F1 that stopped the recording), as "TIME KIND CODE".
presses() { tr -d '\r' <"$1" | awk '($2 == "down" || $2 == "up") && $3 != 112 { print $1, $2, $3 }'; }
presses "$work/drive.events" >"$work/drive.p"
# Median, p99 and max of the numbers on stdin.
quantiles() { sort -n | awk '{ v[NR] = $1 } END { printf "median %d ms, p99 %d ms, max %d ms", v[int((NR - 1) * 0.5) + 1], v[int((NR - 1) * 0.99) + 1], v[NR] }'; }
compare() {
    presses "$1" >"$work/replay.p"
    paste -d' ' "$work/drive.p" "$work/replay.p" >"$work/pairs"
    local order span errors
    order=$(awk 'NF != 6 || $2 != $5 || $3 != $6 { bad++ } END { print bad ? bad " out of order or missing" : "all in order" }' "$work/pairs")
    errors=$(awk 'NF == 6 { if (n++) { e = ($4 - pr) - ($1 - pd); print e < 0 ? -e : e } pd = $1; pr = $4 }' "$work/pairs" | quantiles)
    span=$(awk 'NF == 6 { if (!n++) { d0 = $1; r0 = $4 } dl = $1; rl = $4 } END { printf "%+.3f %%", 100 * ((rl - r0) - (dl - d0)) / (dl - d0) }' "$work/pairs")
    printf '%-26s %d presses and releases, %s; gap error %s; drift %s\n' "$2" "$(wc -l <"$work/replay.p")" "$order" "$errors" "$span"
}
echo "drive as Wine saw it: $(wc -l <"$work/drive.p") presses and releases, $(grep -c ' move ' "$work/drive.events") moves; recorded: $(cat "$work/record.out" | tr -d '\r')"
compare "$work/wine.events" "vorlen.exe play (Wine)"
compare "$work/x11.events" "vorlen play (X11)"
