/*
 * Builds the status bar and log texts about a followed window, both naming it through one helper.
 */
#include "PlaybackTexts.h"
#include "app/MainWindowState.h"

namespace vorlen {

namespace {

std::string windowName(const WindowMark& mark)
{
    // Class Edit with title Notes gives Edit "Notes"; an untitled window gives the class alone.
    return mark.title.empty() ? mark.windowClass : mark.windowClass + " \"" + mark.title + "\"";
}

} // namespace

std::string windowWaitText(const WindowMark& mark)
{
    return "等待窗口出现：" + windowName(mark);
}

std::string windowMissingText(const WindowMark& mark)
{
    return "未找到窗口 " + windowName(mark) + "，在录制位置演示 " + clockText();
}

} // namespace vorlen
