#pragma once
#include <functional>
#include <mutex>
#include <set>
#include <string>

namespace vorlen {

// Logs a complaint once per key, however often it recurs: a picture wait polls ten times a
// second and must not flood the log. forget() re-arms a key once things are fine again.
class OnceLog {
public:
    using Logger = std::function<void(const std::string&)>;

    explicit OnceLog(Logger logger) : m_logger(std::move(logger)) {}

    void report(const std::string& key, const std::string& message);
    void forget(const std::string& key);

private:
    Logger m_logger;
    std::mutex m_mutex;
    std::set<std::string> m_reported;
};

} // namespace vorlen
