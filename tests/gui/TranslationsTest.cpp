/*
 * Installs each language in turn and compares the list menu's captions and the core's messages
 * with the exact texts expected. Every round makes its own Translations object and calls install()
 * before a caption or message is produced. Entries are looked up by ids that are the same in both
 * languages.
 */
#include "gui/Translations.h"
#include "editor/ListContextMenu.h"
#include "messages/MessageText.h"

#include <gtest/gtest.h>

namespace vorlen {
namespace {

// Gives the captions in menu order. A separator is an action too and adds an empty text, so it
// keeps its place in the list.
QStringList entryTexts(const QMenu& menu)
{
    QStringList texts;
    for (const QAction* action : menu.actions())
        texts << action->text();
    return texts;
}

// The same menu built under each language: Chinese gives the captions as they are, English
// its own texts; the ids the tests and the code find entries by stay the same.
TEST(Translations, EachLanguageGivesItsCaptionsAndTheIdsStay)
{
    // texts is the whole menu from top to bottom; kind is the caption of the "left" entry in the
    // submenu of kinds.
    struct Case {
        Language language;
        QStringList texts;
        QString kind;
    };
    // The empty QString() between clear and undo is the entry without a caption. The part after a
    // tab is the shortcut, which Qt sets in a column of its own; it does not change with the
    // language.
    const Case cases[] = {
        {Language::Chinese,
         {QStringLiteral("演示该项\tCtrl+X"), QStringLiteral("置入策略"),
          QStringLiteral("移除策略"), QStringLiteral("删除\tDel"), QStringLiteral("只看"),
          QStringLiteral("标记该项\tF7"), QStringLiteral("取消标记\tF8"), QStringLiteral("过滤"),
          QStringLiteral("清空\tCtrl+Q"), QString(), QStringLiteral("撤销\tCtrl+Z"),
          QStringLiteral("重做\tCtrl+Shift+Z")},
         QStringLiteral("鼠标左键")},
        {Language::English,
         {QStringLiteral("Play this row\tCtrl+X"), QStringLiteral("Put policy into row"),
          QStringLiteral("Remove policy"), QStringLiteral("Delete\tDel"),
          QStringLiteral("Show only"), QStringLiteral("Mark row\tF7"),
          QStringLiteral("Unmark row\tF8"), QStringLiteral("Filter out"),
          QStringLiteral("Clear\tCtrl+Q"), QString(), QStringLiteral("Undo\tCtrl+Z"),
          QStringLiteral("Redo\tCtrl+Shift+Z")},
         QStringLiteral("Left button")},
    };
    for (const Case& c : cases) {
        Translations translations;
        ASSERT_TRUE(translations.install(c.language)) << "built in under :/i18n";
        // Built after install(), so that its captions come out in the chosen language.
        ListContextMenu menu(ListKind::Mouse, {});
        EXPECT_EQ(entryTexts(menu), c.texts);
        // The pointer checks are ASSERTs because the text is read through the result of such a
        // lookup below.
        ASSERT_NE(menu.entry("deleteRow"), nullptr);
        ASSERT_NE(menu.entry("left", menu.kindMenu(true)), nullptr);
        EXPECT_EQ(menu.entry("left", menu.kindMenu(true))->text(), c.kind);
    }
}

// The core's messages as the window shows them: the same text as ever under Chinese, the
// English words under English, reasons included.
TEST(Translations, CoreMessagesAreShownInTheChosenLanguage)
{
    // A message carries a kind and values, not finished sentences, and messageText() joins them:
    // number 65 and clock "1:2:3" become "Could not replay a key (virtual key 65) 1:2:3".
    CoreMessage started(MessageKind::DemoStarted);
    started.clock = "1:2:3";
    CoreMessage key(MessageKind::KeyNotInjected);
    key.number = 65;
    key.clock = "1:2:3";
    CoreMessage refused = CoreMessage::about(MessageKind::OpenRefused, "/s/a.qscr");
    // The reason is a value as well, so it can be worded in the chosen language together with the
    // message around it.
    refused.reason = FileRefusal::RunStartedMeanwhile;
    CoreMessage waited = CoreMessage::about(MessageKind::WaitForPictureToVanish, "a.bmp");
    waited.waitedSeconds = 4;
    // The order must match the order of the texts in both cases below, since the lists are
    // compared entry by entry.
    const CoreMessage messages[] = {started, key, refused, waited,
                                    CoreMessage(MessageKind::WaylandSession)};
    const struct {
        Language language;
        QStringList texts;
    } cases[] = {
        {Language::Chinese,
         {QStringLiteral("开始演示 1:2:3"), QStringLiteral("无法模拟按键(虚拟键码 65) 1:2:3"),
          QStringLiteral("打开失败：读取期间开始了演示或录制，未打开 /s/a.qscr"),
          QStringLiteral("等待图片消失：a.bmp 已等 4 秒"),
          QStringLiteral("这是Wayland会话：只能录制和演示X11窗口(XWayland)的输入，Wayland"
                         "窗口收不到也录不到")}},
        {Language::English,
         {QStringLiteral("Replay started 1:2:3"),
          QStringLiteral("Could not replay a key (virtual key 65) 1:2:3"),
          QStringLiteral("Open failed: a replay or a recording started while it was read, not "
                         "opened: /s/a.qscr"),
          QStringLiteral("Waiting for the picture to vanish: a.bmp, waited 4 s"),
          QStringLiteral("This is a Wayland session: only input to X11 windows (XWayland) can "
                         "be recorded and replayed; Wayland windows neither receive nor give "
                         "it")}},
    };
    // auto is needed because the struct of the cases has no name. The messages were made once,
    // before either language was installed, so the wording has to be chosen when messageText() is
    // called.
    for (const auto& c : cases) {
        Translations translations;
        ASSERT_TRUE(translations.install(c.language));
        QStringList shown;
        for (const CoreMessage& m : messages)
            shown << messageText(m);
        EXPECT_EQ(shown, c.texts);
    }
}

} // namespace
} // namespace vorlen
