# Sourced by the scripts that build Windows libraries from Debian's own source packages.

# The folder that keeps what those scripts build, outside any source tree.
vorlen_cache_dir() {
    echo "${VORLEN_CACHE_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/vorlen}"
}

# The version of an installed Debian package, empty when it is not installed.
installed_version() {
    dpkg-query -W -f '${Version}' "$1" 2>/dev/null || true
}

# Downloads and unpacks (Debian patches applied) the source package PACKAGE=VERSION into
# WORK_DIR, through an apt configuration of its own that adds deb-src for the machine's own
# Debian archives: the system's apt setup stays as it is. With --download-only the source is
# only fetched (the caller unpacks the original tarball itself).
# Usage: fetch_debian_source [--download-only] PACKAGE=VERSION WORK_DIR
fetch_debian_source() {
    local download_only=()
    if [ "$1" = "--download-only" ]; then
        download_only=(--download-only)
        shift
    fi
    local package=$1 work=$2
    local apt_dir="$work/apt"
    mkdir -p "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial" "$apt_dir/sources"
    local list
    # Both ways of naming archives: deb822 files and one-line lists.
    for list in /etc/apt/sources.list.d/*.sources; do
        [ -f "$list" ] && sed 's/^Types:.*$/Types: deb-src/' "$list" >"$apt_dir/sources/$(basename "$list")"
    done
    for list in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
        [ -f "$list" ] && sed -n 's/^[[:space:]]*deb[[:space:]]/deb-src /p' "$list" \
            >"$apt_dir/sources/$(basename "$list")"
    done
    local apt_options=(-o Dir::Etc::sourcelist=- -o Dir::Etc::sourceparts="$apt_dir/sources"
        -o Dir::State::Lists="$apt_dir/lists" -o Dir::Cache="$apt_dir/cache"
        -o APT::Sandbox::User=root)
    apt-get "${apt_options[@]}" update -qq
    (cd "$work" && apt-get "${apt_options[@]}" source -qq "${download_only[@]}" "$package")
}
