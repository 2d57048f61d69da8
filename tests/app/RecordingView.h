/*
 * Turns view callbacks into text lines in one list, so a test can compare what the window was told
 * and in what order. The callbacks append through add() and calls() returns a copy, both under one
 * mutex, so a test may read while another thread reports.
 */
#pragma once
#include "app/MainView.h"

#include <mutex>
#include <string>
#include <vector>

namespace vorlen {

// A MainView that keeps every call as a line, in order, for tests to compare.
class RecordingView : public MainView {
public:
    void logAppended(const std::string& line) override { add("log " + line); }
    void statusChanged(int field, const std::string& text) override
    {
        add("status" + std::to_string(field) + " " + text);
    }
    void controlsChanged() override { add("controls"); }
    void progressChanged(long long done, long long total) override
    {
        add("progress " + std::to_string(done) + "/" + std::to_string(total));
    }
    // The icon is not part of the line, so tests cannot compare it.
    void showMessage(const std::string& title, const std::string& text, MessageIcon) override
    {
        add("message " + title + ": " + text);
    }
    bool confirm(const std::string& title, const std::string& text) override
    {
        add("confirm " + title + ": " + text);
        return confirmAnswer;
    }
    std::vector<std::string> calls() const
    {
        std::lock_guard lock(m_mutex);
        return m_calls;
    }
    void clear()
    {
        std::lock_guard lock(m_mutex);
        m_calls.clear();
    }
    // Returned by confirm() without taking the mutex, so set it before another thread can ask.
    bool confirmAnswer = true;

private:
    void add(std::string call)
    {
        std::lock_guard lock(m_mutex);
        m_calls.push_back(std::move(call));
    }
    mutable std::mutex m_mutex;
    std::vector<std::string> m_calls;
};

} // namespace vorlen
