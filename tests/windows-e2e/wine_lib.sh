# Sourced by the Wine end-to-end cases (which set `case_name` first and pass their arguments,
# WINE64 WINESERVER PREFIX VORLEN_EXE TOOLS_DIR VORLEN): one Wine prefix of the build's own in which every program runs in one
# virtual desktop, the only mode in which other X clients' input (xdotool) reaches Wine's
# hooks and windows; bounded runs; the desktop's place on the X screen. Wine start-up is slow
# on a loaded machine, so every wait is generous and ends as soon as its condition holds.
wine=$1
wineserver=$2
prefix=$3
vorlen_exe=$4
tools=$5
vorlen=$6
export WINEPREFIX=$(realpath -m "$prefix") WINEARCH=win64 WINEDEBUG=-all
# No .NET or HTML runtime: their installers would ask for downloads and wait.
export WINEDLLOVERRIDES="mscoree,mshtml="
# Chinese texts, as the cases look for them (Wine passes the variable on).
export VORLEN_LANGUAGE=${VORLEN_LANGUAGE-zh_CN}
desktop=vorlen-e2e
desktop_size=1024x768

fail() { echo "FAIL: $case_name: $*" >&2; exit 1; }

# Runs a Windows program with a time limit of $1 seconds.
wine_run() {
    local limit=$1
    shift
    timeout -k 10 "$limit" "$wine" "$@"
}

# Makes the prefix on first use (kept for later runs) and puts every program of it into the
# virtual desktop; a crash prints its backtrace instead of opening a dialog.
wine_prepare() {
    if [ ! -f "$WINEPREFIX/system.reg" ]; then
        mkdir -p "$WINEPREFIX"
        wine_run 300 wineboot --init >/dev/null 2>&1 || { rm -rf "$WINEPREFIX"; fail "cannot make the Wine prefix"; }
    fi
    wine_run 120 reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f >/dev/null 2>&1 &&
        wine_run 120 reg add 'HKCU\Software\Wine\Explorer' /v Desktop /d "$desktop" /f >/dev/null 2>&1 &&
        wine_run 120 reg add 'HKCU\Software\Wine\Explorer\Desktops' /v "$desktop" /d "$desktop_size" /f >/dev/null 2>&1 ||
        fail "cannot configure the Wine prefix"
}

wine_stop() { "$wineserver" -k >/dev/null 2>&1 || true; }

# The desktop window's upper-left corner on the X screen: "X Y".
desktop_origin() {
    local window=
    for _ in $(seq 1 1200); do
        window=$(xdotool search --name "$desktop" 2>/dev/null | head -n1) && [ -n "$window" ] && break
        sleep 0.1
    done
    [ -n "$window" ] || fail "Wine's desktop window never appeared"
    xwininfo -id "$window" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4} END {print x, y}'
}

# Polls (up to $1 seconds) until the command after it succeeds.
wait_for() {
    local deadline=$((SECONDS + $1))
    shift
    while [ "$SECONDS" -lt "$deadline" ]; do
        "$@" && return 0
        sleep 0.1
    done
    "$@"
}

# The keys and buttons Wine's desktop holds down, as hex virtual-key codes ("none").
held_in_wine() { wine_run 120 "$tools/wine_witness.exe" held | tr -d '\r'; }

# Each case works in a throwaway folder and ends what it started, Wine's server included.
work=$(mktemp -d)
wine_finish() {
    kill $(jobs -p) 2>/dev/null || true
    wine_stop
    rm -rf "$work"
}
trap wine_finish EXIT
wine_prepare
