# Sourced by the scripts: the Debian packages each set-up needs, and the installer of those
# that are missing.

# Building and running the program: the compiler, Qt with its translation tools and Qt's own
# Chinese texts, the X11 libraries and the font the window asks for. ccache only makes rebuilds
# cheaper.
program_packages=(cmake ninja-build g++ pkg-config qt6-base-dev qt6-tools-dev qt6-l10n-tools
    qt6-translations-l10n libx11-dev libxtst-dev libxext-dev libxi-dev libxcb-shm0-dev
    libx11-xcb-dev libgif-dev
    fonts-wqy-microhei ccache)

# Everything the tests, benchmarks, fuzzers, the Debian package and the Windows cross build
# add to that: a throwaway X server with outside clients (xrandr splits it into monitors), a
# window manager, clang for the fuzzers, mingw-w64, Wine and NSIS for the Windows program, the
# package validators, and cnee (xnee), the player the replay benchmark compares against.
test_packages=(libgtest-dev libgmock-dev libbenchmark-dev xvfb xdotool x11-utils x11-xserver-utils
    xterm openbox clang libclang-rt-14-dev clang-format g++-mingw-w64-x86-64 wine wine64 nsis
    dpkg-dev make xz-utils file desktop-file-utils appstream xnee)

install_missing_packages() {
    local missing=() p
    for p in "$@"; do
        dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
    done
    [ ${#missing[@]} -gt 0 ] || return 0
    local sudo_cmd=""
    [ "$(id -u)" -eq 0 ] || sudo_cmd="sudo"
    $sudo_cmd apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y --no-install-recommends \
        -o DPkg::Lock::Timeout=600 "${missing[@]}"
}
