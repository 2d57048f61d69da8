#pragma once
#include <cstdlib>

namespace vorlen::fuzz {

// A broken property ends the run, so libFuzzer keeps the input that broke it.
inline void check(bool condition)
{
    if (!condition)
        std::abort();
}

} // namespace vorlen::fuzz
