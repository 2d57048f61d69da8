#pragma once
#include "Status.h"

#include <functional>
#include <mutex>
#include <string>
#include <string_view>

namespace vorlen {

// The settings file "Vorlen.ini", section "ALL", values in code page 936 on disk and UTF-8
// here. Every save goes straight to the file; unknown keys and sections are kept.
class SettingsStore {
public:
    static constexpr const char* kSection = "ALL";
    static constexpr const char* kTrue = "√";
    static constexpr const char* kFalse = "×";

    // folder empty: the user's documents folder, asked afresh for every read and write.
    explicit SettingsStore(std::string folder = {});

    std::string path() const;
    // The stored text, empty when the key or the file is absent.
    std::string load(std::string_view key) const;
    bool has(std::string_view key) const;
    Status save(std::string_view key, std::string_view value);

    // Called with the reason of the first failed write after a good one (or the start).
    void setFailureReporter(std::function<void(const std::string&)> reporter);

    static bool parseBool(std::string_view text) { return text == kTrue; }
    static const char* boolText(bool value) { return value ? kTrue : kFalse; }

private:
    std::string m_folder;
    mutable std::mutex m_mutex;
    std::function<void(const std::string&)> m_reporter;
    bool m_failureReported = false;
};

} // namespace vorlen
