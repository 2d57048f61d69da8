#include "platform/ThreadScheduling.h"

#include <pthread.h>
#include <sched.h>

namespace vorlen {

void scheduleForThroughput()
{
#ifdef SCHED_BATCH
    // Any thread may choose it for itself; a refusal leaves the thread as it was.
    sched_param parameters{};
    parameters.sched_priority = 0;
    pthread_setschedparam(pthread_self(), SCHED_BATCH, &parameters);
#endif
}

} // namespace vorlen
