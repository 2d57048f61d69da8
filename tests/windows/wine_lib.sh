# Sourced by the Windows program's tests, which set `case_name`, `wine` (WINE64) and
# `wineserver` first: the end-to-end helpers, a throwaway Wine prefix (so no settings or
# recovery file of an earlier run counts) and `on_wine` to run a Windows program in it through
# tests/win32/run-under-wine.sh.
source "$(dirname "${BASH_SOURCE[0]}")/../e2e/e2e_lib.sh"
run_under_wine="$(cd "$(dirname "${BASH_SOURCE[0]}")/../win32" && pwd)/run-under-wine.sh"
prefix="$home/wineprefix"

on_wine() {
    "$run_under_wine" "$wine" "$wineserver" "$prefix" "$@"
}

# Makes the prefix before anything is measured (about 15 s).
on_wine cmd /c exit 0 >/dev/null 2>&1 || fail "cannot make a Wine prefix"
