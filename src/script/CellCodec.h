#pragma once
#include <string>
#include <string_view>
#include <unordered_map>

namespace vorlen {

// Converts cells between the program's UTF-8 and the code-page-936 bytes of script files.
// ASCII passes through; short texts that repeat row after row (operation names) are converted
// once and remembered, since a conversion costs more than the rest of a record.
class CellCodec {
public:
    std::string toUtf8(std::string cp936);
    void appendCp936(std::string& out, std::string_view utf8);

private:
    using Cache = std::unordered_map<std::string, std::string>;
    static const std::string& remembered(Cache& cache, std::string_view key,
                                         std::string (*convert)(std::string_view));

    Cache m_toUtf8;
    Cache m_toCp936;
};

} // namespace vorlen
