#pragma once
#include "app/MainView.h"

#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace vorlen {

// A MainView that keeps what reached it, in order, for tests to assert on.
class RecordingView final : public MainView {
public:
    void logAppended(const std::string& line) override { add("log:" + line); }
    void statusChanged(int field, const std::string& text) override
    {
        add("status" + std::to_string(field) + ":" + text);
    }
    void controlsChanged() override {}
    void progressChanged(long long done, long long total) override
    {
        std::lock_guard lock(m_mutex);
        m_progress.emplace_back(done, total);
    }
    void showMessage(const std::string&, const std::string& text, MessageIcon) override
    {
        add("message:" + text);
    }
    bool confirm(const std::string&, const std::string&) override { return true; }
    void scriptPathChanged() override { add("tips"); }

    std::vector<std::string> events() const
    {
        std::lock_guard lock(m_mutex);
        return m_events;
    }
    std::vector<std::pair<long long, long long>> progress() const
    {
        std::lock_guard lock(m_mutex);
        return m_progress;
    }
    void clear()
    {
        std::lock_guard lock(m_mutex);
        m_events.clear();
        m_progress.clear();
    }

private:
    void add(std::string event)
    {
        std::lock_guard lock(m_mutex);
        m_events.push_back(std::move(event));
    }

    mutable std::mutex m_mutex;
    std::vector<std::string> m_events;
    std::vector<std::pair<long long, long long>> m_progress;
};

} // namespace vorlen
