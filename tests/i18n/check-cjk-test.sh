#!/usr/bin/env bash
# The CJK check against planted files: each case is a file, one line, and whether the check
# must pass on a tree that holds only it.
set -uo pipefail
check="$(cd "$(dirname "$0")" && pwd)/check-cjk.sh"
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
failures=0
expect() { # WANT(pass|fail) FILE LINE
    rm -rf "$tree/src"
    mkdir -p "$(dirname "$tree/$2")"
    printf '%s\n' "$3" >"$tree/$2"
    if bash "$check" "$tree" 2>/dev/null; then got=pass; else got=fail; fi
    if [ "$got" != "$1" ]; then
        echo "expected $1, got $got: $2: $3" >&2
        failures=$((failures + 1))
    fi
}
expect fail src/playback/Planted.cpp '    state.window.appendLog("演示中");'
expect fail src/app/Planted.h 'constexpr const char* kTip = "小提示：";'
expect fail src/playback/Planted.cpp '    log(std::string("a") + "已中断演示 " + clockText());'
expect pass src/playback/Planted.cpp '    // "演示中" is logged by the front end'
expect pass src/app/Planted.cpp '    {Kind::Demo, QT_TRANSLATE_NOOP("CoreMessage", "演示中")},'
expect pass src/lab/core/Planted.cpp '    p.drawText(r, QCoreApplication::translate("Art", "完成"));'
expect pass src/app/Planted.cpp '    QFont font(QStringLiteral("微软雅黑"));'
expect pass src/cli/Planted.cpp '    std::fputs("设置 > 热键设置", stdout);'
expect fail src/gui/Planted.cpp '    appendLog("录制不可用：");'
expect fail src/editor/Planted.cpp '    record(QStringLiteral("删除"), work);'
expect pass src/editor/Planted.cpp '    record(tr("删除"), work);'
expect fail src/playback/ui/Planted.cpp '    box->setSuffix(QStringLiteral(" 遍"));'
expect pass src/app/RowFormat.h 'inline constexpr std::string_view kPress = "按下";'
expect pass src/playback/Planted.cpp '    appendLog(CoreMessage::stamped(MessageKind::DemoStarted));'
expect fail src/gui/Planted.cpp '    box.addButton(QStringLiteral("恢复"), role);'
expect pass src/gui/Planted.cpp '    box.addButton(tr("恢复"), role);'
expect pass src/gui/SettingsMenu.cpp '        {Language::Chinese, QStringLiteral("中文")},'
expect fail src/gui/Planted.cpp '        {Language::Chinese, QStringLiteral("中文")},'
# A literal continued on the next line belongs to the call it starts in.
expect fail src/playback/Planted.cpp $'    state.window.appendLog(\n        "未选择任何监视类型");'
expect fail src/playback/Planted.cpp $'    state.window.appendLog("a"\n                           "录制中");'
expect pass src/gui/Planted.cpp $'    note(tr("第一行\\n"\n            "第二行"));'
expect pass src/app/Planted.cpp $'    {Kind::Tip, QT_TRANSLATE_NOOP("CoreMessage",\n                                  "小提示")},'
exit $((failures > 0))
