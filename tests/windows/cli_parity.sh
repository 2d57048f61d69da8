#!/usr/bin/env bash
# The command line of vorlen.exe under Wine against the Linux program: for the same inputs,
# `play`, `record`, `encode`, `decode` and `find-picture` print the same standard output and exit
# with the same code, and a played script leaves the pointer at the same place. Standard error
# is compared too, with the console's CR LF read as LF (the only difference allowed); clock
# texts in log lines (h:m:s) are masked, as the two runs happen at different times.
# Run through with-xvfb.sh (no window manager: Wine's SendInput moves the X pointer itself).
# Usage: cli_parity.sh VORLEN WINE64 WINESERVER VORLEN.EXE [CASES]  (CASES: a regex of names)
set -euo pipefail
vorlen=$1
wine=$2
wineserver=$3
vorlen_exe=$4
only=${5:-.}
case_name=cli-parity
source "$(dirname "$0")/wine_lib.sh"
work=$home/work
mkdir -p "$work"
cd "$work"

# The inputs, made with the Linux program from UTF-8 texts.
row() { printf 'type=%s,time1=%s,time2=-,x=%s,y=%s,dy=,policy=\\\\' "$1" "$2" "$3" "$4"; }
# The keyboard list ends well before the mouse list, so the log's order is the same on a busy
# machine.
printf 'mouse:%s\r\n%s,keyboard:%s' "$(row 鼠标静止 400 200 300)" "$(row 鼠标静止 - 321 234)" \
    "$(row 按下Shift键 100 1 160)"$'\r\n'"$(row 弹起Shift键 - 2 160)" >moves.txt
printf 'mouse:%s,keyboard:' "$(row 鼠标静止 - 77 88)" | tr -d '\r' >lf.txt
iconv -f UTF-8 -t GB18030 moves.txt >moves-cp936.txt
printf 'no markers here\n' >plain.txt
"$vorlen" encode --utf8 moves.txt >moves.qscr
cp moves.qscr 脚本.qscr
printf 'not a script' >broken.qscr
# Pictures for find-picture: Xvfb's screen is black, and no window covers it.
# The four little-endian bytes of a number, as printf escapes.
le32() { printf '\\x%02x' $(($1 & 255)) $(($1 >> 8 & 255)) $(($1 >> 16 & 255)) $(($1 >> 24 & 255)); }
# A 24-bit BMP of one grey level: FILE WIDTH HEIGHT LEVEL.
bmp() {
    local width=$2 height=$3 level row_bytes size
    level=$(printf '\\x%02x' "$4")
    row_bytes=$(((width * 3 + 3) / 4 * 4))
    size=$((row_bytes * height))
    local row=""
    for _ in $(seq 1 $((width * 3))); do row+=$level; done
    for _ in $(seq 1 $((row_bytes - width * 3))); do row+='\x00'; done
    {
        printf "BM$(le32 $((54 + size)))$(le32 0)$(le32 54)"
        printf "$(le32 40)$(le32 "$width")$(le32 "$height")"'\x01\x00\x18\x00'"$(le32 0)"
        printf "$(le32 "$size")$(le32 2835)$(le32 2835)$(le32 0)$(le32 0)"
        for _ in $(seq 1 "$height"); do printf "$row"; done
    } >"$1"
}
bmp black.bmp 6 5 0
bmp white.bmp 6 5 255

# name | standard input | arguments
cases=$(cat <<'TABLE'
help                  | -             | --help
unknown-verb          | -             | frobnicate
unknown-option        | -             | --frobnicate
encode-file           | -             | encode moves.txt --utf8
encode-stdin          | moves.txt     | encode - --utf8
encode-stdin-default  | moves.txt     | encode
encode-lf-lines       | -             | encode lf.txt --utf8
encode-cp936          | moves-cp936.txt | encode - --cp936
encode-no-script      | plain.txt     | encode --utf8
encode-missing        | -             | encode missing.txt
encode-two-files      | -             | encode moves.txt lf.txt
decode-utf8           | -             | decode moves.qscr --utf8
decode-cp936          | -             | decode moves.qscr --cp936
decode-no-file        | -             | decode
decode-missing        | -             | decode missing.qscr
decode-broken         | -             | decode broken.qscr
decode-chinese-name   | -             | decode 脚本.qscr --utf8
decode-chinese-missing | -            | decode 缺少.qscr
play                  | -             | play moves.qscr
play-fast             | -             | play moves.qscr --speed 4
play-bad-speed        | -             | play moves.qscr --speed 0
play-missing          | -             | play missing.qscr
play-no-file          | -             | play
record-no-file        | -             | record
record-extra          | -             | record a.qscr b.qscr
record-stop-f1        | -             | record recorded.qscr
record-all-input      | -             | record recorded.qscr --all
find-black            | -             | find-picture black.bmp
find-black-region     | -             | find-picture black.bmp --region 40,50,200,200
find-white            | -             | find-picture white.bmp --sim 1
find-white-gone       | -             | find-picture white.bmp --wait 0.3 --gone
find-white-wait       | -             | find-picture white.bmp --wait 0.3
find-bad-sim          | -             | find-picture black.bmp --sim 2
find-missing          | -             | find-picture missing.bmp
TABLE
)

# Wine passes other X clients' input (xdotool's) to its programs' hooks and hotkeys only in its
# virtual desktop: the recording cases run in one as large as the screen, at its top left.
wine_desktop() {
    if [ "$1" = on ]; then
        on_wine reg add 'HKCU\Software\Wine\Explorer\Desktops' /v Default /d "$(screen_size)" /f
        on_wine reg add 'HKCU\Software\Wine\Explorer' /v Desktop /d Default /f
    else
        on_wine reg delete 'HKCU\Software\Wine\Explorer' /v Desktop /f
    fi >/dev/null 2>&1 || fail "cannot switch Wine's virtual desktop $1"
}
screen_size() { xdpyinfo | awk '/dimensions:/ {print $2}'; }

# What a recording holds, without its times.
recorded_rows() {
    [ -f recorded.qscr ] || return 0
    "$vorlen" decode recorded.qscr --utf8 | sed -E 's/time1=[^,]*,time2=[^,]*,//g'
}

# Records until F1, with the given input (xdotool commands, one per line) made meanwhile.
record_until_f1() {
    local out=$1 input=$2
    shift 2
    "$@" </dev/null >"$out.out" 2>"$out.err" &
    local recorder=$!
    for _ in $(seq 1 600); do
        grep -q "recording;" "$out.err" 2>/dev/null && break
        sleep 0.1
    done
    sleep 0.5
    while read -r action; do
        [ -z "$action" ] && continue
        # shellcheck disable=SC2086 # an xdotool command and its words
        xdotool $action
        sleep 0.3
    done <<<"$input"
    xdotool key F1
    wait_exit "$recorder" 60
    [ "$code" = timeout ] && kill "$recorder" 2>/dev/null
    return 0
}

# Runs one case with the given runner ("linux" or "windows"), leaving SIDE.out, SIDE.err,
# SIDE.code, SIDE.pointer and SIDE.rows (what a recording saved) in the case's folder.
run_case() {
    local side=$1 name=$2 input=$3
    shift 3
    local out="$work/$name/$side"
    local command=("$vorlen" "$@")
    [ "$side" = windows ] && command=(on_wine "$vorlen_exe" "$@")
    [ "$input" = - ] && input=/dev/null
    xdotool mousemove 1 1
    rm -f recorded.qscr
    code=0
    case "$name" in
    record-stop-f1 | record-all-input)
        local actions=""
        [ "$name" = record-all-input ] &&
            actions=$'mousemove 100 100\nmousemove 200 150\nclick 1\nkey a'
        [ "$side" = windows ] && wine_desktop on
        record_until_f1 "$out" "$actions" "${command[@]}"
        [ "$side" = windows ] && wine_desktop off
        ;;
    *)
        "${command[@]}" <"$input" >"$out.out" 2>"$out.err" || code=$?
        ;;
    esac
    echo "$code" >"$out.code"
    xdotool getmouselocation | cut -d' ' -f1,2 >"$out.pointer"
    recorded_rows >"$out.rows" || echo "(the recording does not decode)" >"$out.rows"
    # The console's line ends; the clock in log lines.
    sed -i -E 's/\r$//; s/\b[0-9]{1,2}:[0-9]{1,2}:[0-9]{1,2}\b/H:M:S/g' "$out.err"
    # Under load Wine has tripped an assertion of the host's loader as a process exited; that
    # line is Wine's, not the program's.
    [ "$side" = windows ] && sed -i '/^Inconsistency detected by ld\.so: /d' "$out.err"
    case "$name" in
    play*) sed -i -E 's/\b[0-9]{1,2}:[0-9]{1,2}:[0-9]{1,2}\b/H:M:S/g' "$out.out" ;;
    esac
    return 0
}

failures=0
passed=0
while IFS='|' read -r name input arguments; do
    name=$(echo $name)
    input=$(echo $input)
    [[ "$name" =~ $only ]] || continue
    mkdir -p "$work/$name"
    # shellcheck disable=SC2086 # the arguments are words without blanks
    run_case linux "$name" "$input" $arguments
    # shellcheck disable=SC2086
    run_case windows "$name" "$input" $arguments
    different=""
    for part in code out err pointer rows; do
        cmp -s "$work/$name/linux.$part" "$work/$name/windows.$part" || different+=" $part"
    done
    # Two runs that failed alike prove nothing: the Linux side must have ended, and a recording
    # of input must hold rows.
    vain=""
    [ "$(cat "$work/$name/linux.code")" = timeout ] && vain="the Linux program did not end"
    [ "$name" = record-all-input ] && [ ! -s "$work/$name/linux.rows" ] && vain="nothing recorded"
    if [ -n "$vain" ]; then
        failures=$((failures + 1))
        echo "FAIL: $name ($arguments): $vain"
    elif [ -n "$different" ]; then
        failures=$((failures + 1))
        echo "FAIL: $name ($arguments): differs in$different"
        for part in $different; do
            echo "  linux $part:"
            head -c 600 "$work/$name/linux.$part" | cat -A | sed 's/^/    /'
            echo "  windows $part:"
            head -c 600 "$work/$name/windows.$part" | cat -A | sed 's/^/    /'
        done
    else
        passed=$((passed + 1))
        echo "ok: $name (exit $(cat "$work/$name/linux.code"))"
        if [ -s "$work/$name/linux.rows" ]; then
            sed 's/^/    recorded: /' "$work/$name/linux.rows"
            echo
        fi
    fi
done <<<"$cases"
echo "$passed passed, $failures failed"
[ "$failures" = 0 ]
