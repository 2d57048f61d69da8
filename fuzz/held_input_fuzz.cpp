// The held-input guard's records on arbitrary bytes: whatever arrives, the guard releases
// only keys and buttons that an earlier valid record pressed, each at most once, and a valid
// record survives encoding unchanged. The marks a player keeps in memory shared with its guard
// agree with the records on what is held.
#include "FuzzCheck.h"
#include "platform/HeldInputSet.h"
#include "platform/posix/SharedHeldInputSet.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <set>
#include <utility>

using vorlen::fuzz::check;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using vorlen::HeldInputChange;
    vorlen::HeldInputSet held;
    const auto shared = vorlen::SharedHeldInputSet::create();
    check(shared != nullptr);
    std::set<std::pair<HeldInputChange::Kind, int>> everPressed;
    for (size_t at = 0; at + vorlen::kHeldInputRecordSize <= size;
         at += vorlen::kHeldInputRecordSize) {
        vorlen::HeldInputRecord record;
        std::memcpy(record.data(), data + at, record.size());
        const auto change = vorlen::decodeHeldInput(record);
        if (!change)
            continue;
        check(vorlen::encodeHeldInput(*change) == record);
        if (change->down)
            everPressed.insert({change->kind, change->code});
        held.apply(*change);
        shared->apply(*change);
    }
    check(shared->held().releases() == held.releases());
    std::set<std::pair<HeldInputChange::Kind, int>> released;
    for (const HeldInputChange& release : held.releases()) {
        check(!release.down);
        check(everPressed.count({release.kind, release.code}) == 1);
        check(released.insert({release.kind, release.code}).second);
    }
    check(held.empty() == released.empty());
    return 0;
}
