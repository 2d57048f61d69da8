#pragma once
#include <string>

namespace vorlen {

// The outcome of an operation that can fail; message says why, in one line. A success may
// carry a notice: it worked, but the user should know something (shown, not an error).
struct Status {
    bool ok = true;
    std::string message;
    std::string notice;

    static Status success() { return {}; }
    static Status failure(std::string why) { return {false, std::move(why), {}}; }
    static Status successWithNotice(std::string what) { return {true, {}, std::move(what)}; }
    explicit operator bool() const { return ok; }
};

} // namespace vorlen
