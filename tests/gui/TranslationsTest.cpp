#include "gui/Translations.h"
#include "editor/ListContextMenu.h"

#include <gtest/gtest.h>

namespace vorlen {
namespace {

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
    struct Case {
        Language language;
        QStringList texts;
        QString kind;
    };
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
        ListContextMenu menu(ListKind::Mouse, {});
        EXPECT_EQ(entryTexts(menu), c.texts);
        ASSERT_NE(menu.entry("deleteRow"), nullptr);
        ASSERT_NE(menu.entry("left", menu.kindMenu(true)), nullptr);
        EXPECT_EQ(menu.entry("left", menu.kindMenu(true))->text(), c.kind);
    }
}

} // namespace
} // namespace vorlen
