// vorlen-guard: the X11 held-input guard as a program of its own, which the player starts
// instead of forking itself (no copy of the player's memory, and safe once threads run).
// Usage: vorlen-guard CHANNEL_FD MARKS_FD|-
#include "X11InputGuardProcess.h"
#include "platform/posix/SharedHeldInputSet.h"

#include <charconv>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <sys/stat.h>

namespace {

std::optional<int> descriptorArgument(const char* text)
{
    int descriptor = -1;
    const char* end = text + std::strlen(text);
    const auto [at, error] = std::from_chars(text, end, descriptor);
    if (error != std::errc() || at != end || descriptor < 0)
        return std::nullopt;
    return descriptor;
}

bool isSocket(int descriptor)
{
    struct stat file {};
    return ::fstat(descriptor, &file) == 0 && S_ISSOCK(file.st_mode);
}

} // namespace

int main(int argc, char** argv)
{
    const std::optional<int> channel = argc == 3 ? descriptorArgument(argv[1]) : std::nullopt;
    if (!channel || !isSocket(*channel)) {
        std::fprintf(stderr, "vorlen-guard: started only by vorlen, with its channel\n");
        return 2;
    }
    // Without marks the player sends its changes over the channel instead. Marks that cannot
    // be read end the guard at once: the player then finds its channel closed and says so,
    // where a guard reading nothing would release nothing.
    std::unique_ptr<vorlen::SharedHeldInputSet> held;
    if (std::strcmp(argv[2], "-") != 0) {
        const std::optional<int> marks = descriptorArgument(argv[2]);
        held = marks ? vorlen::SharedHeldInputSet::adopt(*marks) : nullptr;
        if (!held) {
            std::fprintf(stderr, "vorlen-guard: the player's marks cannot be read\n");
            return 2;
        }
    }
    vorlen::runX11InputGuard(*channel, held.get());
}
