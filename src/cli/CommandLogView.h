#pragma once
#include "app/MainView.h"

#include <cstdio>
#include <string>

namespace vorlen {

// MainView of a command without a window: log lines go to one stream after a prefix,
// message boxes to stderr, and nothing is ever confirmed. A command installs no translation,
// so the lines are the source texts the scripts that read them expect.
class CommandLogView final : public MainView {
public:
    CommandLogView(std::FILE* logStream, std::string linePrefix, std::string command);

    void logAppended(const CoreMessage& message) override;
    void statusChanged(int, const CoreMessage&) override {}
    void controlsChanged() override {}
    void progressChanged(long long, long long) override {}
    void showMessage(const std::string& title, const std::string& text, MessageIcon) override;
    bool confirm(const std::string&, const std::string&) override { return false; }

private:
    std::FILE* m_logStream;
    std::string m_linePrefix;
    std::string m_command;
};

} // namespace vorlen
