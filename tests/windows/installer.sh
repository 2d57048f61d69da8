#!/usr/bin/env bash
# The installer under Wine: /S installs silently into Program Files with a Start-menu entry and
# an uninstaller Windows knows; the installed program runs; the silent uninstaller removes all
# of it. Run through with-xvfb.sh.
# Usage: installer.sh WINE64 WINESERVER SETUP.exe VERSION
set -euo pipefail
wine=$1
wineserver=$2
setup=$3
version=$4
case_name=installer
source "$(dirname "$0")/wine_lib.sh"

drive_c=$prefix/drive_c
folder="$drive_c/Program Files/Vorlen"
shortcut="$drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Vorlen.lnk"
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Vorlen'

on_wine "$setup" /S || fail "the silent install ended with $?"
[ -f "$folder/vorlen.exe" ] || fail "no vorlen.exe in Program Files"
[ -f "$folder/uninstall.exe" ] || fail "no uninstaller"
[ -f "$shortcut" ] || fail "no Start-menu entry"
on_wine reg query "$uninstall_key" /v DisplayVersion 2>/dev/null | grep -q "$version" ||
    fail "Windows does not list Vorlen $version as installed"

# The installed program, started by its Windows path: its usage, and a script through encode
# and decode.
installed='C:\Program Files\Vorlen\vorlen.exe'
usage=$(on_wine "$installed" --help) || fail "vorlen.exe --help ended with $?"
[[ "$usage" == "usage: vorlen "* ]] || fail "vorlen.exe --help printed: $usage"
text='mouse:type=鼠标静止,time1=10,time2=-,x=1,y=2,dy=,policy=\\,keyboard:'
printf '%s' "$text" | on_wine "$installed" encode --utf8 >"$home/a.qscr" || fail "encode failed"
cp "$home/a.qscr" "$drive_c/a.qscr"
decoded=$(on_wine "$installed" decode 'C:\a.qscr' --utf8) || fail "decode failed"
[ "$decoded" = "$text" ] || fail "decode gave: $decoded"

# The uninstaller runs a copy of itself from the temporary folder and returns at once: wait for
# every program of the prefix to end.
"$run_under_wine" --wait-all "$wine" "$wineserver" "$prefix" "$folder/uninstall.exe" /S ||
    fail "the silent uninstall ended with $?"
[ ! -e "$folder" ] || fail "the uninstall left $(ls "$folder")"
[ ! -e "$shortcut" ] || fail "the uninstall left the Start-menu entry"
! on_wine reg query "$uninstall_key" >/dev/null 2>&1 || fail "Windows still lists Vorlen"
echo "PASS: $case_name"
