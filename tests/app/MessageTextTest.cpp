/*
 * Checks the texts that messageTextUtf8 builds from a CoreMessage. A small factory fills the
 * fields that most kinds draw on, and the cases that need a reason or a waited time set those by
 * hand before whole strings are compared. The second test walks the kinds by number and looks only
 * for empty texts and unfilled markers, so it also reaches kinds the table leaves out.
 */
#include "messages/MessageText.h"
#include "app/CoreMessage.h"

#include <gtest/gtest.h>

namespace vorlen {
namespace {

// Leaves reason and waitedSeconds as CoreMessage starts them, so a case whose text depends on
// either must set it on the returned message.
CoreMessage message(MessageKind kind, std::string subject, long long number, std::string clock)
{
    CoreMessage m(kind);
    m.subject = std::move(subject);
    m.number = number;
    m.clock = std::move(clock);
    return m;
}

// With no translation installed (as the command line runs) each kind gives the source text
// the log and the scripts reading it have always seen, its arguments in their places.
TEST(MessageText, KindsGiveTheirSourceTextsWithTheirArguments)
{
    CoreMessage refusedMeanwhile = message(MessageKind::OpenRefused, "/s/a.qscr", 0, "");
    refusedMeanwhile.reason = FileRefusal::RunStartedMeanwhile;
    CoreMessage notScript = message(MessageKind::OpenRefused, "/s/n.txt", 0, "");
    notScript.reason = FileRefusal::NotAScript;
    CoreMessage pictureWait = message(MessageKind::WaitForPictureToAppear, "a.bmp", 0, "");
    pictureWait.waitedSeconds = 3;
    CoreMessage rowWait = message(MessageKind::WaitForKeyboardListRow, "", 12, "");
    // Zero must still be printed: the expected text ends in 已等 0 秒 and does not drop the number.
    rowWait.waitedSeconds = 0;
    const struct {
        CoreMessage message;
        const char* text;
    } cases[] = {
        {message(MessageKind::DemoStarted, "", 0, "1:2:3"), "开始演示 1:2:3"},
        {message(MessageKind::Recording, "", 0, ""), "录制中"},
        {message(MessageKind::KeyNotInjected, "", 65, "1:2:3"), "无法模拟按键(虚拟键码 65) 1:2:3"},
        {message(MessageKind::OwnHotkeyWithheld, "", 112, "0:0:9"),
         "未模拟本程序的热键(虚拟键码 112) 0:0:9"},
        {message(MessageKind::ForeignKeyScript, "/s/a.qscr", 3, ""),
         "该脚本由另一密钥写成(移位3)，已按其读出：/s/a.qscr"},
        {message(MessageKind::OpenRefused, "cannot open /x: No such file", 0, ""),
         "打开失败：cannot open /x: No such file"},
        {refusedMeanwhile, "打开失败：读取期间开始了演示或录制，未打开 /s/a.qscr"},
        {notScript, "打开失败：/s/n.txt 不是脚本(没有鼠标和键盘两部分)"},
        {pictureWait, "等待图片出现：a.bmp 已等 3 秒"},
        {rowWait, "等待键盘列表到第 12 行 已等 0 秒"},
        {message(MessageKind::FilterLoaded, "鼠标移动轨迹", 0, "9:8:7"),
         "数据 鼠标移动轨迹 加载完毕！9:8:7"},
        {message(MessageKind::KeysPassed, "", 42, ""), "已捕获放行：42"},
        {message(MessageKind::ReleaseGuardOff, "no XTEST", 0, ""),
         "松开保护未启动(no XTEST)：本程序在演示中被强行结束时，按下的键和鼠标键会保持按下"},
        // Markers inside an argument are the argument's own, never filled again.
        {message(MessageKind::CaptureUnavailable, "100%1 %2 broken", 0, ""),
         "录制不可用：100%1 %2 broken"},
        {CoreMessage(std::string("/home/u/50%1.qscr")), "/home/u/50%1.qscr"},
        {CoreMessage(), ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(messageTextUtf8(c.message), c.text);
}

TEST(MessageText, EveryKindFillsAllItsMarkers)
{
    // The walk ends at WaylandSession, so a kind numbered after it is not visited until this bound
    // moves. The cast relies on the values running from 0 without gaps.
    for (int k = 0; k <= static_cast<int>(MessageKind::WaylandSession); ++k) {
        // No argument holds a percent sign, so a '%' in the result can only be a marker that was
        // not filled.
        CoreMessage m = message(static_cast<MessageKind>(k), "s", 1, "c");
        m.waitedSeconds = 2;
        const std::string text = messageTextUtf8(m);
        EXPECT_FALSE(text.empty()) << k;
        EXPECT_EQ(text.find('%'), std::string::npos) << k << ": " << text;
    }
}

} // namespace
} // namespace vorlen
