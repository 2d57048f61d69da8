#include "SharedHeldInputSet.h"

#include <new>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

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
    const int descriptor = ::memfd_create("vorlen-held-input", MFD_CLOEXEC);
    if (descriptor < 0)
        return nullptr;
    // A fresh file's pages read as zero: nothing held.
    if (::ftruncate(descriptor, sizeof(Marks)) != 0) {
        ::close(descriptor);
        return nullptr;
    }
    return map(descriptor, true);
}

std::unique_ptr<SharedHeldInputSet> SharedHeldInputSet::adopt(int descriptor)
{
    // Anything else (a stray descriptor, a file of another size) is not mapped: a read past
    // a shorter file's end would kill the guard.
    struct stat file {};
    if (descriptor < 0 || ::fstat(descriptor, &file) != 0 || !S_ISREG(file.st_mode) ||
        file.st_size != static_cast<off_t>(sizeof(Marks))) {
        if (descriptor >= 0)
            ::close(descriptor);
        return nullptr;
    }
    return map(descriptor, false);
}

std::unique_ptr<SharedHeldInputSet> SharedHeldInputSet::map(int descriptor, bool fresh)
{
    void* pages = ::mmap(nullptr, sizeof(Marks), PROT_READ | PROT_WRITE, MAP_SHARED, descriptor, 0);
    if (pages == MAP_FAILED) {
        ::close(descriptor);
        return nullptr;
    }
    // Only the maker constructs the marks; the guard's view must not reset what they hold.
    Marks* marks = fresh ? new (pages) Marks : std::launder(static_cast<Marks*>(pages));
    return std::unique_ptr<SharedHeldInputSet>(new SharedHeldInputSet(descriptor, marks));
}

SharedHeldInputSet::~SharedHeldInputSet()
{
    ::munmap(m_marks, sizeof(Marks));
    ::close(m_descriptor);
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
