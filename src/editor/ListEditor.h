#pragma once
#include "EditHistory.h"
#include "EditorActions.h"
#include "core/CellColourTable.h"
#include "core/EditorKeys.h"
#include "core/RowMarker.h"

#include <QObject>
#include <QPointer>

#include <array>
#include <string_view>

class QPlainTextEdit;

namespace vorlen {

class AppState;
class ListContextMenu;
class LoopPacer;
class ReportListView;

// The report lists as an editor: following the Peer correspondence, the column swap, the
// in-place edit of Duration, the context menus, marking with row colours, "只看", "过滤",
// "删除", "清空" and the keys of the three visible lists and of the log box. The window
// creates it once over its lists; it owns the cell colours the lists are drawn with.
class ListEditor : public QObject {
    Q_OBJECT
public:
    ListEditor(AppState& state, ReportListView* mouse, ReportListView* keyboard,
               ReportListView* sub, QPlainTextEdit* log, EditorActions actions,
               QObject* parent = nullptr);
    ~ListEditor() override;

    // "颜色标记" switched off: the row colours of `subList`, `mouseList` and `keyboardList` go.
    void clearRowColours();

    // A menu entry or key of `list`, acting on its current row where it needs one.
    void run(ListKind list, EditorCommand command);
    void showOnly(std::string_view key);
    void filterOut(std::string_view key);
    // "返回": `mouseList` back in `subList`'s place.
    void leaveSubList();

    const CellColourTable& colours() const { return m_colours; }
    EditHistory& history() { return m_history; }
    ListContextMenu* contextMenu(ListKind list) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct ListParts {
        ListKind kind;
        QPointer<ReportListView> view;
        ListContextMenu* menu = nullptr;
    };

    void attach(ListParts& parts);
    ListParts* partsOf(ListKind list);
    EventTable& table(ListKind list) const;
    bool handleKey(ListParts& parts, QEvent* event);
    static bool isListMoveKey(int key);
    bool handleViewportEvent(ListParts& parts, QEvent* event);
    void popUpMenu(ListParts& parts, const QPoint& globalPos);
    void mark(ListKind list, int row, bool marked);
    void markThrough(EventTable& list, int row, bool marked);
    void clearList(EventTable& list);
    void editDuration(ListKind list, int row, const std::string& text);
    bool hasPolicy(ListKind list, int row) const;
    LoopPacer makePacer();

    AppState& m_state;
    EditorActions m_actions;
    CellColourTable m_colours;
    RowMarker m_marker;
    EditHistory m_history{m_state, m_colours};
    std::array<ListParts, 3> m_lists;
};

} // namespace vorlen
