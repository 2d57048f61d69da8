#include "SharedHeldInputSet.h"

#include <new>
#include <sys/mman.h>

namespace vorlen {

namespace {

// The codes the record decoder accepts: virtual keys up to 0xffff, the four buttons.
constexpr int kKeyCodes = 0x10000;
constexpr int kButtonCodes = static_cast<int>(MouseButton::Other) + 1;

} // namespace

// One byte per code, each written whole by a single store: the other process never sees half
// an update, and no read-modify-write is needed (the injector's lock orders the player's
// changes). Untouched pages of the mapping are never allocated.
struct SharedHeldInputSet::Marks {
    std::atomic<uint8_t> keys[kKeyCodes];
    std::atomic<uint8_t> buttons[kButtonCodes];
};

static_assert(std::atomic<uint8_t>::is_always_lock_free,
              "a lock in shared memory could be left held by a killed player");

std::unique_ptr<SharedHeldInputSet> SharedHeldInputSet::create()
{
    void* pages =
        ::mmap(nullptr, sizeof(Marks), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (pages == MAP_FAILED)
        return nullptr;
    // Fresh anonymous pages are zero: nothing held.
    return std::unique_ptr<SharedHeldInputSet>(new SharedHeldInputSet(new (pages) Marks));
}

SharedHeldInputSet::~SharedHeldInputSet()
{
    ::munmap(m_marks, sizeof(Marks));
}

void SharedHeldInputSet::apply(const HeldInputChange& change)
{
    const bool key = change.kind == HeldInputChange::Kind::Key;
    const int codes = key ? kKeyCodes : kButtonCodes;
    if (change.code < 0 || change.code >= codes)
        return;
    std::atomic<uint8_t>& mark = key ? m_marks->keys[change.code] : m_marks->buttons[change.code];
    mark.store(change.down ? 1 : 0, std::memory_order_release);
}

HeldInputSet SharedHeldInputSet::held() const
{
    HeldInputSet held;
    for (int vk = 0; vk < kKeyCodes; ++vk)
        if (m_marks->keys[vk].load(std::memory_order_acquire))
            held.apply(HeldInputChange::key(vk, true));
    for (int button = 0; button < kButtonCodes; ++button)
        if (m_marks->buttons[button].load(std::memory_order_acquire))
            held.apply(HeldInputChange::button(static_cast<MouseButton>(button), true));
    return held;
}

} // namespace vorlen
