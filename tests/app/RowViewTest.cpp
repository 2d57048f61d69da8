/*
 * Checks how the text cells of a recorded row become typed values. Each rule in cellRule is first
 * tried alone on odd cells, then MouseRowView and KeyRowView are built from whole rows to see that
 * the columns go through the right rules. A cell that cannot be read gives a neutral value, such
 * as 0, nullopt or an empty list, and no error.
 */
#include "app/RowView.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using namespace vorlen;

namespace {

// Awkward cells: full-width digits, the row mark, the markers, a policy name, nothing.
TEST(RowViewTest, DurationRule)
{
    struct Case {
        const char* cell;
        int32_t ms;
        bool pending;
        bool noWait;
        PolicyKind policy;
    };
    // The number is read after leading blanks and up to the first character that does not belong
    // to it, so " 15ms" gives 15. The row mark is not skipped here: ★12 gives 0, unlike in the
    // operation and key action rules.
    const Case cases[] = {
        {"1234", 1234, false, false, PolicyKind::None},
        {" 15ms", 15, false, false, PolicyKind::None},
        {"１２３", 0, false, false, PolicyKind::None}, // the players read ASCII digits only
        {"★12", 0, false, false, PolicyKind::None},
        {"...", 0, true, false, PolicyKind::None},
        {"-", 0, false, true, PolicyKind::None},
        {"-5", -5, false, false, PolicyKind::None},
        {"PS…", 0, false, false, PolicyKind::Picture},
        {"PS/等图", 0, false, false, PolicyKind::Picture},
        {"MK/7", 0, false, false, PolicyKind::Sync},
        {"P", 0, false, false, PolicyKind::None},
        {"", 0, false, false, PolicyKind::None},
    };
    for (const Case& c : cases) {
        const DurationCell duration = cellRule::duration(c.cell);
        EXPECT_EQ(duration.ms, c.ms) << c.cell;
        EXPECT_EQ(duration.pending, c.pending) << c.cell;
        EXPECT_EQ(duration.noWait, c.noWait) << c.cell;
        EXPECT_EQ(duration.policy, c.policy) << c.cell;
    }
}

TEST(RowViewTest, OperationRule)
{
    // Leading row marks are dropped, one or two alike, and what remains must equal an operation
    // name exactly.
    const std::pair<const char*, std::optional<MouseOperation>> cases[] = {
        {"鼠标静止", MouseOperation::Still},
        {"★鼠标静止", MouseOperation::Still},
        {"★★鼠标左键按下", MouseOperation::LeftPress},
        {"鼠标中键按下 ", MouseOperation::MiddlePress},
        {"鼠标中键按下", std::nullopt}, // without its blank
        {"...", std::nullopt},
        {"-", std::nullopt},
        {"１", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [cell, operation] : cases)
        EXPECT_EQ(cellRule::operation(cell), operation) << cell;
}

TEST(RowViewTest, KeyActionAndVirtualKeyRules)
{
    const std::pair<const char*, std::optional<KeyAction>> actions[] = {
        {"1", KeyAction::Press}, {" 2", KeyAction::Release}, {"★1", KeyAction::Press},
        {"１", std::nullopt},    {"3", std::nullopt},        {"-", std::nullopt},
        {"...", std::nullopt},   {"", std::nullopt},
    };
    for (const auto& [cell, action] : actions)
        EXPECT_EQ(cellRule::keyAction(cell), action) << cell;

    // Only the low byte of the number is kept: 321 is 256 + 65 and gives 65, and -1 gives 255. A
    // row mark is not skipped, so ★65 gives 0.
    const std::pair<const char*, int> keys[] = {
        {"65", 65}, {"321", 65}, {"-1", 255}, {"６５", 0}, {"★65", 0}, {"", 0},
    };
    for (const auto& [cell, vk] : keys)
        EXPECT_EQ(cellRule::virtualKey(cell), vk) << cell;
}

TEST(RowViewTest, PeerAndCoordinateRules)
{
    // Both rules read the leading number, so 512_100 stops at the underscore and gives 512. A
    // number too large for 32 bits stays at the maximum and does not wrap.
    const std::pair<const char*, int32_t> cases[] = {
        {"3", 3},   {"-1", -1}, {"３", 0},
        {"...", 0}, {"-", 0},   {"512_100", 512},
        {"", 0},    {"★7", 0},  {"99999999999", 2147483647},
    };
    for (const auto& [cell, value] : cases) {
        EXPECT_EQ(cellRule::peer(cell), value) << cell;
        EXPECT_EQ(cellRule::coordinate(cell), value) << cell;
    }
}

TEST(RowViewTest, PointTimesRule)
{
    // One bad element empties the whole list: 0,5,3 steps back at its last time and gives nothing,
    // not {0,5}.
    const std::pair<const char*, PointTimes> cases[] = {
        {"0,16,33", {0, 16, 33}},
        {"0", {0}},
        {"0,5,3", {}},
        {"-1,2", {}},
        {"★", {}},
        {"...", {}},
        {"", {}},
    };
    for (const auto& [cell, times] : cases)
        EXPECT_EQ(cellRule::pointTimes(cell), times) << cell;
}

TEST(RowViewTest, RowsAreReadOnceWithTheColumnsRules)
{
    const EventTable::Row mouse = {"PS/等图", "9:5:7", "★鼠标左键按下", "4",   "100",
                                   "２００",  "3",     "<PS>p</PS>",    "0,16"};
    const MouseRowView m = MouseRowView::of(mouse);
    EXPECT_EQ(m.operation, MouseOperation::LeftPress);
    EXPECT_EQ(m.duration.policy, PolicyKind::Picture);
    EXPECT_EQ(m.x, 100);
    // The y cell holds full-width digits, which count as no number.
    EXPECT_EQ(m.y, 0);
    EXPECT_EQ(m.peer, 3);
    EXPECT_EQ(m.policy, "<PS>p</PS>");
    // The view passes the cell on as text; cellRule::pointTimes does the parsing.
    EXPECT_EQ(m.pointTimes, "0,16");

    const KeyRowView k = KeyRowView::of({"-", "", "弹起A", "", "2", "65"}); // a short row
    EXPECT_EQ(k.action, KeyAction::Release);
    EXPECT_EQ(k.virtualKey, 65);
    EXPECT_TRUE(k.duration.noWait);
    // The row has only six cells, so peer and policy are absent and read like empty cells.
    EXPECT_EQ(k.peer, 0);
    EXPECT_EQ(k.policy, "");
}

} // namespace
