#include "HeldInputGuardLoop.h"
#include "platform/HeldInputSet.h"

#include <cerrno>
#include <cstring>
#include <poll.h>
#include <unistd.h>
#include <vector>

namespace vorlen {

namespace {

// More than a socket can hold, so one read takes everything that piled up.
constexpr std::size_t kRecordsPerRead = 4096;
// After a read the guard sleeps a moment, so the player's sends mostly find no reader to
// wake: a send then costs only the copy of its few bytes. Records pile up meanwhile (a
// socket takes a few hundred), and an ending is still seen within this time.
constexpr int kBatchMicroseconds = 10'000;

void release(InputInjector& releaser, const HeldInputChange& change)
{
    if (change.kind == HeldInputChange::Kind::Key)
        releaser.key(change.code, false);
    else
        releaser.mouseButton(static_cast<MouseButton>(change.code), false);
}

} // namespace

int runHeldInputGuardLoop(int channel, InputInjector& releaser, int serverFd,
                          const std::function<bool()>& serverAlive)
{
    HeldInputSet held;
    std::vector<unsigned char> buffer(kRecordsPerRead * kHeldInputRecordSize);
    std::size_t filled = 0;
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
        const ssize_t got = ::read(channel, buffer.data() + filled, buffer.size() - filled);
        if (got < 0 && (errno == EINTR || errno == EAGAIN))
            continue;
        if (got <= 0)
            break; // the player's end is closed: it has exited, been killed or crashed
        filled += static_cast<std::size_t>(got);
        std::size_t used = 0;
        for (; filled - used >= kHeldInputRecordSize; used += kHeldInputRecordSize) {
            HeldInputRecord record;
            std::memcpy(record.data(), buffer.data() + used, kHeldInputRecordSize);
            if (const auto change = decodeHeldInput(record))
                held.apply(*change);
        }
        std::memmove(buffer.data(), buffer.data() + used, filled - used);
        filled -= used;
        ::usleep(kBatchMicroseconds);
    }
    const auto releases = held.releases();
    for (const HeldInputChange& change : releases)
        release(releaser, change);
    return static_cast<int>(releases.size());
}

} // namespace vorlen
