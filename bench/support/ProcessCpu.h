#pragma once
#include <sys/resource.h>

namespace vorlen::bench {

// User plus system CPU of a getrusage() reading, in milliseconds.
inline double cpuMs(const rusage& usage)
{
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
}

} // namespace vorlen::bench
