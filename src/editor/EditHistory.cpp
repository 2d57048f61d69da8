/*
 * Records edits of the lists as steps on a Qt undo stack and plays them back in either direction.
 * `record` runs an edit between the start and the finish of a recorder and pushes the resulting
 * change if it is not empty. Before a new step is recorded, and before an undo or redo is offered,
 * the neighbouring steps are tested against the current lists, and a mismatch empties the stack.
 */
#include "EditHistory.h"
#include "app/AppState.h"

#include <QUndoCommand>

namespace vorlen {

namespace {

// One edit of the lists. It was made before it was pushed, so its first redo does nothing.
class ListsChangeCommand : public QUndoCommand {
public:
    ListsChangeCommand(const QString& text, AppState& state, CellColourTable& colours,
                       ListsChange change)
        : QUndoCommand(text), m_state(state), m_colours(colours), m_change(std::move(change))
    {
    }

    void undo() override { applyChange(m_state, m_colours, m_change, ChangeDirection::Undo); }
    void redo() override
    {
        // QUndoStack::push calls redo at once, while the edit is already in the lists. The flag
        // swallows that one call; without it the change would be applied twice.
        if (m_made) {
            m_made = false;
            return;
        }
        applyChange(m_state, m_colours, m_change, ChangeDirection::Redo);
    }

    bool applies(ChangeDirection direction) const
    {
        return changeApplies(m_state, m_change, direction);
    }

private:
    AppState& m_state;
    CellColourTable& m_colours;
    const ListsChange m_change;
    bool m_made = true;
};

const ListsChangeCommand* stepAt(const QUndoStack& stack, int index)
{
    // `record` is the only place that pushes, and it pushes this class, so the downcast holds.
    // Null means there is no step on that side.
    return index >= 0 && index < stack.count()
               ? static_cast<const ListsChangeCommand*>(stack.command(index))
               : nullptr;
}

} // namespace

EditHistory::EditHistory(AppState& state, CellColourTable& colours)
    : m_state(state), m_colours(colours)
{
    m_stack.setUndoLimit(kStepLimit);
}

void EditHistory::record(const QString& text, const std::function<void()>& edit)
{
    if (m_recording) {
        edit();
        return;
    }
    // Has to run before the edit: afterwards the lists differ from what the last step left, and
    // good steps would be dropped as stale.
    dropIfStale();
    m_recording = true;
    const ListsChangeRecorder recorder(m_state, m_colours);
    edit();
    m_recording = false;
    ListsChange change = recorder.finish();
    if (!change.empty())
        m_stack.push(new ListsChangeCommand(text, m_state, m_colours, std::move(change)));
}

bool EditHistory::quiet() const
{
    return !m_recording && m_state.run.controls().quiet;
}

void EditHistory::dropIfStale()
{
    // The stack's index is the position of the next redo. With 3 steps and 1 undone it is 2: step
    // 1 is the next undo and step 2 the next redo.
    const auto* undoStep = stepAt(m_stack, m_stack.index() - 1);
    const auto* redoStep = stepAt(m_stack, m_stack.index());
    if ((undoStep && !undoStep->applies(ChangeDirection::Undo)) ||
        (redoStep && !redoStep->applies(ChangeDirection::Redo)))
        m_stack.clear();
}

bool EditHistory::canUndo()
{
    // Comes before the question to the stack, because it may empty it and so change the answer.
    dropIfStale();
    return quiet() && m_stack.canUndo();
}

bool EditHistory::canRedo()
{
    dropIfStale();
    return quiet() && m_stack.canRedo();
}

void EditHistory::undo()
{
    if (canUndo())
        m_stack.undo();
}

void EditHistory::redo()
{
    if (canRedo())
        m_stack.redo();
}

} // namespace vorlen
