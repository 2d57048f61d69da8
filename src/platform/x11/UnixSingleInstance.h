#pragma once
#include "platform/SingleInstance.h"

#include <string>

namespace vorlen {

// Holds an abstract-namespace Unix socket named after the guard, the user id and the scope
// (the desktop); the kernel frees it when the process ends, however it ends.
class UnixSingleInstance final : public SingleInstance {
public:
    explicit UnixSingleInstance(std::string scope = {}) : m_scope(std::move(scope)) {}
    ~UnixSingleInstance() override;
    bool acquire(const std::string& name) override;

private:
    std::string m_scope;
    int m_fd = -1;
};

} // namespace vorlen
