/*
 * Shares one job between the calling thread and helper threads, falling back to the caller for
 * parts whose thread fails to start.
 */
#include "ParallelRun.h"

#include <system_error>
#include <thread>
#include <vector>

namespace vorlen {

void runInParallel(int threads, const std::function<void(int)>& work)
{
    // Destroying the jthreads joins them.
    std::vector<std::jthread> helpers;
    std::vector<int> leftOver;
    for (int part = 1; part < threads; ++part) {
        try {
            helpers.emplace_back(work, part);
        } catch (const std::system_error&) {
            leftOver.push_back(part);
        }
    }
    work(0);
    for (int part : leftOver)
        work(part);
}

} // namespace vorlen
