#pragma once
#include "core/ListsChange.h"

#include <QUndoStack>

#include <functional>

namespace vorlen {

class AppState;

// Undo and redo of the edits made to the lists ("撤销" Ctrl+Z, "重做" Ctrl+Shift+Z or Ctrl+Y).
// Each step keeps only the stretch of rows and the colour cells it changed. Whatever else
// changes the lists (a script opened or closed, a recording) makes the steps meaningless:
// the history is dropped the first time it is asked while the lists are no longer as its
// steps left them, so an undo never writes rows into lists it does not know.
class EditHistory {
public:
    EditHistory(AppState& state, CellColourTable& colours);

    // Runs `edit` and keeps what it did to the lists as one step; nothing is kept when it
    // changed nothing. An edit made inside another one belongs to the outer step.
    void record(const QString& text, const std::function<void()>& edit);
    // Both do nothing while something records or plays, or when nothing is to be done.
    void undo();
    void redo();
    bool canUndo();
    bool canRedo();
    void clear() { m_stack.clear(); }
    const QUndoStack& stack() const { return m_stack; }

private:
    static constexpr int kStepLimit = 100;

    // Drops every step when the next undo or redo would not find the lists it expects.
    void dropIfStale();
    bool quiet() const;

    AppState& m_state;
    CellColourTable& m_colours;
    QUndoStack m_stack;
    bool m_recording = false;
};

} // namespace vorlen
