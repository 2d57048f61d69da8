/*
 * Joins the three list views to the commands that act on their tables. Keys, menu entries and the
 * log box all end in `run`, which takes the table's selected row and carries out the command;
 * double clicks and typed durations go through the model to `editDuration`. Edits that can be
 * undone are wrapped in the history's `record`, so their changes to rows and colours form one
 * step. The cell colours are shared by the marker, the history and the three models, and a change
 * in them repaints the view concerned.
 */
#include "ListEditor.h"
#include "ListContextMenu.h"
#include "LogBoxGuard.h"
#include "ReportListView.h"
#include "app/AppState.h"
#include "app/Delay.h"
#include "core/CellInteger.h"
#include "core/DurationEdit.h"
#include "core/ListFilters.h"
#include "core/LoopPacer.h"
#include "core/SelectionFollower.h"

#include <QContextMenuEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPlainTextEdit>

#include <algorithm>
#include <iterator>

namespace vorlen {

ListEditor::ListEditor(AppState& state, ReportListView* mouse, ReportListView* keyboard,
                       ReportListView* sub, QPlainTextEdit* log, EditorActions actions,
                       QObject* parent)
    : QObject(parent), m_state(state), m_actions(std::move(actions)),
      m_marker(m_colours, state.menu.colourMarking), m_lists{{{ListKind::Mouse, mouse},
                                                              {ListKind::Keyboard, keyboard},
                                                              {ListKind::Sub, sub}}}
{
    // The colours live outside the tables, so the models report no change when they do. The
    // viewport is repainted directly instead.
    m_colours.setChangeListener([this](ListKind list) {
        if (ListParts* parts = partsOf(list); parts && parts->view)
            parts->view->viewport()->update();
    });
    for (ListParts& parts : m_lists)
        attach(parts);
    // The log box has no list of its own; its commands act on the mouse list.
    if (log)
        new LogBoxGuard(
            log, [this](EditorCommand command) { run(ListKind::Mouse, command); }, this);
}

// The models belong to the views and may outlive this editor. They hold a pointer to its colours
// and a function that captures `this`, so both are taken back here.
ListEditor::~ListEditor()
{
    for (ListParts& parts : m_lists)
        if (parts.view) {
            parts.view->eventModel()->setCellColours(nullptr);
            parts.view->eventModel()->setDurationEditor(nullptr);
        }
}

void ListEditor::attach(ListParts& parts)
{
    ReportListView* view = parts.view;
    if (!view)
        return;
    const ListKind kind = parts.kind;
    view->eventModel()->setCellColours(&m_colours);
    // Two filters are needed: Qt sends key events to the view itself, but mouse and context menu
    // events to its viewport.
    view->installEventFilter(this);
    view->viewport()->installEventFilter(this);
    connect(view, &ReportListView::userSelectionChanged, this,
            [this, kind](int row) { followSelection(m_state, kind, row); });
    connect(view->header(), &QHeaderView::sectionClicked, view, &ReportListView::swapFirstColumn);
    view->eventModel()->setDurationEditor(
        [this, kind](int row, const std::string& text) { editDuration(kind, row, text); });
    ListContextMenu::Handlers handlers;
    handlers.run = [this, kind](EditorCommand command) { run(kind, command); };
    handlers.kind = [this](bool filter, std::string_view key) {
        if (filter)
            filterOut(key);
        else
            showOnly(key);
    };
    // The view is the menu's parent and deletes it; `parts.menu` only points to it.
    parts.menu = new ListContextMenu(kind, std::move(handlers), view);
}

ListEditor::ListParts* ListEditor::partsOf(ListKind list)
{
    for (ListParts& parts : m_lists)
        if (parts.kind == list)
            return &parts;
    return nullptr;
}

ListContextMenu* ListEditor::contextMenu(ListKind list) const
{
    for (const ListParts& parts : m_lists)
        if (parts.kind == list)
            return parts.menu;
    return nullptr;
}

EventTable& ListEditor::table(ListKind list) const
{
    return m_state.list(list);
}

// True means the event stops here. What the handlers leave alone goes on to the view as usual.
bool ListEditor::eventFilter(QObject* watched, QEvent* event)
{
    for (ListParts& parts : m_lists) {
        if (!parts.view)
            continue;
        if (watched == parts.view)
            return handleKey(parts, event) || QObject::eventFilter(watched, event);
        if (watched == parts.view->viewport())
            return handleViewportEvent(parts, event) || QObject::eventFilter(watched, event);
    }
    return QObject::eventFilter(watched, event);
}

bool ListEditor::handleKey(ListParts& parts, QEvent* event)
{
    if (event->type() == QEvent::ShortcutOverride) {
        // Every key belongs to the list: no window shortcut may take it first.
        event->accept();
        // Once the override is accepted, Qt delivers the same key as an ordinary KeyPress, and the
        // command runs there.
        return true;
    }
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool selected = table(parts.kind).selection() >= 0;
    const EditorCommand command =
        listKeyCommand(parts.kind, key->key(), key->modifiers(), selected);
    // The keys that move through a list do so here too; any other key goes to no type-ahead
    // search.
    if (command == EditorCommand::None && isListMoveKey(key->key()))
        return false;
    // For a key without a command this runs `None`, which does nothing, and the key is still
    // consumed.
    run(parts.kind, command);
    return true;
}

bool ListEditor::isListMoveKey(int key)
{
    static constexpr int kMoveKeys[] = {Qt::Key_Up,       Qt::Key_Down, Qt::Key_PageUp,
                                        Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End};
    return std::find(std::begin(kMoveKeys), std::end(kMoveKeys), key) != std::end(kMoveKeys);
}

bool ListEditor::handleViewportEvent(ListParts& parts, QEvent* event)
{
    // This is the row selected in the table, not one worked out from the pointer's position; it is
    // negative when nothing is selected.
    const int row = table(parts.kind).selection();
    switch (event->type()) {
    case QEvent::MouseButtonDblClick: {
        // Rows with a policy keep their Duration (the policy's name); while `ColOccurredAt`
        // holds the slot there is no visible Duration cell to edit.
        if (static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton || row < 0 ||
            hasPolicy(parts.kind, row) || parts.view->shownColumnWidth(ColDuration) == 0)
            return false;
        parts.view->edit(parts.view->eventModel()->index(row, ColDuration));
        return true;
    }
    case QEvent::MouseButtonRelease:
        // The left button's release is consumed when the selected row has a policy, so the view
        // does not get it.
        return static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton && row >= 0 &&
               hasPolicy(parts.kind, row);
    case QEvent::ContextMenu:
        popUpMenu(parts, static_cast<QContextMenuEvent*>(event)->globalPos());
        return true;
    default:
        return false;
    }
}

void ListEditor::popUpMenu(ListParts& parts, const QPoint& globalPos)
{
    const EventTable& list = table(parts.kind);
    // Only the mouse list refuses its menu during a run or while empty; the other lists open
    // theirs in both cases.
    if (parts.kind == ListKind::Mouse && (m_state.run.busy() || list.rowCount() == 0))
        return;
    parts.menu->showRowEntries(list.selection() >= 0);
    // More than a query: asking the history may drop steps that no longer fit the lists. It is
    // asked at each opening so that the entries match the lists as they are now.
    parts.menu->showHistory(m_history.canUndo(), m_history.canRedo());
    parts.menu->popup(globalPos);
}

bool ListEditor::hasPolicy(ListKind list, int row) const
{
    static_assert(ColPolicy == kSubColPolicy, "SubList keeps the policy in the same column");
    return !table(list).text(row, ColPolicy).empty();
}

void ListEditor::run(ListKind list, EditorCommand command)
{
    EventTable& target = table(list);
    // Read once, before the command changes anything. It is negative without a selection, so the
    // cases below that need a row test it or pass it to a method that does.
    const int row = target.selection();
    switch (command) {
    case EditorCommand::None:
        break;
    case EditorCommand::ClearMouseList:
        clearList(m_state.mouseList);
        break;
    case EditorCommand::ClearKeyboardList:
        clearList(m_state.keyboardList);
        break;
    case EditorCommand::Save:
        if (m_actions.save)
            m_actions.save();
        break;
    case EditorCommand::Open:
        if (m_actions.open)
            m_actions.open();
        break;
    case EditorCommand::DeleteRow:
        m_history.record(tr("删除"), [&] {
            // A list with an `EventList` behind it has the row removed through that object;
            // otherwise the row is taken out of the table itself.
            if (EventList* rows = m_state.events(list))
                rows->remove(row);
            else if (row >= 0)
                target.removeRow(row);
        });
        break;
    case EditorCommand::MarkRow:
        // Marks change cell colours, which the history records along with the rows, so they can be
        // undone like other edits.
        m_history.record(tr("标记该项"), [&] { mark(list, row, true); });
        break;
    case EditorCommand::UnmarkRow:
        m_history.record(tr("取消标记"), [&] { mark(list, row, false); });
        break;
    case EditorCommand::DemoThisItem:
        if (row >= 0 && m_actions.demoThisItem)
            m_actions.demoThisItem(list, row);
        break;
    case EditorCommand::PutPolicyIntoRow:
        // The action has to write the policy before it returns, since the step is closed right
        // after it. An edit it makes through the same history joins this step.
        if (row >= 0 && m_actions.putPolicyIntoRow)
            m_history.record(tr("置入策略"), [&] { m_actions.putPolicyIntoRow(list, row); });
        break;
    case EditorCommand::RemovePolicy:
        // The wait the policy replaced is not known any more: the row then waits nothing.
        if (row >= 0 && hasPolicy(list, row)) {
            target.setText(row, ColPolicy, {});
            target.setText(row, ColDuration, "0");
        }
        break;
    case EditorCommand::LeaveSubList:
        leaveSubList();
        break;
    case EditorCommand::Undo:
        m_history.undo();
        break;
    case EditorCommand::Redo:
        m_history.redo();
        break;
    }
}

void ListEditor::clearList(EventTable& list)
{
    // Without a main view there is nobody to ask, and the list stays as it is. The question comes
    // before `record`, so a refusal never starts a step.
    MainView* view = m_state.window.view();
    if (view &&
        view->confirm(tr("信息").toStdString(), tr("本操作无法还原，请问是否继续？").toStdString()))
        m_history.record(tr("清空"), [&] { list.clear(); });
}

void ListEditor::editDuration(ListKind list, int row, const std::string& text)
{
    m_history.record(tr("时长"), [&] {
        EventTable& rows = table(list);
        // The old text is kept because `finishDurationEdit` needs it after the typed one has
        // replaced it. Both writes are inside one `record`, so a single undo takes back the whole
        // edit.
        const std::string before = rows.text(row, ColDuration);
        rows.setText(row, ColDuration, text);
        finishDurationEdit(rows, row, before);
    });
}

void ListEditor::mark(ListKind list, int row, bool marked)
{
    if (row < 0)
        return;
    // Rows of the mouse and keyboard lists have no source row elsewhere, so one mark is enough.
    if (list != ListKind::Sub) {
        markThrough(table(list), row, marked);
        return;
    }
    // A mark made in `subList` also marks its source row, so it outlives "返回".
    const int parent = cellInteger32(m_state.subList.text(row, kSubColParent));
    // If row 2 of `subList` names parent 17, row 17 of `mouseList` and row 2 of `subList` are both
    // marked. The order decides the focus, since `markThrough` gives it to the list it coloured:
    // `subList` comes last when marking, `mouseList` when unmarking.
    if (marked) {
        markThrough(m_state.mouseList, parent, true);
        markThrough(m_state.subList, row, true);
    } else {
        markThrough(m_state.subList, row, false);
        markThrough(m_state.mouseList, parent, false);
    }
}

void ListEditor::markThrough(EventTable& list, int row, bool marked)
{
    // The marker tells whether it changed any colour; if not, the focus stays where it is.
    const bool coloured = marked ? m_marker.markRow(list, row) : m_marker.unmarkRow(list, row);
    if (ListParts* parts = partsOf(list.kind()); coloured && parts && parts->view)
        parts->view->setFocus();
}

LoopPacer ListEditor::makePacer()
{
    // The 1 µs program delay pumps the event queue: the window repaints and answers.
    return LoopPacer(
        [] { programDelay(1, DelayUnit::Microsecond); },
        [this](long long done, long long total) { m_state.window.setProgress(done, total); });
}

void ListEditor::showOnly(std::string_view key)
{
    LoopPacer pacer = makePacer();
    // The qualifier is needed: inside the class the plain name finds this member, which takes only
    // the key.
    vorlen::showOnly(m_state, key, pacer);
}

void ListEditor::filterOut(std::string_view key)
{
    // One `record` spans the whole pass, so everything the filter removes comes back with a single
    // undo.
    m_history.record(tr("过滤"), [&] {
        LoopPacer pacer = makePacer();
        vorlen::filterOut(m_state, key, pacer);
    });
}

void ListEditor::leaveSubList()
{
    // Lets go of the run buttons and then swaps the visible list, so that the mouse list takes the
    // place of `subList`.
    m_state.run.holdRunButtons(false);
    m_state.subList.setVisible(false);
    m_state.mouseList.setVisible(true);
    // Only the colours of `subList` go. Marks made there were also put on their source rows by
    // `mark`, and those stay in `mouseList`.
    if (m_state.menu.colourMarking.load())
        m_colours.clear(ListKind::Sub);
}

void ListEditor::clearRowColours()
{
    // Clears the three lists whether or not colour marking is switched on, unlike `leaveSubList`,
    // which looks at that switch first.
    m_colours.clear(ListKind::Sub);
    m_colours.clear(ListKind::Mouse);
    m_colours.clear(ListKind::Keyboard);
}

} // namespace vorlen
