#include "app/EventTable.h"

#include <gtest/gtest.h>

#include <thread>

using namespace vorlen;

TEST(EventTable, ConcurrentAppendsKeepEveryRowWhole)
{
    EventTable table(ListKind::Mouse);
    constexpr int kThreads = 4;
    constexpr int kRows = 10000;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
            for (int i = 0; i < kRows; ++i) {
                const std::string tag = std::to_string(t) + ":" + std::to_string(i);
                table.appendRow([&](int index, EventTable::Row& cells) {
                    for (auto& cell : cells)
                        cell = tag;
                    cells[ColSequence] = std::to_string(index + 1);
                });
            }
        });
    for (auto& thread : threads)
        thread.join();
    ASSERT_EQ(table.rowCount(), kThreads * kRows);
    std::vector<int> nextPerThread(kThreads, 0);
    for (int r = 0; r < table.rowCount(); ++r) {
        const auto row = table.row(r);
        EXPECT_EQ(row[ColSequence], std::to_string(r + 1));
        const std::string& tag = row[ColDuration];
        for (int c : {ColOccurredAt, ColOperation, ColXData, ColYData, ColPeer, ColPolicy})
            ASSERT_EQ(row[c], tag) << "row " << r << " is torn";
        const int thread = std::stoi(tag.substr(0, tag.find(':')));
        const int item = std::stoi(tag.substr(tag.find(':') + 1));
        EXPECT_EQ(item, nextPerThread[thread]++) << "rows of one thread out of order";
    }
}

namespace {

EventTable::Row rowOf(const char* duration)
{
    EventTable::Row cells(9);
    cells[ColDuration] = duration;
    return cells;
}

} // namespace

// Ids name rows wherever they go; what is keyed by them (colours, undo steps) relies on that.
TEST(EventTable, RowIdsFollowTheirRowsAndAreNeverReused)
{
    EventTable table(ListKind::Keyboard);
    for (const char* text : {"a", "b", "c", "d"})
        table.insertRow(table.rowCount(), rowOf(text));
    const EventTable::RowId b = table.rowId(1);
    const EventTable::RowId d = table.rowId(3);
    table.moveRow(1, 3); // a c d b
    EXPECT_EQ(table.rowOf(b), 3);
    table.removeRow(0); // c d b
    EXPECT_EQ(table.rowOf(d), 1);
    table.removeRowsIf(0, 3, [](const EventTable::Row& cells) { return cells[0] == "c"; });
    EXPECT_EQ(table.rowOf(b), 1);
    table.insertRow(0, rowOf("e"));
    EXPECT_NE(table.rowId(0), 0u);
    EXPECT_NE(table.rowId(0), b);
    EXPECT_EQ(table.rowOf(b), 2);
    EXPECT_EQ(table.rowId(7), 0u);

    const EventTable::Rows before = table.snapshot();
    table.assignRows({rowOf("e"), rowOf("d"), rowOf("b")});
    EXPECT_EQ(table.rowOf(b), -1) << "a loaded list has rows of its own";
    table.replaceRows(0, 3, before);
    EXPECT_EQ(table.snapshot(), before) << "ids given back stay what they were";
    table.insertRow(3, rowOf("f"));
    for (EventTable::RowId id : before.ids)
        EXPECT_NE(table.rowId(3), id);
}

TEST(EventTable, ExchangeRowsActsOnlyOnTheRowsItExpects)
{
    EventTable table(ListKind::Mouse);
    for (const char* text : {"a", "b", "c"})
        table.insertRow(table.rowCount(), rowOf(text));
    table.setSelection(2);
    const EventTable::Rows all = table.snapshot();
    EventTable::Rows middle{{all.cells[1]}, {all.ids[1]}};

    EXPECT_FALSE(table.exchangeRows(1, middle, 4, {})) << "another row count";
    EventTable::Rows changed = middle;
    changed.cells[0][ColDuration] = "x";
    EXPECT_FALSE(table.exchangeRows(1, changed, 3, {})) << "another cell";
    EXPECT_FALSE(table.exchangeRows(0, middle, 3, {})) << "another place";
    EXPECT_EQ(table.snapshot(), all);

    EXPECT_TRUE(table.exchangeRows(1, middle, 3, {}));
    EXPECT_EQ(table.rowCount(), 2);
    EXPECT_EQ(table.selection(), 1) << "the selection stays on its row";
    EXPECT_TRUE(table.exchangeRows(1, {}, 2, middle));
    EXPECT_EQ(table.snapshot(), all);
}
