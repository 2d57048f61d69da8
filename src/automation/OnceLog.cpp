#include "OnceLog.h"

namespace vorlen {

void OnceLog::report(const std::string& key, const std::string& message)
{
    {
        std::lock_guard lock(m_mutex);
        if (!m_reported.insert(key).second)
            return;
    }
    // Outside the lock: the logger may take locks of its own.
    if (m_logger)
        m_logger(message);
}

void OnceLog::forget(const std::string& key)
{
    std::lock_guard lock(m_mutex);
    m_reported.erase(key);
}

} // namespace vorlen
