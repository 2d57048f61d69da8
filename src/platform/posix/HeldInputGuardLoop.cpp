#include "HeldInputGuardLoop.h"
#include "SharedHeldInputSet.h"
#include "platform/HeldInputGuardState.h"

#include <cerrno>
#include <poll.h>
#include <unistd.h>
#include <vector>

namespace vorlen {

namespace {

// More than a socket can hold, so one read takes everything that piled up.
constexpr std::size_t kRecordsPerRead = 4096;
// When records come in bursts (a read finds more than one), the guard sleeps a moment after
// the read, so the player's next sends mostly find no reader to wake: a send then costs only
// the copy of its few bytes. Records pile up meanwhile (a socket takes a few hundred), and an
// ending is still seen within this time. A lone record (a replay's usual pace) is not
// followed by the sleep: that would be a second wake-up for each press.
constexpr int kBatchMicroseconds = 10'000;

} // namespace

int runHeldInputGuardLoop(int channel, const SharedHeldInputSet* shared, InputInjector& releaser,
                          int serverFd, const std::function<bool()>& serverAlive)
{
    HeldInputGuardState state;
    std::vector<unsigned char> buffer(kRecordsPerRead * kHeldInputRecordSize);
    for (;;) {
        pollfd fds[2] = {{channel, POLLIN, 0}, {serverFd, POLLIN, 0}};
        if (::poll(fds, serverFd >= 0 ? 2 : 1, -1) < 0) {
            if (errno == EINTR)
                continue;
            break;
        }
        if (serverFd >= 0 && fds[1].revents != 0 && !serverAlive())
            return 0; // the desktop is gone, and everything held went with it
        if (fds[0].revents == 0)
            continue;
        const ssize_t got = ::read(channel, buffer.data(), buffer.size());
        if (got < 0 && (errno == EINTR || errno == EAGAIN))
            continue;
        if (got <= 0)
            break; // the player's end is closed: it has exited, been killed or crashed
        state.feed(buffer.data(), static_cast<std::size_t>(got));
        if (static_cast<std::size_t>(got) > kHeldInputRecordSize)
            ::usleep(kBatchMicroseconds);
    }
    // Read only now: the player's last mark was stored before its end of the channel closed.
    if (shared)
        state.merge(shared->held());
    return state.releaseAll(releaser);
}

} // namespace vorlen
