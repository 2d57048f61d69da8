#pragma once
#include "platform/SingleInstance.h"

namespace vorlen {

// Holds an abstract-namespace Unix socket named after the guard and the user id; the kernel
// frees it when the process ends, however it ends.
class UnixSingleInstance final : public SingleInstance {
public:
    ~UnixSingleInstance() override;
    bool acquire(const std::string& name) override;

private:
    int m_fd = -1;
};

} // namespace vorlen
