/*
 * Runs the guard's side of the channel: it waits for records, keeps the set of held input up to
 * date, and lifts what remains once the channel ends. If the display server goes first, it returns
 * without releasing anything.
 */
#include "HeldInputGuardLoop.h"
#include "HeldInputSet.h"

#include <cerrno>
#include <cstring>
#include <poll.h>
#include <unistd.h>

namespace vorlen {

namespace {

constexpr std::size_t kRecordsPerRead = 64;

void release(InputInjector& releaser, const HeldInputChange& change)
{
    if (change.kind == HeldInputChange::Kind::Key)
        releaser.key(change.code, false);
    else
        releaser.mouseButton(static_cast<MouseButton>(change.code), false);
}

} // namespace

// A negative `serverFd` means there is no server to watch, and `serverAlive` is then not called.
// The result is the number of releases attempted, whether or not the injector accepted each.
int runHeldInputGuardLoop(int channel, InputInjector& releaser, int serverFd,
                          const std::function<bool()>& serverAlive)
{
    HeldInputSet held;
    unsigned char buffer[kRecordsPerRead * kHeldInputRecordSize];
    std::size_t filled = 0;
    for (;;) {
        pollfd fds[2] = {{channel, POLLIN, 0}, {serverFd, POLLIN, 0}};
        if (::poll(fds, serverFd >= 0 ? 2 : 1, -1) < 0) {
            if (errno == EINTR)
                continue;
            break;
        }
        // Checked before the channel, so that when both ends close together no release is sent to
        // a server that is gone.
        if (serverFd >= 0 && fds[1].revents != 0 && !serverAlive())
            return 0; // the desktop is gone, and everything held went with it
        if (fds[0].revents == 0)
            continue;
        // Fewer than eight bytes are ever carried over, so there is room to read; a zero-length
        // read would look like a closed channel.
        const ssize_t got = ::read(channel, buffer + filled, sizeof buffer - filled);
        if (got < 0 && (errno == EINTR || errno == EAGAIN))
            continue;
        if (got <= 0)
            break; // the player's end is closed: it has exited, been killed or crashed
        filled += static_cast<std::size_t>(got);
        std::size_t used = 0;
        for (; filled - used >= kHeldInputRecordSize; used += kHeldInputRecordSize) {
            HeldInputRecord record;
            std::memcpy(record.data(), buffer + used, kHeldInputRecordSize);
            if (const auto change = decodeHeldInput(record))
                held.apply(*change);
        }
        // Moves an incomplete record to the front for the next read to finish: of 20 bytes, 16 are
        // used and 4 stay.
        std::memmove(buffer, buffer + used, filled - used);
        filled -= used;
    }
    const auto releases = held.releases();
    for (const HeldInputChange& change : releases)
        release(releaser, change);
    return static_cast<int>(releases.size());
}

} // namespace vorlen
