#include "CaptureQueue.h"

namespace vorlen {

void CaptureQueue::open(InputCapture::Handler handler)
{
    std::lock_guard lock(m_mutex);
    m_pending.clear();
    m_handler = std::move(handler);
}

void CaptureQueue::close()
{
    std::lock_guard lock(m_mutex);
    m_pending.clear();
    m_handler = nullptr;
}

void CaptureQueue::push(const InputEvent& event)
{
    std::lock_guard lock(m_mutex);
    m_pending.push_back(event);
}

void CaptureQueue::post()
{
    {
        std::lock_guard lock(m_mutex);
        if (m_posted || m_pending.empty())
            return;
        m_posted = true;
    }
    m_scheduler();
}

void CaptureQueue::deliver()
{
    // A handler that spins the event loop must not see later events before earlier ones:
    // the outer call goes on with whatever arrives meanwhile.
    if (m_delivering) {
        std::lock_guard lock(m_mutex);
        m_posted = false;
        return;
    }
    m_delivering = true;
    std::vector<InputEvent> batch;
    for (;;) {
        InputCapture::Handler handler;
        {
            std::lock_guard lock(m_mutex);
            m_posted = false;
            batch.clear();
            batch.swap(m_pending);
            handler = m_handler;
        }
        if (batch.empty() || !handler)
            break;
        for (const InputEvent& event : batch) {
            handler(event);
            // The handler may have removed the capture; nothing more is delivered then.
            std::lock_guard lock(m_mutex);
            if (!m_handler)
                break;
        }
    }
    m_delivering = false;
}

} // namespace vorlen
