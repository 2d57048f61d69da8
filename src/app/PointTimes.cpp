#include "PointTimes.h"

#include <charconv>
#include <cmath>

namespace vorlen {

std::string formatPointTimes(const PointTimes& times)
{
    std::string text;
    for (size_t i = 0; i < times.size(); ++i) {
        if (i > 0)
            text.push_back(',');
        text.append(std::to_string(times[i]));
    }
    return text;
}

PointTimes parsePointTimes(std::string_view text)
{
    PointTimes times;
    if (text.empty())
        return times;
    size_t at = 0;
    while (true) {
        const size_t comma = text.find(',', at);
        const std::string_view item =
            text.substr(at, comma == std::string_view::npos ? std::string_view::npos : comma - at);
        int64_t value = 0;
        const auto [end, error] = std::from_chars(item.data(), item.data() + item.size(), value);
        if (error != std::errc() || end != item.data() + item.size() || value < 0 ||
            (!times.empty() && value < times.back()))
            return {};
        times.push_back(value);
        if (comma == std::string_view::npos)
            return times;
        at = comma + 1;
    }
}

PointTimes scalePointTimes(const PointTimes& times, int64_t from, int64_t to)
{
    if (from <= 0 || to < 0)
        return times;
    PointTimes scaled;
    scaled.reserve(times.size());
    const double factor = static_cast<double>(to) / static_cast<double>(from);
    for (const int64_t t : times) {
        const auto value = static_cast<int64_t>(std::llround(static_cast<double>(t) * factor));
        scaled.push_back(scaled.empty() || value >= scaled.back() ? value : scaled.back());
    }
    return scaled;
}

} // namespace vorlen
