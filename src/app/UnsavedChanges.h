#pragma once
#include <atomic>
#include <cstdint>

namespace vorlen {

class EventTable;

// Whether `mouseList` and `keyboardList` hold rows that no file has: a recording, an edit, a
// mark, a delete or a filter since the lists were last saved, opened or closed. Compares the
// lists' content revisions with those they had when they last matched a file; any thread.
class UnsavedChanges {
public:
    struct Revisions {
        uint64_t mouse = 0;
        uint64_t keyboard = 0;
    };

    UnsavedChanges(const EventTable& mouseList, const EventTable& keyboardList);

    Revisions current() const;
    // The lists as they were at `saved` are now in a file (or empty after "关闭"). A save
    // takes `current()` before it reads the lists, so a row added meanwhile stays unsaved.
    void markSaved(Revisions saved);
    void markSaved() { markSaved(current()); }
    bool hasUnsavedChanges() const;

private:
    const EventTable& m_mouseList;
    const EventTable& m_keyboardList;
    std::atomic<uint64_t> m_savedMouse{0};
    std::atomic<uint64_t> m_savedKeyboard{0};
};

} // namespace vorlen
