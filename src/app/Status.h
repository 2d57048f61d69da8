#pragma once
#include <string>

namespace vorlen {

// The outcome of an operation that can fail; message says why, in one line.
struct Status {
    bool ok = true;
    std::string message;

    static Status success() { return {}; }
    static Status failure(std::string why) { return {false, std::move(why)}; }
    explicit operator bool() const { return ok; }
};

} // namespace vorlen
