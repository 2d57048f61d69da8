#pragma once
#include "app/AppState.h"
#include "app/MainView.h"
#include "app/SettingsStore.h"
#include "platform/fake/FakeClock.h"

#include <gtest/gtest.h>

#include <deque>
#include <initializer_list>
#include <string>
#include <vector>

namespace vorlen::test {

// A MainView that records what the editor shows and answers confirmations from a script.
struct RecordingView : MainView {
    std::vector<std::string> logs;
    std::vector<std::pair<std::string, std::string>> confirmations; // title, text
    std::deque<bool> answers;                                       // empty: answers No
    std::vector<std::pair<long long, long long>> progress;

    void logAppended(const std::string& line) override { logs.push_back(line); }
    void statusChanged(int, const std::string&) override {}
    void controlsChanged() override {}
    void progressChanged(long long done, long long total) override
    {
        progress.emplace_back(done, total);
    }
    void showMessage(const std::string&, const std::string&, MessageIcon) override {}
    bool confirm(const std::string& title, const std::string& text) override
    {
        confirmations.emplace_back(title, text);
        if (answers.empty())
            return false;
        const bool answer = answers.front();
        answers.pop_front();
        return answer;
    }
};

// AppState on a fake clock with settings in a folder nobody reads.
struct StateFixture : ::testing::Test {
    FakeClock clock;
    SettingsStore settings{::testing::TempDir()};
    AppState state{clock, settings};
    RecordingView view;

    StateFixture() { state.window.attachView(&view); }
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
