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
