#include "MainWindowState.h"

#include <QDateTime>

#include <ctime>

namespace vorlen {

MainWindowState::MainWindowState() = default;

void MainWindowState::attachView(MainView* view)
{
    m_view.store(view);
}

void MainWindowState::notifyControlsChanged()
{
    if (auto* v = m_view.load())
        v->controlsChanged();
}

std::string MainWindowState::indicatorText() const
{
    std::lock_guard lock(m_mutex);
    return m_indicatorText;
}

bool MainWindowState::indicatorVisible() const
{
    std::lock_guard lock(m_mutex);
    return m_indicatorVisible;
}

void MainWindowState::setMainWindowVisible(bool visible)
{
    update([&](std::string&, bool& indicatorVisible) {
        m_mainVisible.store(visible);
        indicatorVisible = !visible;
    });
}

void MainWindowState::showIndicatorText(const std::string& text)
{
    placeIndicatorText(text);
    notifyControlsChanged();
}

void MainWindowState::placeIndicatorText(const std::string& text)
{
    std::lock_guard lock(m_mutex);
    m_indicatorText = text;
    m_indicatorVisible = !m_mainVisible.load();
}

void MainWindowState::appendLog(const CoreMessage& message)
{
    if (auto* v = m_view.load())
        v->logAppended(message);
}

void MainWindowState::reportStatus(const CoreMessage& message)
{
    setStatusField(0, message);
    appendLog(message);
}

void MainWindowState::setStatusField(int field, const CoreMessage& message)
{
    if (field < 0 || field > 2)
        return;
    {
        std::lock_guard lock(m_mutex);
        m_status[field] = message;
    }
    if (auto* v = m_view.load())
        v->statusChanged(field, message);
}

CoreMessage MainWindowState::statusField(int field) const
{
    std::lock_guard lock(m_mutex);
    return (field >= 0 && field <= 2) ? m_status[field] : CoreMessage();
}

void MainWindowState::setProgress(long long done, long long total)
{
    if (auto* v = m_view.load())
        v->progressChanged(done, total);
}

std::string clockText()
{
    // The recorder asks once per row; the local-time conversion is only worth doing once a
    // second per thread.
    thread_local std::time_t cachedSecond = -1;
    thread_local std::string cachedText;
    const std::time_t now = std::time(nullptr);
    if (now != cachedSecond) {
        // Qt's conversion is thread-safe on every system (localtime_r is POSIX only).
        const QTime local = QDateTime::fromSecsSinceEpoch(now).time();
        cachedText = std::to_string(local.hour()) + ":" + std::to_string(local.minute()) + ":" +
                     std::to_string(local.second());
        cachedSecond = now;
    }
    return cachedText;
}

} // namespace vorlen
