# Sourced by the set-up: generates the locales the language tests start the program in
# (zh_CN.UTF-8, en_US.UTF-8), once; a program started in a locale that is not generated runs
# in "C" and its window titles come out mangled.
generate_test_locales() {
    local wanted=("zh_CN.UTF-8 UTF-8" "en_US.UTF-8 UTF-8") missing=() line
    for line in "${wanted[@]}"; do
        locale -a 2>/dev/null | grep -qix "$(echo "${line%% *}" | sed 's/UTF-8/utf8/')" || missing+=("$line")
    done
    [ ${#missing[@]} -gt 0 ] || return 0
    install_missing_packages locales
    local sudo_cmd=""
    [ "$(id -u)" -eq 0 ] || sudo_cmd="sudo"
    for line in "${missing[@]}"; do
        grep -qx "$line" /etc/locale.gen 2>/dev/null || echo "$line" | $sudo_cmd tee -a /etc/locale.gen >/dev/null
    done
    $sudo_cmd locale-gen >/dev/null
}
