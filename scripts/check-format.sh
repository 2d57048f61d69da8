#!/usr/bin/env bash
# Fails, naming the files, when a tracked C++ file differs from what clang-format makes of it.
set -euo pipefail
cd "$(dirname "$0")/.."

mapfile -t files < <(git ls-files -- '*.cpp' '*.h')
# One clang-format for all the files: it names each place that would change.
report=$(clang-format --dry-run --Werror "${files[@]}" 2>&1) && status=0 || status=$?
if [ "$status" -ne 0 ]; then
    echo "not formatted (run clang-format -i on them):" >&2
    grep -o '^[^:]*:[0-9]*:[0-9]*: error' <<<"$report" | cut -d: -f1 | sort -u | sed 's/^/  /' >&2
    # Anything else clang-format said (a missing style file, a file it cannot read).
    grep -v ': error: code should be clang-formatted' <<<"$report" | grep -v '^ ' | grep ': error' >&2 || true
    exit 1
fi
echo "format: ${#files[@]} files checked"
