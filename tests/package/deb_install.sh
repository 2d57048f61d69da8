#!/usr/bin/env bash
# Packs the built program as a .deb, checks what it holds and depends on, unpacks it into a
# throwaway root and runs the installed program from there: --version, an encode and decode
# round trip, and (under with-xvfb.sh) the window.
# Usage: deb_install.sh BUILD_DIR VERSION
set -euo pipefail
build_dir=$1 version=$2
case_name=deb-install
work=$(mktemp -d)
export HOME=$work/home XDG_RUNTIME_DIR=$work/home
mkdir -p "$HOME"
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work" 2>/dev/null || true' EXIT
fail() { echo "FAIL: $case_name: $*" >&2; exit 1; }

cpack --config "$build_dir/CPackConfig.cmake" -G DEB -B "$work/out" >"$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log" >&2; fail "cpack failed"; }
deb=$work/out/vorlen_${version}_$(dpkg --print-architecture).deb
[ -f "$deb" ] || fail "no $deb; cpack made: $(ls "$work/out")"

contents=$(dpkg-deb -c "$deb")
for file in usr/bin/vorlen usr/libexec/vorlen/vorlen-window usr/libexec/vorlen/vorlen-picture-decoder.so \
    usr/libexec/vorlen/vorlen-guard \
    usr/share/applications/org.vorlen.Vorlen.desktop \
    usr/share/metainfo/org.vorlen.Vorlen.metainfo.xml usr/share/icons/hicolor/scalable/apps/vorlen.svg \
    usr/share/man/man1/vorlen.1.gz usr/share/bash-completion/completions/vorlen; do
    grep -q " \./$file\$" <<<"$contents" || fail "the package lacks /$file"
done

# Every library the program links is a dependency, and every dependency is a package this
# Debian has (it is installed here, since the program was built and runs here).
depends=$(dpkg-deb -f "$deb" Depends)
read -ra depended <<<"$(sed 's/([^)]*)//g; s/[|,]/ /g' <<<"$depends")"
for package in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libx11-6 libxtst6 libxi6 \
    libgif7 fonts-wqy-microhei; do
    [[ " ${depended[*]} " == *" $package "* ]] || fail "Depends lacks $package: $depends"
done
for package in "${depended[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
        fail "dependency $package is not an installed Debian package"
done

root=$work/root
dpkg -x "$deb" "$root"
vorlen=$root/usr/bin/vorlen
unset LD_LIBRARY_PATH
missing=$(ldd "$vorlen" "$root"/usr/libexec/vorlen/* | grep "not found" || true)
[ -z "$missing" ] || fail "unresolved libraries: $missing"
[ "$("$vorlen" --version)" = "vorlen $version" ] || fail "--version printed $("$vorlen" --version)"

text='mouse:type=鼠标静止,time1=10,time2=1,x=5,y=6,dy=-1,policy=\\,keyboard:'
printf '%s' "$text" | "$vorlen" encode --utf8 >"$work/a.qscr" || fail "encode failed"
decoded=$("$vorlen" decode --utf8 "$work/a.qscr") || fail "decode failed"
[ "$decoded" = "$text" ] || fail "decode gave back: $decoded"

if [ -n "${DISPLAY:-}" ]; then
    # A 1x1 magenta BMP, which the empty screen does not hold: the decoder module loads from
    # the installed companion folder and the search runs.
    zeros24='\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0'
    printf "BM\x3a\0\0\0\0\0\0\0\x36\0\0\0\x28\0\0\0\x01\0\0\0\x01\0\0\0\x01\0\x18\0${zeros24}\xff\0\xff\0" \
        >"$work/absent.bmp"
    found=$("$vorlen" find-picture "$work/absent.bmp" 2>&1) && code=0 || code=$?
    [ "$code:$found" = "1:-1 -1" ] || fail "find-picture ended with $code: $found"
    "$vorlen" &
    program=$!
    window=
    for _ in $(seq 1 200); do
        window=$(xdotool search --name '脚本模拟' 2>/dev/null | head -n1) && [ -n "$window" ] && break
        sleep 0.05
    done
    [ -n "$window" ] || fail "the installed program showed no window"
    # Its held-input guard is the installed companion program.
    guard_program=
    for stat in /proc/[0-9]*/stat; do
        read -r pid comm _ ppid _ <"$stat" 2>/dev/null || continue
        [ "$ppid" = "$program" ] && [ "$comm" = "(vorlen-guard)" ] &&
            guard_program=$(readlink "/proc/$pid/exe")
    done
    [ "$guard_program" = "$root/usr/libexec/vorlen/vorlen-guard" ] ||
        fail "the window's guard runs '$guard_program'"
    kill "$program"
fi
echo "PASS: $case_name"
