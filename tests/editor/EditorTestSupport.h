#pragma once
#include "app/AppState.h"
#include "app/SettingsStore.h"
#include "platform/fake/FakeClock.h"
#include "support/RecordingView.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace vorlen::test {

// AppState on a fake clock with settings in a folder nobody reads.
struct StateFixture : ::testing::Test {
    FakeClock clock;
    SettingsStore settings{::testing::TempDir()};
    AppState state{clock, settings};
    RecordingView view;

    StateFixture()
    {
        view.confirmAnswer = false; // a confirmation nobody scripted is answered No
        state.window.attachView(&view);
    }
    ~StateFixture() override { state.window.attachView(nullptr); }

    // Appends rows with these Operation texts; Duration is the row index, Peer `peer`.
    static void addRows(EventTable& list, std::initializer_list<const char*> operations,
                        const char* peer = "-1")
    {
        for (const char* operation : operations)
            list.appendRow([&](int index, EventTable::Row& cells) {
                cells[ColDuration] = std::to_string(100 + index);
                cells[ColOperation] = operation;
                cells[ColSequence] = std::to_string(index + 1);
                cells[ColXData] = std::to_string(10 * index);
                cells[ColYData] = std::to_string(20 * index);
                cells[ColPeer] = peer;
            });
    }
    static std::vector<std::string> column(const EventTable& list, int column)
    {
        std::vector<std::string> texts;
        for (int i = 0; i < list.rowCount(); ++i)
            texts.push_back(list.text(i, column));
        return texts;
    }
};

} // namespace vorlen::test
