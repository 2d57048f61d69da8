/*
 * Prints a command's log lines to the chosen stream and its message boxes to stderr, where they
 * can't mix with results on stdout.
 */
#include "CommandLogView.h"
#include "messages/MessageText.h"

namespace vorlen {

CommandLogView::CommandLogView(std::FILE* logStream, std::string linePrefix, std::string command)
    : m_logStream(logStream), m_linePrefix(std::move(linePrefix)), m_command(std::move(command))
{
}

void CommandLogView::logAppended(const CoreMessage& message)
{
    const std::string line = messageTextUtf8(message);
    std::fprintf(m_logStream, "%s%s\n", m_linePrefix.c_str(), line.c_str());
    // Flushed per line, so a reader on a pipe sees it at once.
    std::fflush(m_logStream);
}

void CommandLogView::showMessage(const std::string& title, const std::string& text, MessageIcon)
{
    std::fprintf(stderr, "vorlen %s: %s: %s\n", m_command.c_str(), title.c_str(), text.c_str());
}

} // namespace vorlen
