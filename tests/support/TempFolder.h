#pragma once
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace vorlen::test {

// A fresh folder of its own under the system's temporary folder, removed with all it holds.
class TempFolder {
public:
    explicit TempFolder(const std::string& prefix)
    {
        std::string pattern =
            (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
        m_path = mkdtemp(pattern.data()) ? std::filesystem::path(pattern)
                                         : std::filesystem::temp_directory_path();
    }
    ~TempFolder()
    {
        std::error_code ignored;
        if (m_path != std::filesystem::temp_directory_path())
            std::filesystem::remove_all(m_path, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return m_path; }
    std::string pathOf(const std::string& name) const { return (m_path / name).string(); }

private:
    std::filesystem::path m_path;
};

} // namespace vorlen::test
