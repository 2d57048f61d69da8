#pragma once

namespace vorlen {

// Schedules the calling thread for throughput rather than for wake-up latency, for a player
// thread: each event it sends wakes the display server, and on Linux a thread of the usual
// class is then preempted by the server on nearly every request and switched back moments
// later, two context switches an event for nothing. As a batch thread it keeps the processor
// until it waits. Woken by its timer it does not preempt another task; on an idle core that
// changes nothing, and under full load the rows' timing measured better, not worse. Where the
// system has no such class it does nothing.
void scheduleForThroughput();

} // namespace vorlen
