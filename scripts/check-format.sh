#!/usr/bin/env bash
# Fails, naming the files, when a tracked C++ file differs from what clang-format makes of it.
set -euo pipefail
cd "$(dirname "$0")/.."

mapfile -t files < <(git ls-files -- '*.cpp' '*.h')
# Outside a git checkout the list is empty, and clang-format would read stdin and pass.
if [ ${#files[@]} -eq 0 ]; then
    echo "format: no tracked C++ files found (is this a git checkout?)" >&2
    exit 1
fi
# One clang-format for all the files: it names each place that would change.
report=$(clang-format --dry-run --Werror "${files[@]}" 2>&1) && status=0 || status=$?
if [ "$status" -ne 0 ]; then
    unformatted=$(grep -o '^[^:]*:[0-9]*:[0-9]*: error: code should be clang-formatted' \
        <<<"$report" | cut -d: -f1 | sort -u || true)
    if [ -z "$unformatted" ]; then
        # No file to name: clang-format missing, a style file it cannot read, and the like.
        echo "$report" >&2
        exit 1
    fi
    echo "not formatted (run clang-format -i on them):" >&2
    sed 's/^/  /' <<<"$unformatted" >&2
    # Anything else clang-format said about a file (one it cannot read, say).
    grep -v ': error: code should be clang-formatted' <<<"$report" | grep ': error' >&2 || true
    exit 1
fi
echo "format: ${#files[@]} files checked"
