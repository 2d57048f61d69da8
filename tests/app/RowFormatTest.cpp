#include "app/RowFormat.h"

#include <gtest/gtest.h>

#include <string>

using namespace vorlen;

namespace {

// Every operation's cell names it again, and only the exact text does: a name typed without
// the middle press's trailing blank, or with a mark still on it, names nothing.
TEST(RowFormatTest, OperationNamesReadBackExactly)
{
    for (int i = 0; i < kOperationCount; ++i) {
        const auto operation = static_cast<MouseOperation>(i);
        EXPECT_EQ(operationOf(operationName(operation)), operation) << i;
        EXPECT_EQ(monitorFlagOf(operation), i);
    }
    EXPECT_EQ(operationName(MouseOperation::MiddlePress), "鼠标中键按下 ");
    EXPECT_EQ(operationOf("鼠标中键按下"), std::nullopt);
    EXPECT_EQ(operationOf("★鼠标静止"), std::nullopt);
    EXPECT_EQ(operationOf(""), std::nullopt);
}

TEST(RowFormatTest, PolicyKindIsTheDurationCellsFirstTwoBytes)
{
    struct Case {
        const char* cell;
        PolicyKind kind;
    };
    for (const Case& c : {Case{"PS/wait", PolicyKind::Picture}, Case{"PS", PolicyKind::Picture},
                          Case{"MKsync", PolicyKind::Sync}, Case{"P", PolicyKind::None},
                          Case{"ps/wait", PolicyKind::None}, Case{"120", PolicyKind::None},
                          Case{"", PolicyKind::None}, Case{" PS", PolicyKind::None}})
        EXPECT_EQ(policyKindOf(c.cell), c.kind) << c.cell;
}

TEST(RowFormatTest, KeyActionsAreOneAndTwo)
{
    EXPECT_EQ(keyActionOf(1), KeyAction::Press);
    EXPECT_EQ(keyActionOf(2), KeyAction::Release);
    for (int other : {0, 3, -1})
        EXPECT_EQ(keyActionOf(other), std::nullopt) << other;
}

} // namespace
