#pragma once
#include <string>

namespace vorlen {

// A guard that only one process of the current user can hold under a given name.
class SingleInstance {
public:
    virtual ~SingleInstance() = default;
    // True when this process now holds the guard; false when another process does.
    virtual bool acquire(const std::string& name) = 0;
};

} // namespace vorlen
