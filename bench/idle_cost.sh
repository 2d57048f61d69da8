#!/usr/bin/env bash
# What the idle window costs: starts it in a throwaway Xvfb, lets it settle, then reports over
# SECONDS (default 10) the CPU time of the process and the context switches (voluntary and
# not) of each of its threads, from /proc. Nothing records or plays meanwhile.
# Usage: bench/idle_cost.sh VORLEN [SECONDS]
set -euo pipefail
if [ -z "${DISPLAY_FOR_IDLE:-}" ]; then
    here=$(cd "$(dirname "$0")" && pwd)
    exec env DISPLAY_FOR_IDLE=1 "$here/../tests/e2e/with-xvfb.sh" "$0" "$@"
fi
vorlen=$1
seconds=${2:-10}
home=$(mktemp -d)
export HOME=$home XDG_RUNTIME_DIR=$home
"$vorlen" &
pid=$!
trap 'kill $pid 2>/dev/null || true; wait $pid 2>/dev/null || true; rm -rf "$home"' EXIT
timeout 20 xdotool search --sync --name '脚本模拟' >/dev/null
sleep 2

ticks=$(getconf CLK_TCK)
cpu() { awk '{print $14 + $15}' "/proc/$pid/stat"; }
# One line per thread: id, context switches so far, name.
switches() {
    for task in /proc/$pid/task/*; do
        printf '%s %s %s\n' "${task##*/}" \
            "$(awk '/ctxt_switches/{s += $2} END{print s}' "$task/status")" "$(cat "$task/comm")"
    done
}
cpu_before=$(cpu)
switches >"$home/before"
sleep "$seconds"
cpu_after=$(cpu)
switches >"$home/after"

echo "over ${seconds} s: CPU $(((cpu_after - cpu_before) * 1000 / ticks)) ms"
echo "thread wake-ups (voluntary + involuntary context switches):"
awk 'NR == FNR {before[$1] = $2; next}
     {name = $3; for (i = 4; i <= NF; ++i) name = name " " $i
      printf "  %-16s %6d\n", name, $2 - before[$1]; total += $2 - before[$1]}
     END {printf "  %-16s %6d\n", "all threads", total}' "$home/before" "$home/after"
