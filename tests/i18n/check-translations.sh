#!/usr/bin/env bash
# Every message of vorlen_zh_CN.ts must be translated to its own source text (the captions as
# they are); every message of vorlen_en.ts must have a finished English text of its own.
# Names each message that is not so and exits 1.
set -euo pipefail
dir="$(cd "$(dirname "$0")/../../translations" && pwd)"
check() { # FILE SAME(1: translation equals source)
    awk -v file="$1" -v same="$2" '
        /<name>/ { gsub(/.*<name>|<\/name>.*/, ""); context = $0 }
        /<source>/ { source = $0; gsub(/.*<source>|<\/source>.*/, "", source) }
        /<translation/ {
            text = $0; unfinished = (text ~ /type="unfinished"/)
            gsub(/.*<translation[^>]*>|<\/translation>.*/, "", text)
            if (text ~ /<translation/) text = ""
            if (unfinished || text == "" || (same && text != source) || (!same && text == source)) {
                printf "%s: %s: %s -> %s\n", file, context, source, text; bad = 1
            }
        }
        END { exit bad }' "$dir/$1"
}
status=0
check vorlen_zh_CN.ts 1 || status=1
check vorlen_en.ts 0 || status=1
exit $status
