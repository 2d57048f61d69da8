#pragma once
#include "IniFile.h"
#include "Status.h"

#include <functional>
#include <mutex>
#include <string>
#include <string_view>

namespace vorlen {

// The settings file "Vorlen.ini", section "ALL", values in code page 936 on disk and UTF-8
// here. The file is read when a value is first asked for, and again before every save, which
// changes its one key in what the file holds then and writes the whole document back, unknown
// keys and sections included: two windows sharing the file keep each other's settings. A file
// that exists but cannot be read is never written over: its changes then apply only until the
// program ends.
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
    // No settings file at all (a first start), as opposed to one without some keys.
    bool fileMissing() const;
    // Applies the value for this run and writes it to the file.
    Status save(std::string_view key, std::string_view value);

    // Called with the reason of the first failed write after a good one (or the start).
    void setFailureReporter(std::function<void(const std::string&)> reporter);

    static bool parseBool(std::string_view text) { return text == kTrue; }
    static const char* boolText(bool value) { return value ? kTrue : kFalse; }

private:
    // Reads the file unless it was read at this path already; the caller holds m_mutex.
    void readOnce(const std::string& file) const;
    Status write(const std::string& file);

    std::string m_folder;
    mutable std::mutex m_mutex;
    mutable std::string m_readPath; // the path m_document was read from; empty before a read
    mutable IniFile m_document;
    mutable std::string m_unreadable; // why the existing file could not be read
    mutable bool m_missing = false;
    std::function<void(const std::string&)> m_reporter;
    bool m_failureReported = false;
};

} // namespace vorlen
