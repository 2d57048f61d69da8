#pragma once
#include "FileRefusal.h"

#include <string>

namespace vorlen {

// The outcome of an operation that can fail; message says why, in one line. A success may
// carry a notice: it worked, but the user should know something (shown, not an error).
struct Status {
    bool ok = true;
    std::string message;
    std::string notice;
    // Of a failed file operation: why, for the front ends to word; `message` says it in one
    // English line all the same.
    FileRefusal refusal = FileRefusal::SystemError;

    static Status success() { return {}; }
    static Status failure(std::string why) { return {false, std::move(why), {}}; }
    static Status refused(FileRefusal refusal, std::string why)
    {
        return {false, std::move(why), {}, refusal};
    }
    static Status successWithNotice(std::string what) { return {true, {}, std::move(what)}; }
    explicit operator bool() const { return ok; }
};

} // namespace vorlen
