#include "editor/core/DurationEdit.h"
#include "app/EventTable.h"

#include <gtest/gtest.h>

#include <string>

namespace vorlen {
namespace {

struct EditCase {
    ListKind list;
    const char* before;
    const char* typed;
    const char* times;
    const char* storedDuration;
    const char* storedTimes;
};

// The row holds `before` and `times`; the edit types `typed` into its Duration cell.
TEST(DurationEditTest, ATracksPointTimesFollowItsEditedDuration)
{
    const EditCase cases[] = {
        {ListKind::Mouse, "200", "400", "0,50,100", "400", "0,100,200"},
        {ListKind::Mouse, "200", "１００", "0,50,100", "100", "0,25,50"},
        {ListKind::PolicyMouse, "300", "100", "0,1,2,3", "100", "0,0,1,1"},
        // No positive duration on both sides: nothing to scale by.
        {ListKind::Mouse, "200", "abc", "0,50,100", "-", "0,50,100"},
        {ListKind::Mouse, "200", "0", "0,50,100", "-", "0,50,100"},
        {ListKind::Mouse, "...", "400", "0,50,100", "400", "0,50,100"},
        {ListKind::Mouse, "200", "-7", "0,50,100", "-7", "0,50,100"},
        // Malformed or absent times stay as they are.
        {ListKind::Mouse, "200", "400", "", "400", ""},
        {ListKind::Mouse, "200", "400", "50,0", "400", "50,0"},
        // `subList`'s column 8 is its policy column, never times.
        {ListKind::Sub, "200", "400", "0,50", "400", "0,50"},
    };
    for (const EditCase& c : cases) {
        SCOPED_TRACE(std::string(c.before) + " -> " + c.typed + " times " + c.times);
        EventTable list(c.list);
        list.appendRow([&](int, EventTable::Row& cells) {
            cells[ColDuration] = c.typed; // the view stored the typed text already
            cells[ColOperation] = "鼠标移动轨迹";
            cells[ColPointTimes] = c.times;
        });
        finishDurationEdit(list, 0, c.before);
        EXPECT_EQ(list.text(0, ColDuration), c.storedDuration);
        EXPECT_EQ(list.text(0, ColPointTimes), c.storedTimes);
    }
}

} // namespace
} // namespace vorlen
