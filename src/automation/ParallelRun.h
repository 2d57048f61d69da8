#pragma once
#include <functional>

namespace vorlen {

// Runs work(0) .. work(threads - 1) at the same time, work(0) on the calling thread, and
// returns when all have finished. When no thread can be started the calling thread runs
// the missing parts itself, so every part still runs exactly once.
void runInParallel(int threads, const std::function<void(int)>& work);

} // namespace vorlen
