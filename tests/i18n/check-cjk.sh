#!/usr/bin/env bash
# Fails on a CJK string literal in the core. Shown texts belong to the front ends (marked for
# translation there) and to translations/; the core keeps only the stored tokens of scripts
# and settings, which never change with the language. Comments are not code and are skipped,
# and so are font family names, which are names, not texts. A literal continued on the next
# lines counts as part of the line it starts on.
# With a folder argument, checks that tree instead of the project's (the check's own test).
set -euo pipefail
root="${1:-$(dirname "$0")/../..}"
cd "$root"
# The command line's own texts, and the files whose literals are stored tokens or their
# readers' names.
allowed='^src/(cli|messages|chrome)/|^src/lab/[A-Za-z]+\.(cpp|h):|^src/app/(RowFormat|SettingsStore)\.h:|^src/recorder/KeyNames\.cpp:'
# Widget code whose texts must all go through tr(), and the language menu's own names.
translated='^src/(gui/|editor/[A-Za-z]+\.(cpp|h)|recorder/ui/|playback/ui/)'
languageNames='^src/gui/SettingsMenu\.cpp:[0-9]+:\s*\{Language::\w+, QStringLiteral\("[^"]*"\)\},$'
# Each statement line with the string literals continued below it joined on.
joined() {
    find src -name '*.cpp' -o -name '*.h' | sort | while read -r file; do
        perl -ne '
            chomp;
            if (defined $held && /^\s*"/ && $held =~ /(?:"\)*|[(,])\s*$/) { $held .= " " . $_; next }
            print "$ARGV:$start:$held\n" if defined $held;
            ($held, $start) = ($_, $.);
            END { print "$ARGV:$start:$held\n" if defined $held }' "$file"
    done
}
hits=$(joined |
    grep -P '^[^:]*:[0-9]+:(?!\s*//)(?:[^"/]|"(?:[^"\\]|\\.)*")*"[^"]*[\x{3000}-\x{303f}\x{3400}-\x{9fff}\x{ff00}-\x{ffef}]' |
    grep -vP '^[^:]*:[0-9]+:.*(QT_TRANSLATE_NOOP|QT_TR_NOOP|::translate)\(' |
    grep -vP '^[^:]*:[0-9]+:.*\bQFont(\s+\w+|::insertSubstitution)?\(QStringLiteral\(' |
    grep -vP "^(?=$translated)[^:]*:[0-9]+:.*\btr\(" | grep -vP "$languageNames" |
    grep -vE "$allowed" || true)
if [ -n "$hits" ]; then
    echo "CJK literals outside the front ends, the stored tokens and the translations:" >&2
    printf '%s\n' "$hits" >&2
    exit 1
fi
