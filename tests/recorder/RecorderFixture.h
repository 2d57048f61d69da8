#pragma once
#include "app/AppState.h"
#include "app/SettingsStore.h"
#include "platform/InputCapture.h"
#include "platform/fake/FakeClock.h"
#include "platform/fake/FakeInputInjector.h"
#include "platform/fake/FakeWindowQuery.h"
#include "recorder/Monitor.h"
#include "recorder/StillTimer.h"
#include "support/RecordingView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vorlen {

// The still timer, ticked by the test.
class ManualStillTimer final : public StillTimer {
public:
    void restart() override { m_running = true; }
    void stop() override { m_running = false; }
    bool isRunning() const override { return m_running; }

private:
    bool m_running = false;
};

// A capture that reports keys it could not name, as a real one would.
class UnmappedKeyCapture final : public InputCapture {
public:
    bool install(Handler) override { return true; }
    void remove() override {}
    bool isInstalled() const override { return true; }
    int takeUnmappedKeyCount() override { return std::exchange(unmapped, 0); }
    int unmapped = 0;
};

// AppState, a Monitor and a fake clock and cursor; the test feeds timed events. Every row is
// compared as "Duration|Operation|XData|YData|Peer".
struct RecorderFixture : ::testing::Test {
    FakeClock clock;
    SettingsStore settings{"/nonexistent-folder-for-tests"};
    AppState state{clock, settings};
    RecordingView view;
    ManualStillTimer timer;
    FakeInputInjector cursor;
    UnmappedKeyCapture capture;
    // No windows unless a test lays some out: rows are then left unmarked.
    FakeWindowQuery windows;
    Monitor monitor{state, timer, [this] { return cursor.cursorPos(); }, &capture, &windows};

    void SetUp() override
    {
        state.window.attachView(&view);
        setAllFlags(true);
    }

    void setAllFlags(bool on)
    {
        for (auto& flag : state.monitorFlags)
            flag = on;
    }
    void setFlag(int index, bool on) { state.monitorFlags[index] = on; }

    // F1 at time t with the cursor at (x, y).
    void startAt(int64_t t, int x = 0, int y = 0)
    {
        clock.set(t);
        cursor.moveCursor(x, y);
        monitor.toggleFromHotkey();
    }
    void stopAt(int64_t t)
    {
        clock.set(t);
        monitor.toggleFromHotkey();
    }
    // The still timer fires at t (only if it is armed, as the real one).
    void timerFiresAt(int64_t t, int x, int y)
    {
        clock.set(t);
        cursor.moveCursor(x, y);
        monitor.onStillTimer();
    }

    void move(int64_t t, int x, int y)
    {
        send({InputEventKind::MouseMove, x, y, MouseButton::Left, 0, t});
    }
    void press(int64_t t, MouseButton b, int x, int y)
    {
        send({InputEventKind::MouseDown, x, y, b, 0, t});
    }
    void release(int64_t t, MouseButton b, int x, int y)
    {
        send({InputEventKind::MouseUp, x, y, b, 0, t});
    }
    void keyDown(int64_t t, int vk)
    {
        send({InputEventKind::KeyDown, 0, 0, MouseButton::Left, vk, t});
    }
    void keyUp(int64_t t, int vk) { send({InputEventKind::KeyUp, 0, 0, MouseButton::Left, vk, t}); }
    void send(const InputEvent& event) { monitor.handleEvent(event); }

    static std::vector<std::string> rows(const EventTable& list)
    {
        std::vector<std::string> out;
        for (int i = 0; i < list.rowCount(); ++i) {
            const auto cells = list.row(i);
            out.push_back(cells[ColDuration] + "|" + cells[ColOperation] + "|" + cells[ColXData] +
                          "|" + cells[ColYData] + "|" + cells[ColPeer]);
        }
        return out;
    }
    std::vector<std::string> mouseRows() const { return rows(state.mouseList); }
    std::vector<std::string> keyboardRows() const { return rows(state.keyboardList); }

    std::vector<std::string> logLines() const { return view.logLines(); }
};

} // namespace vorlen
