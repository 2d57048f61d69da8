#include "DelayWaiter.h"
#include "app/Delay.h"

namespace vorlen {

bool DelayWaiter::stepDelay(int32_t milliseconds, int mode, const StopToken& stop)
{
    return vorlen::stepDelay(milliseconds, mode, &stop);
}

bool DelayWaiter::programDelay(int32_t amount, int unit, const StopToken& stop)
{
    return vorlen::programDelay(amount, unit, &stop);
}

} // namespace vorlen
