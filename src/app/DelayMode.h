#pragma once

namespace vorlen {

// How the waits taken from recorded data are made; the `way` setting stores the number. A
// number other than these two, written into the settings by hand, is kept as it is: it
// sleeps like System but is not shown as System.
enum class DelayMode : int { Program = 0, System = 1 };

// Every mode but Program sleeps.
constexpr bool sleeps(DelayMode mode)
{
    return mode != DelayMode::Program;
}

} // namespace vorlen
