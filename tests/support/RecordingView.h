#pragma once
#include "app/MainView.h"
#include "messages/MessageText.h"

#include <deque>
#include <initializer_list>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vorlen {

// A MainView that keeps every call as a line, in order, for tests to compare, and answers
// confirmations from a script.
class RecordingView final : public MainView {
public:
    using Progress = std::pair<long long, long long>;
    using Confirmation = std::pair<std::string, std::string>; // title, text
    static constexpr std::string_view kLogPrefix = "log ";

    // Messages as the source texts (no translation is installed in the core's tests).
    void logAppended(const CoreMessage& message) override
    {
        add(std::string(kLogPrefix) + messageTextUtf8(message));
    }
    void statusChanged(int field, const CoreMessage& message) override
    {
        add("status" + std::to_string(field) + " " + messageTextUtf8(message));
    }
    void controlsChanged() override { add("controls"); }
    void progressChanged(long long done, long long total) override
    {
        add("progress " + std::to_string(done) + "/" + std::to_string(total));
        std::lock_guard lock(m_mutex);
        m_progress.emplace_back(done, total);
    }
    void showMessage(const std::string& title, const std::string& text, MessageIcon) override
    {
        add("message " + title + ": " + text);
    }
    bool confirm(const std::string& title, const std::string& text) override
    {
        add("confirm " + title + ": " + text);
        std::lock_guard lock(m_mutex);
        m_confirmations.emplace_back(title, text);
        if (answers.empty())
            return confirmAnswer;
        const bool answer = answers.front();
        answers.pop_front();
        return answer;
    }
    void scriptPathChanged() override { add("tips"); }

    std::vector<std::string> calls() const
    {
        std::lock_guard lock(m_mutex);
        return m_calls;
    }
    // The calls but those that start with one of `prefixes`.
    std::vector<std::string> callsExcept(std::initializer_list<std::string_view> prefixes) const
    {
        std::vector<std::string> kept;
        for (const std::string& call : calls()) {
            bool skipped = false;
            for (std::string_view prefix : prefixes)
                skipped = skipped || call.starts_with(prefix);
            if (!skipped)
                kept.push_back(call);
        }
        return kept;
    }
    // The log lines among the calls, in order.
    std::vector<std::string> logLines() const
    {
        std::vector<std::string> lines;
        for (const std::string& call : calls())
            if (call.starts_with(kLogPrefix))
                lines.push_back(call.substr(kLogPrefix.size()));
        return lines;
    }
    std::vector<Progress> progress() const
    {
        std::lock_guard lock(m_mutex);
        return m_progress;
    }
    std::vector<Confirmation> confirmations() const
    {
        std::lock_guard lock(m_mutex);
        return m_confirmations;
    }
    void clear()
    {
        std::lock_guard lock(m_mutex);
        m_calls.clear();
        m_progress.clear();
        m_confirmations.clear();
    }

    // The answers to the next confirmations, in order; once they are used up, confirmAnswer.
    std::deque<bool> answers;
    bool confirmAnswer = true;

private:
    void add(std::string call)
    {
        std::lock_guard lock(m_mutex);
        m_calls.push_back(std::move(call));
    }
    mutable std::mutex m_mutex;
    std::vector<std::string> m_calls;
    std::vector<Progress> m_progress;
    std::vector<Confirmation> m_confirmations;
};

} // namespace vorlen
