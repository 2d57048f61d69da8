/*
 * Detects unsaved rows by comparing revision numbers, never the rows themselves. Both tables are
 * held by reference and must outlive this object.
 */
#include "UnsavedChanges.h"
#include "EventTable.h"

namespace vorlen {

UnsavedChanges::UnsavedChanges(const EventTable& mouseList, const EventTable& keyboardList)
    : m_mouseList(mouseList), m_keyboardList(keyboardList)
{
    // Whatever the lists hold at construction counts as saved.
    markSaved();
}

UnsavedChanges::Revisions UnsavedChanges::current() const
{
    return {m_mouseList.contentRevision(), m_keyboardList.contentRevision()};
}

void UnsavedChanges::markSaved(Revisions saved)
{
    m_savedMouse.store(saved.mouse);
    m_savedKeyboard.store(saved.keyboard);
}

bool UnsavedChanges::hasUnsavedChanges() const
{
    const Revisions now = current();
    return now.mouse != m_savedMouse.load() || now.keyboard != m_savedKeyboard.load();
}

} // namespace vorlen
